// SPDX-License-Identifier: MIT
#pragma once

#include "core/Result.h"

#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QWidget;

// What a long command's work, on its own thread, sees of the user: whether they cancelled,
// and where it tells how far it has come.
class WorkProgress {
public:
    // True once the user cancelled; the work that sees it is taken to stop there.
    bool cancelled() const
    {
        if (!m_cancelled)
            return false;
        m_stopped = true;
        return true;
    }
    // After each step: done of total steps.
    void advance(int done, int total);
    // The work looks at cancelled() no more: the dialog's 取消 goes, as it could stop nothing.
    void endCancelling() { m_cancelEnded = true; }

    // For tests: called on the work's thread at each step told, before the work looks at
    // cancelled() again, with whether the user has cancelled. A hook that waits there for
    // 取消 holds the work at a known step, whatever the machine's speed. None (the default)
    // to run freely.
    using StepHook = std::function<void(int done, const std::atomic<bool> &cancelled)>;
    static void setStepHook(StepHook hook);

private:
    friend bool runOffTheWindow(QWidget *, const QString &,
                                const std::function<void(WorkProgress &)> &);
    std::atomic<bool> m_cancelled { false };
    mutable std::atomic<bool> m_stopped { false };
    std::atomic<int> m_done { 0 };
    std::atomic<int> m_total { 0 };
    std::atomic<bool> m_cancelEnded { false };
};

// Runs work off the window's thread while the window goes on painting; after half a second
// a progress dialog with the label and a 取消 button shows how far it is. False when the work
// stopped for the user's 取消, seen at its next look at cancelled(): its result is then
// dropped, so a command that writes at the work's end leaves nothing behind; a 取消 after the
// work's last look comes too late, and its result stands. Until the dialog shows,
// the user's clicks and keys are held off, so that no command starts inside another. An
// error the work throws is thrown here, on the window's thread.
bool runOffTheWindow(QWidget *parent, const QString &label,
                     const std::function<void(WorkProgress &)> &work);

// The same for work with a result: none when the work stopped for 取消.
template<typename Result>
std::optional<Result> runLongWork(QWidget *parent, const QString &label,
                                  const std::function<Result(WorkProgress &)> &work)
{
    std::optional<Result> result;
    if (!runOffTheWindow(parent, label, [&](WorkProgress &progress) { result = work(progress); }))
        return std::nullopt;
    return result;
}

// The same for a command's work that tells goOn of each step done and stops when goOn says
// so: Done when it stopped for 取消, else the work's own outcome, its failure shown by the
// command. Once it tells its last step done, what the work still does cannot be cancelled.
using WorkGoOn = std::function<bool(int done, int total)>;
Outcome runLongCommand(QWidget *parent, const QString &label,
                       const std::function<Outcome(const WorkGoOn &)> &work);
