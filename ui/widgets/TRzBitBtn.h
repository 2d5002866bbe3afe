// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// Push button that highlights while the mouse is over it.
class TRzBitBtn : public QPushButton
{
    Q_OBJECT
public:
    explicit TRzBitBtn(const QString &caption, QWidget *parent = nullptr);
};
