// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <atomic>
#include <functional>
#include <optional>

class QWidget;

// What a long command's work, on its own thread, sees of the user: whether they cancelled,
// and where it tells how far it has come.
class WorkProgress {
public:
    bool cancelled() const { return m_cancelled; }
    void advance(int done, int total)
    {
        m_total = total;
        m_done = done;
    }

private:
    friend bool runOffTheWindow(QWidget *, const QString &,
                                const std::function<void(WorkProgress &)> &);
    std::atomic<bool> m_cancelled { false };
    std::atomic<int> m_done { 0 };
    std::atomic<int> m_total { 0 };
};

// Runs work off the window's thread while the window goes on answering; after half a second
// a progress dialog with the label and a 取消 button shows how far it is. False when the user
// cancelled: the work then stops at its next look at cancelled() and its result is dropped,
// so a command that writes only after the work leaves nothing behind. An error the work
// throws is thrown here, on the window's thread.
bool runOffTheWindow(QWidget *parent, const QString &label,
                     const std::function<void(WorkProgress &)> &work);

// The same for work with a result: none when the user cancelled.
template<typename Result>
std::optional<Result> runLongWork(QWidget *parent, const QString &label,
                                  const std::function<Result(WorkProgress &)> &work)
{
    std::optional<Result> result;
    if (!runOffTheWindow(parent, label, [&](WorkProgress &progress) { result = work(progress); }))
        return std::nullopt;
    return result;
}
