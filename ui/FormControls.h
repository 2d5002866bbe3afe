// SPDX-License-Identifier: MIT
#pragma once

#include <QLatin1StringView>
#include <QRect>

class QColor;
class TRzMemo;

// A control named as its field is, for tests and the window's tab order to find, at its place.
template<typename Control> Control *place(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QLatin1StringView(name));
    control->setGeometry(geometry);
    return control;
}

// The three large list boxes: coloured, "MS Sans Serif" 19 px, vertical scroll bar.
void styleListBox(TRzMemo *memo, const QColor &background);
