// SPDX-License-Identifier: MIT
#include "ui/widgets/TRzRadioGroup.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Drives a radio group of five items by mouse, by code and by arrow key, and checks that three
// views of it agree: ItemIndex(), the checked state of the buttons and the indexes passed to
// Changing. Recorded shows a group and logs the signal, choose() makes a change in the way a data
// row asks for, and the test then compares. The tests build their own groups, so no choice carries
// over from one to the next.
const QStringList elements = { QStringLiteral("金"), QStringLiteral("木"), QStringLiteral("水"),
                               QStringLiteral("火"), QStringLiteral("土") };

// The option button of an item, as a person finds it: the group's buttons in item order.
QRadioButton *optionButton(const TRzRadioGroup &group, int item)
{
    // value() gives a null pointer for an index outside the list, and the callers use the result
    // unchecked, so item must be 0 to 4 for a group of five.
    return group.findChildren<QRadioButton *>().value(item);
}

// Gives one entry per button, so comparing with a list of five also checks how many buttons there
// are.
QList<bool> checkedStates(const TRzRadioGroup &group)
{
    QList<bool> states;
    for (const QRadioButton *button : group.findChildren<QRadioButton *>())
        states.append(button->isChecked());
    return states;
}

} // namespace

class RadioGroupTest : public QObject {
    Q_OBJECT
private:
    // A shown group whose Changing handler records each new index and answers allow.
    struct Recorded {
        TRzRadioGroup group { elements, 1 };
        QList<int> changes;
        bool allow = true;
        Recorded()
        {
            // The handler answers through the allowChange reference, which works because the call
            // is direct: the group reads the answer once the signal returns. The lambda keeps
            // this, which stays valid because the QObject member makes Recorded uncopyable.
            QObject::connect(&group, &TRzRadioGroup::Changing, &group,
                             [this](int newIndex, bool &allowChange) {
                                 QCOMPARE(allowChange, true);
                                 changes.append(newIndex);
                                 allowChange = allow;
                             });
            group.resize(60, 130);
            group.show();
            group.activateWindow();
            // The arrow key way needs keyboard focus, which setFocus() gives only inside an active
            // window.
            QVERIFY(QTest::qWaitForWindowActive(&group));
        }
    };

    // How a choice is made: 0 by mouse, 1 by SetItemIndex, 2 by an arrow key.
    static void choose(Recorded &recorded, int item, int how)
    {
        if (how == 0) {
            QTest::mouseClick(optionButton(recorded.group, item), Qt::LeftButton);
        } else if (how == 1) {
            recorded.group.SetItemIndex(item);
        } else {
            // An arrow key moves one item from the focused button, so this way needs an item
            // already chosen and a neighbour as target: from 0 to 1 sends Down, from 1 to 0 sends
            // Up.
            const int from = recorded.group.ItemIndex();
            optionButton(recorded.group, from)->setFocus();
            QTest::keyClick(optionButton(recorded.group, from),
                            item > from ? Qt::Key_Down : Qt::Key_Up);
        }
    }

private Q_SLOTS:
    void startsWithNothingChosenAndNoTitle()
    {
        TRzRadioGroup group(elements, 1);
        QCOMPARE(group.ItemIndex(), -1);
        QCOMPARE(group.title(), QString());
        QCOMPARE(checkedStates(group), QList<bool>(5, false));
        for (int i = 0; i < 5; ++i)
            QCOMPARE(optionButton(group, i)->text(), elements.at(i));
    }

