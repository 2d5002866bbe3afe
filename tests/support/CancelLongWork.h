// SPDX-License-Identifier: MIT
#pragma once

#include "ui/widgets/LongWork.h"

#include <QAbstractButton>
#include <QApplication>
#include <QProgressDialog>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

// The long work's progress dialog when it shows, else none.
inline QProgressDialog *shownProgressDialog()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        auto *progress = qobject_cast<QProgressDialog *>(window);
        if (progress && progress->isVisible())
            return progress;
    }
    return nullptr;
}

// Holds a long command's work at one step until its progress dialog shows, and there clicks
// 取消 as a person would: the work stops at a known point however fast the machine is. For
// as long as it lives.
class CancelLongWork {
public:
    explicit CancelLongWork(int step)
    {
        WorkProgress::setStepHook([this, step](int done, const std::atomic<bool> &cancelled) {
            if (done != step)
                return;
            m_held = true;
            // Not a measure of time: only so that a dialog that never shows ends the test,
            // failing it, rather than hanging it.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!cancelled && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        });
        QObject::connect(&m_look, &QTimer::timeout, [this] {
            if (!m_held || m_clicked)
                return;
            if (QProgressDialog *progress = shownProgressDialog()) {
                m_clicked = true;
                progress->findChild<QAbstractButton *>()->click();
            }
        });
        m_look.start(20);
    }
    ~CancelLongWork() { WorkProgress::setStepHook({}); }
    CancelLongWork(const CancelLongWork &) = delete;
    CancelLongWork &operator=(const CancelLongWork &) = delete;

    // Whether the work reached the step, and 取消 was clicked there.
    bool cancelledThere() const { return m_held && m_clicked; }

private:
    QTimer m_look;
    std::atomic<bool> m_held { false };
    bool m_clicked = false;
};
