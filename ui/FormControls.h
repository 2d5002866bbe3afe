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

// The point size the start-up gives the four text boxes.
constexpr int startFontPoints = 12;

// The three large list boxes: coloured, "MS Sans Serif" 19 px made the start-up's size (so a
// box is not laid out in a font it never shows), vertical scroll bar.
void styleListBox(TRzMemo *memo, const QColor &background);
