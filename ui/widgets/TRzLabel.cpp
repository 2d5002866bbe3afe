// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzLabel.h"

TRzLabel::TRzLabel(const QString &caption, QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    SetCaption(caption);
}

void TRzLabel::SetCaption(const QString &caption)
{
    setText(caption);
    adjustSize();
}
