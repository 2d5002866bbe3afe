// SPDX-License-Identifier: MIT
#pragma once

#include "ui/namecard/NameContext.h"

#include <QObject>
#include <functional>

class TRzMemo;

// Shows the name card as the tooltip of the name under the mouse in a box. It lives as a
// child of the box and watches the box's viewport.
class NameCardHover : public QObject {
    Q_OBJECT
public:
    NameCardHover(TRzMemo *box, std::function<NameContext()> context);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    TRzMemo *m_box;
    QWidget *m_viewport;
    std::function<NameContext()> m_context;
};