    void firesOncePerRealChange_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("click") << 0;
        QTest::newRow("code") << 1;
        QTest::newRow("arrow key") << 2;
    }
    void firesOncePerRealChange()
    {
        QFETCH(int, how);
        Recorded recorded;
        // Gives the arrow key a button to start from; clearing the log then drops the 0 this
        // recorded.
        recorded.group.SetItemIndex(0);
        recorded.changes.clear();
        choose(recorded, 1, how);
        QCOMPARE(recorded.group.ItemIndex(), 1);
        choose(recorded, 0, how);
        QCOMPARE(recorded.group.ItemIndex(), 0);
        // A signal sent twice per change would give 1, 1, 0, 0 here.
        QCOMPARE(recorded.changes, QList<int>({ 1, 0 }));
        QCOMPARE(checkedStates(recorded.group), QList<bool>({ true, false, false, false, false }));
    }

    void choosingTheChosenItemFiresNothing()
    {
        Recorded recorded;
        recorded.group.SetItemIndex(2);
        QTest::mouseClick(optionButton(recorded.group, 2), Qt::LeftButton);
        recorded.group.SetItemIndex(2);
        // The single 2 comes from the first SetItemIndex(); neither the click nor the repeated
        // call adds another.
        QCOMPARE(recorded.changes, QList<int>({ 2 }));
        QCOMPARE(recorded.group.ItemIndex(), 2);
    }

    void refusedChangeKeepsTheOldChoice_data() { firesOncePerRealChange_data(); }
    void refusedChangeKeepsTheOldChoice()
    {
        QFETCH(int, how);
        Recorded recorded;
        // Made while allow is still true, so this choice succeeds and is the 1 in the expected
        // log.
        recorded.group.SetItemIndex(1);
        recorded.allow = false;
        choose(recorded, 2, how);
        // The refused 2 is logged too, since the handler records the index before it answers.
        QCOMPARE(recorded.changes, QList<int>({ 1, 2 }));
        QCOMPARE(recorded.group.ItemIndex(), 1);
        // A button checks itself when clicked, so ItemIndex() alone would not show whether the
        // mark went back to item 1.
        QCOMPARE(checkedStates(recorded.group), QList<bool>({ false, true, false, false, false }));
    }

    void refusedFirstChoiceLeavesNothingChosen()
    {
        Recorded recorded;
        recorded.allow = false;
        // With no earlier choice to return to, the refused button has to end up unchecked, which
        // an exclusive set of buttons does not allow by a plain setChecked(false).
        QTest::mouseClick(optionButton(recorded.group, 0), Qt::LeftButton);
        QCOMPARE(recorded.group.ItemIndex(), -1);
        QCOMPARE(checkedStates(recorded.group), QList<bool>(5, false));
    }

    void outsideIndexClearsTheChoiceWithoutChanging_data()
    {
        QTest::addColumn<int>("index");
        // The valid indexes are 0 to 4, so -1 and 5 are the nearest values outside on either side.
        QTest::newRow("-1") << -1;
        QTest::newRow("past the items") << 5;
    }
    void outsideIndexClearsTheChoiceWithoutChanging()
    {
        QFETCH(int, index);
        Recorded recorded;
        recorded.group.SetItemIndex(3);
        recorded.group.SetItemIndex(index);
        QCOMPARE(recorded.group.ItemIndex(), -1);
        QCOMPARE(checkedStates(recorded.group), QList<bool>(5, false));
        // Only the 3 is logged: clearing the choice sends no Changing.
        QCOMPARE(recorded.changes, QList<int>({ 3 }));
        // The group still works as an exclusive choice afterwards.
        QTest::mouseClick(optionButton(recorded.group, 4), Qt::LeftButton);
        // The second click has to uncheck item 4; if clearing had left the buttons non-exclusive,
        // both 4 and 0 would be checked.
        QTest::mouseClick(optionButton(recorded.group, 0), Qt::LeftButton);
        QCOMPARE(checkedStates(recorded.group), QList<bool>({ true, false, false, false, false }));
    }

    // Items fill column by column, in order.
    void columnsHoldTheItemsInOrder()
    {
        // Two items in two columns make a single row, so the buttons must stand side by side with
        // equal tops.
        TRzRadioGroup two({ QStringLiteral("作为第一个字"), QStringLiteral("作为第二个字") }, 2);
        two.resize(225, 33);
        two.show();
        QVERIFY(QTest::qWaitForWindowExposed(&two));
        QVERIFY(optionButton(two, 0)->geometry().right()
                <= optionButton(two, 1)->geometry().left());
        QCOMPARE(optionButton(two, 0)->geometry().top(), optionButton(two, 1)->geometry().top());

        TRzRadioGroup one(elements, 1);
        one.resize(49, 116);
        one.show();
        QVERIFY(QTest::qWaitForWindowExposed(&one));
        // Starts at 1 because each button is compared with the one before it. QRect::bottom() is
        // the last pixel row inside, so the strict comparison means neighbours share no row.
        for (int i = 1; i < 5; ++i)
            QVERIFY(optionButton(one, i - 1)->geometry().bottom()
                    < optionButton(one, i)->geometry().top());
    }
};

QTEST_MAIN(RadioGroupTest)
#include "RadioGroupTest.moc"
