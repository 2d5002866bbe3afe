// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QWidget>

// Text arrives as an input method commits it, in the box that has the focus (typing Chinese
// with QTest::keyClicks aborts in Qt 6.4).
inline void commit(QWidget *box, const QString &text)
{
    box->setFocus();
    QInputMethodEvent event;
    event.setCommitString(text);
    QApplication::sendEvent(box, &event);
}
