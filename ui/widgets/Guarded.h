// SPDX-License-Identifier: MIT
#pragma once

#include "settings/RefusedWrite.h"
#include "ui/widgets/Application.h"

// Runs a handler that may meet a write the system refuses (a settings write, an export).
// The refusal ends the handler there and shows in the application's error box, inside the
// handler's own frame, so no refusal ever passes through Qt's code. Any other error is a
// fault of the program, not a refusal, and is not caught here. False when refused.
template<typename Handler> bool runGuarded(Handler &&handler)
{
    QString message;
    try {
        handler();
        return true;
    } catch (const RefusedWrite &refused) {
        message = QString::fromUtf8(refused.what()) + QLatin1Char('.');
    }
    // Outside the catch block: the box runs its own event loop.
    Application::ShowError(message);
    return false;
}

// A member handler wrapped for connect(): guarded(this, &TForm1::RzBitBtn1Click).
template<typename Object, typename... Args>
auto guarded(Object *object, void (Object::*handler)(Args...))
{
    return [object, handler](Args... args) {
        runGuarded([&] { (object->*handler)(std::forward<Args>(args)...); });
    };
}

// Connects a command to a signal: the command runs guarded, whatever the signal carries, so
// that no refusal reaches Qt's code. Every command of the window and its features is
// connected through this.
template<typename Sender, typename Signal, typename Command>
QMetaObject::Connection connectCommand(const Sender *sender, Signal signal, const QObject *context,
                                       Command command)
{
    return QObject::connect(sender, signal, context,
                            [command = std::move(command)] { runGuarded(command); });
}
