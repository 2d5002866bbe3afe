// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzLabel.h"

TRzLabel::TRzLabel(const QString &caption, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(caption);
}

void TRzLabel::setText(const QString &text)
{
    QLabel::setText(text);
    if (m_autoSize)
        adjustSize();
}

void TRzLabel::SetAutoSize(bool on)
{
    m_autoSize = on;
    if (on)
        adjustSize();
}
