// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// Static plain text. SetCaption gives it a text and fits the label to it (the window's
// usage and statement lines); a label placed at a size of its own keeps that size, as
// QLabel::setText leaves it.
class TRzLabel : public QLabel {
    Q_OBJECT
public:
    explicit TRzLabel(const QString &caption = QString(), QWidget *parent = nullptr);

    void SetCaption(const QString &caption);
};
