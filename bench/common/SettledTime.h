// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <functional>

// Everything a change brings about (layouts, paints) until the queue is empty, so none of
// it is left over for the next time measured.
inline void settle()
{
    QApplication::processEvents(QEventLoop::AllEvents, 1000);
}

// The time of work and of all it brings about, in milliseconds.
inline double milliseconds(const std::function<void()> &work)
{
    QElapsedTimer timer;
    timer.start();
    work();
    settle();
    return double(timer.nsecsElapsed()) / 1e6;
}
