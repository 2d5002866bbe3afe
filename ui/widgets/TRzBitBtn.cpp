// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzBitBtn.h"

#include <QEnterEvent>
#include <QPainter>

TRzBitBtn::TRzBitBtn(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAutoDefault(false);
}

bool TRzBitBtn::IsHighlighted() const
{
    return m_mouseOver && isEnabled();
}

void TRzBitBtn::enterEvent(QEnterEvent *event)
{
    m_mouseOver = true;
    update();
    QPushButton::enterEvent(event);
}

void TRzBitBtn::leaveEvent(QEvent *event)
{
    m_mouseOver = false;
    update();
    QPushButton::leaveEvent(event);
}

void TRzBitBtn::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    if (!IsHighlighted())
        return;
    // A see-through wash over the style's own button keeps its frame, text and palette.
    QColor wash = palette().color(QPalette::Highlight);
    wash.setAlpha(70);
    QPainter painter(this);
    painter.fillRect(rect().adjusted(2, 2, -2, -2), wash);
}
