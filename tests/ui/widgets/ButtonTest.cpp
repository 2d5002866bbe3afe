// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzBitBtn.h"

#include <QEnterEvent>
#include <QTest>

// Drives a real TRzBitBtn in a shown window, first by hover events and then by keys. Hover is
// checked twice over, by the IsHighlighted flag and by comparing grabbed pictures, so a flag that
// changes without a repaint fails too.
class ButtonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void highlightsWhileTheMouseIsOver()
    {
        QWidget window;
        auto *button = new TRzBitBtn(QStringLiteral("起名组合"), &window);
        button->setGeometry(10, 10, 128, 28);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QImage normal = button->grab().toImage();
        QVERIFY(!button->IsHighlighted());

        // Sent straight to the button, so the test need not move the real pointer.
        QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), button->mapToGlobal(QPointF(5, 5)));
        QCoreApplication::sendEvent(button, &enter);
        QVERIFY(button->IsHighlighted());
        QVERIFY(button->grab().toImage() != normal);

        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(button, &leave);
        QVERIFY(!button->IsHighlighted());
        QCOMPARE(button->grab().toImage(), normal);

        // The button is no longer highlighted here, so the reused enter event shows that a
        // disabled button does not light up.
        button->setEnabled(false);
        QCoreApplication::sendEvent(button, &enter);
        QVERIFY(!button->IsHighlighted());
    }

    void takesFocusInTabOrder()
    {
        QWidget window;
        auto *first = new TRzBitBtn(QStringLiteral("保存"), &window);
        auto *second = new TRzBitBtn(QStringLiteral("清空"), &window);
        second->move(0, 40);
        window.show();
        // Qt gives keyboard focus only within the active window; without this wait hasFocus()
        // could be false.
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QCOMPARE(first->focusPolicy(), Qt::StrongFocus);
        first->setFocus();
        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        int clicks = 0;
        QObject::connect(second, &QPushButton::clicked, second, [&clicks] { ++clicks; });
        // keyClick sends a press and a release, which together must count as one click.
        QTest::keyClick(second, Qt::Key_Space);
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(ButtonTest)
#include "ButtonTest.moc"
