// SPDX-License-Identifier: MIT
#pragma once

#include <QSpinBox>

// Whole numbers 0 to 100, right-aligned. Typing, Backspace, Delete, cut and paste are
// refused; the arrows, Up, Down and the wheel step 1; Page Up, Page Down and Ctrl+wheel
// step 10. Values outside the range are held to the nearer bound.
class TRzSpinEdit : public QSpinBox {
    Q_OBJECT
public:
    explicit TRzSpinEdit(QWidget *parent = nullptr);

    int IntValue() const;
    void SetIntValue(int value); // held to 0..100
};
