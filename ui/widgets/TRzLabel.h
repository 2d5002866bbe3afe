// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// Static text that fits its text unless given a size.
class TRzLabel : public QLabel
{
    Q_OBJECT
public:
    explicit TRzLabel(const QString &caption = QString(), QWidget *parent = nullptr);
};
