// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// Static plain text that fits its text (the window's usage and statement lines) until it
// is given a size of its own with SetAutoSize(false).
class TRzLabel : public QLabel {
    Q_OBJECT
public:
    explicit TRzLabel(const QString &caption = QString(), QWidget *parent = nullptr);

    // Replaces QLabel::setText so that the label refits its new text while AutoSize is on.
    void setText(const QString &text);

    void SetAutoSize(bool on);

private:
    bool m_autoSize = true;
};
