// SPDX-License-Identifier: MIT
#include "ui/warmup/WindowWarmUp.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

WindowWarmUp::WindowWarmUp(QWidget *window, std::vector<Step> steps)
    : QObject(window)
    , m_window(window)
    , m_steps(std::move(steps))
{
    setObjectName(QStringLiteral("WarmUp"));
    window->installEventFilter(this);
}

bool WindowWarmUp::eventFilter(QObject *watched, QEvent *event)
{
    // The window's first paint is flushed to the screen before the event loop runs a timer.
    if (watched == m_window && event->type() == QEvent::Paint) {
        m_window->removeEventFilter(this);
        QTimer::singleShot(0, this, &WindowWarmUp::runNextStep);
    }
    return QObject::eventFilter(watched, event);
}

void WindowWarmUp::runNextStep()
{
    if (m_next == m_steps.size()) {
        deleteLater();
        return;
    }
    if (!m_steps[m_next]())
        ++m_next;
    QTimer::singleShot(0, this, &WindowWarmUp::runNextStep);
}
