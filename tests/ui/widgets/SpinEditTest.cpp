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

// One way a person steps the box.
struct Step {
    // Decides how take() reads code, which is a plain int so that one struct serves all three
    // kinds.
    enum Kind { Key, Wheel, Arrow } kind;
    int code; // the key, the notches of the wheel (up positive) or the arrow's sub-control
    Qt::KeyboardModifiers modifiers = {};
};

void wheel(QWidget *box, int notches, Qt::KeyboardModifiers modifiers)
{
    const QPointF at = QRectF(box->rect()).center();
    // Qt counts 120 units of angle delta to a wheel notch, so two notches up make one event of
    // 240. The pixel delta stays empty, leaving the angle as the only distance given.
    QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    // sendEvent() delivers before it returns, so the event can live on the stack and the value can
    // be checked right after.
    QCoreApplication::sendEvent(box, &event);
}

// The arrows are drawn by the style and are not child widgets, so the style is asked for the
// arrow's rectangle, in the box's own coordinates, and the click goes to its centre.
void clickArrow(TRzSpinEdit &box, QStyle::SubControl arrow)
{
    QStyleOptionSpinBox option;
    option.initFrom(&box);
    option.subControls = QStyle::SC_All;
    // The option is filled by hand rather than by the box, so the parts and the enabled steps have
    // to be set besides what initFrom() copies.
    option.stepEnabled = QAbstractSpinBox::StepUpEnabled | QAbstractSpinBox::StepDownEnabled;
    const QRect rect = box.style()->subControlRect(QStyle::CC_SpinBox, &option, arrow, &box);
    QTest::mouseClick(&box, Qt::LeftButton, {}, rect.center());
}

void take(TRzSpinEdit &box, const Step &step)
{
    switch (step.kind) {
    case Step::Key:
        QTest::keyClick(&box, Qt::Key(step.code), step.modifiers);
        break;
    case Step::Wheel:
        wheel(&box, step.code, step.modifiers);
        break;
    case Step::Arrow:
        clickArrow(box, QStyle::SubControl(step.code));
        break;
    }
}

} // namespace

// Makes Step known to Qt's meta-type system, which the QList<Step> column and its QFETCH rely on.
// The macro has to stand at global scope.
Q_DECLARE_METATYPE(Step)

class SpinEditTest : public QObject {
    Q_OBJECT
private:
    // A box in an active window with the focus, ready for keys, wheel and clicks. Tests that only
    // set and read values use a bare TRzSpinEdit.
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
        // alignment() may hold a vertical flag as well, so only the right-hand bit is tested.
        QVERIFY(box.alignment() & Qt::AlignRight);
        box.SetIntValue(42);
        QCOMPARE(box.text(), QStringLiteral("42"));
        QCOMPARE(box.IntValue(), 42);
    }

    void setIntValueHoldsToTheRange_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("held");
        // Values outside 0 to 100 are held at the nearer end, so 500 gives 100 and -3 gives 0; the
        // ends themselves are kept.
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

    // Every way of stepping the box, from a start value.
    void steps_data()
    {
        // The rows below must stream their values in this order: steps, start, expected.
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        const auto byKey = [](Qt::Key code) {
            return QList<Step> { { Step::Key, code } };
        };
        QTest::newRow("Up") << byKey(Qt::Key_Up) << 2 << 3;
        QTest::newRow("Down") << byKey(Qt::Key_Down) << 2 << 1;
        // A page is ten steps: 2 + 10 = 12, and 15 - 10 = 5 in the next row.
        QTest::newRow("Page Up") << byKey(Qt::Key_PageUp) << 2 << 12;
        QTest::newRow("Page Down") << byKey(Qt::Key_PageDown) << 15 << 5;
        // A page that overshoots stops at the end instead of being ignored: 95 + 10 = 105 is held
        // at 100, and 4 - 10 = -6 at 0.
        QTest::newRow("Page Up near the top") << byKey(Qt::Key_PageUp) << 95 << 100;
        QTest::newRow("Page Down near the bottom") << byKey(Qt::Key_PageDown) << 4 << 0;
        // At the ends a further step changes nothing; the value does not wrap round to the other
        // end.
        QTest::newRow("Up at the top") << byKey(Qt::Key_Up) << 100 << 100;
        QTest::newRow("Down at the bottom") << byKey(Qt::Key_Down) << 0 << 0;

        const auto byWheel = [](int notches, Qt::KeyboardModifiers modifiers = {}) {
            return QList<Step> { { Step::Wheel, notches, modifiers } };
        };
        QTest::newRow("wheel up") << byWheel(1) << 20 << 21;
        QTest::newRow("wheel down") << byWheel(-1) << 20 << 19;
        // Both notches come in one event and must both count: 20 + 2 = 22.
        QTest::newRow("wheel two up") << byWheel(2) << 20 << 22;
        // Ctrl makes a notch worth ten steps, so 20 becomes 30.
        QTest::newRow("wheel Ctrl up") << byWheel(1, Qt::ControlModifier) << 20 << 30;
        QTest::newRow("wheel Ctrl down") << byWheel(-1, Qt::ControlModifier) << 20 << 10;

        const Step up { Step::Arrow, QStyle::SC_SpinBoxUp };
        const Step down { Step::Arrow, QStyle::SC_SpinBoxDown };
        QTest::newRow("up arrow") << QList<Step> { up } << 20 << 21;
        // 20 + 1 - 1 - 1 = 19, which also shows that later clicks work from the new value.
        QTest::newRow("up arrow, then down arrow twice")
            << QList<Step> { up, down, down } << 20 << 19;
    }
    void steps()
    {
        QFETCH(QList<Step>, steps);
        QFETCH(int, start);
        QFETCH(int, expected);
        Shown shown(start);
        for (const Step &step : steps)
            take(shown.box, step);
        QCOMPARE(shown.box.IntValue(), expected);
    }

    void editingIsRefused_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        // A line edit inserts the text an event carries, not its key code, so rows for printable
        // keys supply that text.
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
        // Differs from the 42 in the box, so a paste would show in the text and a cut would show
        // in the clipboard.
        QGuiApplication::clipboard()->setText(QStringLiteral("9"));
        // First the cursor stands between 4 and 2, giving Backspace and Delete a digit on their
        // side; then everything is selected, which cut needs and which typing would replace.
        for (const bool selectAll : { false, true }) {
            if (selectAll)
                shown.box.selectAll();
            else
                shown.edit()->setCursorPosition(1);
            QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
            QCoreApplication::sendEvent(&shown.box, &press);
            // Text and value are checked apart, as an edit can alter what is shown before the
            // value follows.
            QCOMPARE(shown.box.text(), QStringLiteral("42"));
            QCOMPARE(shown.box.IntValue(), 42);
        }
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("9"));
    }
};

// Supplies main() with the QApplication that widgets need. The .moc include follows because the
// Q_OBJECT class is defined in a .cpp.
QTEST_MAIN(SpinEditTest)
#include "SpinEditTest.moc"
