// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzSpinEdit.h"

#include <QLineEdit>

TRzSpinEdit::TRzSpinEdit(QWidget *parent)
    : QSpinBox(parent)
{
    setRange(0, 100);
    setSingleStep(1);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setWrapping(false);
    // The spin box still steps on keys, wheel and buttons; its read-only edit refuses typed
    // characters, Backspace, Delete, cut, paste, drops and input methods.
    lineEdit()->setReadOnly(true);
}

int TRzSpinEdit::IntValue() const
{
    return value();
}

void TRzSpinEdit::SetIntValue(int value)
{
    setValue(value);
}
