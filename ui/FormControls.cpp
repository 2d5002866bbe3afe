// SPDX-License-Identifier: MIT
#include "ui/FormControls.h"

#include "ui/widgets/CjkFonts.h"
#include "ui/widgets/TRzMemo.h"

// Sets a list box's background, font and lasting scroll bar; the start-up point size replaces the
// layout font's size, as a QFont holds only one.
void styleListBox(TRzMemo *memo, const QColor &background)
{
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, background);
    memo->setPalette(palette);
    QFont font = layoutFont(QStringLiteral("MS Sans Serif"), 19);
    font.setPointSize(startFontPoints);
    memo->setFont(font);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}
