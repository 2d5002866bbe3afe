// SPDX-License-Identifier: MIT
#pragma once

#include "settings/RefusedWrite.h"
#include "ui/widgets/Application.h"

#include <QObject>
#include <type_traits>
#include <utility>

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

// Connects a command to a signal: the command runs guarded, so that no refusal reaches Qt's
// code. It is given the signal's arguments when it takes them. Every command of the window,
// its features and their windows is connected through this.
template<typename Sender, typename Owner, typename... Args, typename Command>
QMetaObject::Connection connectCommand(const Sender *sender, void (Owner::*signal)(Args...),
                                       const QObject *context, Command command)
{
    return QObject::connect(sender, signal, context, [command = std::move(command)](Args... args) {
        runGuarded([&] {
            if constexpr (std::is_invocable_v<Command &, Args...>)
                command(std::forward<Args>(args)...);
            else
                command();
        });
    });
}
