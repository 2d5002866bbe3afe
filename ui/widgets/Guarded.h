// SPDX-License-Identifier: MIT
#pragma once

#include "core/Result.h"
#include "ui/widgets/Application.h"

#include <QObject>
#include <type_traits>
#include <utility>

// Runs a command and shows its failure, if it gives one (a refused write, a file that cannot
// be exported), in the application's error box: the one place a command's failure is shown.
// A command that cannot fail returns nothing. Any exception is a fault of the program, not a
// failure, and is not caught here. False when the command failed.
template<typename Handler> bool runGuarded(Handler &&handler)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Handler &>>) {
        handler();
        return true;
    } else {
        static_assert(std::is_same_v<std::invoke_result_t<Handler &>, Outcome>,
                      "a command gives nothing or an Outcome");
        const Outcome outcome = handler();
        const Failure *failure = failureOf(outcome);
        if (failure)
            Application::ShowError(QString::fromStdString(failure->message));
        return !failure;
    }
}

// Connects a command to a signal: it runs guarded, its failure shown once it has ended, and
// no exception can leave it into Qt's code (a fault ends the program there instead). It is
// given the signal's arguments when it takes them. Every command of the window, its features
// and their windows is connected through this.
template<typename Sender, typename Owner, typename... Args, typename Command>
QMetaObject::Connection connectCommand(const Sender *sender, void (Owner::*signal)(Args...),
                                       const QObject *context, Command command)
{
    return QObject::connect(sender, signal, context,
                            [command = std::move(command)](Args... args) noexcept {
                                runGuarded([&] {
                                    if constexpr (std::is_invocable_v<Command &, Args...>)
                                        return command(std::forward<Args>(args)...);
                                    else
                                        return command();
                                });
                            });
}
