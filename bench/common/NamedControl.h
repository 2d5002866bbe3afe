// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QString>

// A control of the window by its object name; the harness stops when there is none.
template<typename Widget> Widget *named(const QObject &parent, const char *name)
{
    auto *widget = parent.findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s", name);
    return widget;
}
