// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

#include <QLineEdit>

// One-line text box, with the same rule for characters code page 936 cannot hold as TRzMemo.
class TRzEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit TRzEdit(QWidget *parent = nullptr);

    GbkText Text() const;
    void SetText(const GbkText &text);
};
