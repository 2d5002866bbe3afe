// SPDX-License-Identifier: MIT
#include "ui/Application.h"

#include "ui/FormTexts.h"

#include <QMessageBox>
#include <exception>

namespace {

// Sends exceptions that leave an event handler to an error box, so the event loop goes on.
// notify() turns a std::exception into a message and hands it to ShowError(), which calls the hook
// if one is set and otherwise opens a modal box. The hook is kept in a function static, empty at
// first.
Application::ErrorBoxHook &errorBoxHook()
{
    static Application::ErrorBoxHook hook;
    return hook;
}

} // namespace

Application::Application(int &argc, char **argv)
    : QApplication(argc, argv)
{
    setApplicationDisplayName(texts::title());
}

bool Application::notify(QObject *receiver, QEvent *event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception &error) {
        // SettingsWriteError and anything else a handler throws.
        message = QString::fromUtf8(error.what()) + QLatin1Char('.');
    }
    // Outside the catch block: the box runs its own event loop.
    ShowError(message);
    // Reports the event as handled, although its handler was cut short.
    return true;
}

void Application::SetErrorBoxHook(ErrorBoxHook hook)
{
    // An empty hook brings the modal box back.
    errorBoxHook() = std::move(hook);
}

void Application::ShowError(const QString &text)
{
    const QString title = applicationDisplayName();
    if (errorBoxHook()) {
        errorBoxHook()(title, text);
        return;
    }
    QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, activeWindow());
    box.exec();
}
