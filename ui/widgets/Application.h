// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <functional>

// The application object, titled with the program's title, with Qt's own texts (context
// menus, file dialogs, standard buttons) in Chinese where the system has the translations.
// It owns the one display of errors: a write that a handler could not make (a refused
// settings write, a failed export) shows there, the handler stops, and the program goes on.
class Application : public QApplication {
public:
    Application(int &argc, char **argv, const QString &title);

    // A message box with the program's title, an error icon and an OK button.
    static void ShowError(const QString &text);

    // Called instead of the modal error box while set, so tests never wait for a click.
    using ErrorBoxHook = std::function<void(const QString &title, const QString &text)>;
    static void SetErrorBoxHook(ErrorBoxHook hook);
};
