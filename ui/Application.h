// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <functional>

// The application object, titled with the program's title. Like the default exception
// display of the platform the program comes from, it is the one place where an error
// thrown by any handler (a refused settings write) ends up: the handler stops, a message
// box shows the error with a full stop, and the program goes on.
class Application : public QApplication {
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // Called instead of the modal error box while set, so tests never wait for a click.
    using ErrorBoxHook = std::function<void(const QString &title, const QString &text)>;
    static void SetErrorBoxHook(ErrorBoxHook hook);

private:
    static void ShowError(const QString &text);
};
