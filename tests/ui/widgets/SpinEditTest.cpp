// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzSpinEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QWheelEvent>

namespace {

void wheel(QWidget *box, int notches, Qt::KeyboardModifiers modifiers)
{
    const QPointF at = QRectF(box->rect()).center();
    QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(box, &event);
}

} // namespace

class SpinEditTest : public QObject {
    Q_OBJECT
private:
    struct Shown {
        TRzSpinEdit box;
        Shown(int value)
        {
            box.resize(47, 20);
            box.show();
            box.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&box));
            box.setFocus();
            box.SetIntValue(value);
        }
        QLineEdit *edit() const { return box.findChild<QLineEdit *>(); }
    };

private Q_SLOTS:
    void holdsWholeNumbersRightAligned()
    {
        TRzSpinEdit box;
        QCOMPARE(box.minimum(), 0);
        QCOMPARE(box.maximum(), 100);
        QVERIFY(box.alignment() & Qt::AlignRight);
        box.SetIntValue(42);
        QCOMPARE(box.text(), QStringLiteral("42"));
        QCOMPARE(box.IntValue(), 42);
    }

    void setIntValueHoldsToTheRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("held");
        QTest::newRow("500") << 500 << 100;
        QTest::newRow("-3") << -3 << 0;
        QTest::newRow("0") << 0 << 0;
        QTest::newRow("100") << 100 << 100;
        QTest::newRow("16") << 16 << 16;
    }
    void setIntValueHoldsToTheRange()
    {
        QFETCH(int, value);
        QFETCH(int, held);
        TRzSpinEdit box;
        box.SetIntValue(value);
        QCOMPARE(box.IntValue(), held);
    }

    void keysStep_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        QTest::newRow("Up") << int(Qt::Key_Up) << 2 << 3;
        QTest::newRow("Down") << int(Qt::Key_Down) << 2 << 1;
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << 2 << 12;
        QTest::newRow("Page Down") << int(Qt::Key_PageDown) << 15 << 5;
        QTest::newRow("Page Up near the top") << int(Qt::Key_PageUp) << 95 << 100;
        QTest::newRow("Page Down near the bottom") << int(Qt::Key_PageDown) << 4 << 0;
        QTest::newRow("Up at the top") << int(Qt::Key_Up) << 100 << 100;
        QTest::newRow("Down at the bottom") << int(Qt::Key_Down) << 0 << 0;
    }
    void keysStep()
    {
        QFETCH(int, key);
        QFETCH(int, start);
        QFETCH(int, expected);
        Shown shown(start);
        QTest::keyClick(&shown.box, Qt::Key(key));
        QCOMPARE(shown.box.IntValue(), expected);
    }

    void wheelSteps_data()
    {
        QTest::addColumn<int>("notches");
        QTest::addColumn<bool>("control");
        QTest::addColumn<int>("expected");
        QTest::newRow("up") << 1 << false << 21;
        QTest::newRow("down") << -1 << false << 19;
        QTest::newRow("two up") << 2 << false << 22;
        QTest::newRow("Ctrl up") << 1 << true << 30;
        QTest::newRow("Ctrl down") << -1 << true << 10;
    }
    void wheelSteps()
    {
        QFETCH(int, notches);
        QFETCH(bool, control);
        QFETCH(int, expected);
        Shown shown(20);
        wheel(&shown.box, notches, control ? Qt::ControlModifier : Qt::NoModifier);
        QCOMPARE(shown.box.IntValue(), expected);
    }

    void arrowButtonsStepOne()
    {
        Shown shown(20);
        QStyleOptionSpinBox option;
        option.initFrom(&shown.box);
        option.subControls = QStyle::SC_All;
        option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
        const auto centreOf = [&](QStyle::SubControl arrow) {
            return shown.box.style()
                ->subControlRect(QStyle::CC_SpinBox, &option, arrow, &shown.box)
                .center();
        };
        QTest::mouseClick(&shown.box, Qt::LeftButton, {}, centreOf(QStyle::SC_SpinBoxUp));
        QCOMPARE(shown.box.IntValue(), 21);
        QTest::mouseClick(&shown.box, Qt::LeftButton, {}, centreOf(QStyle::SC_SpinBoxDown));
        QTest::mouseClick(&shown.box, Qt::LeftButton, {}, centreOf(QStyle::SC_SpinBoxDown));
        QCOMPARE(shown.box.IntValue(), 19);
    }

    void editingIsRefused_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::newRow("digit") << int(Qt::Key_7) << int(Qt::NoModifier) << QStringLiteral("7");
        QTest::newRow("letter") << int(Qt::Key_A) << int(Qt::NoModifier) << QStringLiteral("a");
        QTest::newRow("minus") << int(Qt::Key_Minus) << int(Qt::NoModifier) << QStringLiteral("-");
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier) << QString();
        QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier) << QString();
        QTest::newRow("cut") << int(Qt::Key_X) << int(Qt::ControlModifier) << QString();
        QTest::newRow("paste") << int(Qt::Key_V) << int(Qt::ControlModifier) << QString();
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier) << QString();
    }
    void editingIsRefused()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        Shown shown(42);
        QGuiApplication::clipboard()->setText(QStringLiteral("9"));
        for (const bool selectAll : { false, true }) {
            if (selectAll)
                shown.box.selectAll();
            else
                shown.edit()->setCursorPosition(1);
            QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
            QCoreApplication::sendEvent(&shown.box, &press);
            QCOMPARE(shown.box.text(), QStringLiteral("42"));
            QCOMPARE(shown.box.IntValue(), 42);
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("9"));
    }
};

QTEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
