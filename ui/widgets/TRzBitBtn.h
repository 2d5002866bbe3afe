// SPDX-License-Identifier: MIT
#pragma once

#include <QPushButton>

// Push button that highlights while the mouse is over it; takes focus by Tab and by click.
class TRzBitBtn : public QPushButton {
    Q_OBJECT
public:
    explicit TRzBitBtn(const QString &caption, QWidget *parent = nullptr);

    bool IsHighlighted() const; // the mouse is over the enabled button

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_mouseOver = false;
};
