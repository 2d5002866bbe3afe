// SPDX-License-Identifier: MIT
#pragma once

#include <QWidget>

// A window of its own, made once, shown again in front when it is asked for again.
inline void showInFront(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
