// SPDX-License-Identifier: MIT
#include "FormFixture.h"

#include <QCheckBox>

using namespace form_test;

namespace {

// Covers the command that pairs the characters of the candidate and reference boxes into names
// after the surname. Its button and two check boxes are looked up by object name, while the inputs
// and the result box are reached as members of the window. With no reference element chosen, the
// candidate list is paired with itself. Tests set up the lists on screen or in the settings file,
// run the command by click or by Ctrl+2, and compare names, caption and stored options.
QAbstractButton *pairsButton(const TForm1 &form)
{
    return field<QAbstractButton>(form, "CombinePairs");
}

QCheckBox *bothOrders(const TForm1 &form)
{
    return field<QCheckBox>(form, "BothOrders");
}

QCheckBox *doubled(const TForm1 &form)
{
    return field<QCheckBox>(form, "DoubledNames");
}

} // namespace

class PairsCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void combinesTheListsOnScreen_data();
    void combinesTheListsOnScreen();
    void ctrl2CombinesAndNoTabStopIsAdded();
    void optionsAreKeptAcrossRuns();
    void twoFullListsInBothOrders();
};

void PairsCommandTest::combinesTheListsOnScreen_data()
{
    QTest::addColumn<QString>("candidates");
    QTest::addColumn<int>("referenceElement"); // -1: none chosen
    QTest::addColumn<QString>("references");
    QTest::addColumn<bool>("bothOrders");
    QTest::addColumn<bool>("doubled");
    QTest::addColumn<QString>("names");

    QTest::newRow("two lists") << QStringLiteral("林森") << int(Element::Water)
                               << QStringLiteral("涵") << false << false
                               << QStringLiteral("李林涵  李森涵");
    // The reversed names follow after all the forward ones, not each behind its own pair.
    QTest::newRow("two lists, both orders")
        << QStringLiteral("林森") << int(Element::Water) << QStringLiteral("涵") << true << false
        << QStringLiteral("李林涵  李森涵  李涵林  李涵森");
    // A single list gives each ordered pair of two different characters, so two characters make
    // two names.
    QTest::newRow("one list, no reference element")
        << QStringLiteral("思依") << -1 << QString() << false << false
        << QStringLiteral("李思依  李依思");
    // Doubled names are added behind the pairs: 思思 and 依依 come last.
    QTest::newRow("one list, 叠字") << QStringLiteral("思依") << -1 << QString() << false << true
                                    << QStringLiteral("李思依  李依思  李思思  李依依");
    QTest::newRow("blanks and line breaks are no characters")
        << QStringLiteral(" 林\n　森 ") << int(Element::Water) << QStringLiteral("涵\n") << false
        << false << QStringLiteral("李林涵  李森涵");
}

// The fixed character and its position play no part; the result, its caption and the query
// keys are as after 起名组合.
void PairsCommandTest::combinesTheListsOnScreen()
{
    QFETCH(QString, candidates);
    QFETCH(int, referenceElement);
    QFETCH(QString, references);
    QFETCH(bool, bothOrders);
    QFETCH(bool, doubled);
    QFETCH(QString, names);
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    commit(form->RzEdit1, QStringLiteral("李"));
    commit(form->RzEdit2, QStringLiteral("子"));
    choose(form->RzRadioGroup1, 1);
    form->RzSpinEdit1->SetIntValue(2);
    // With no stored list the box shows the placeholder 无, which would otherwise be combined as a
    // candidate character.
    form->RzMemo2->Clear();
    commit(form->RzMemo2, candidates);
    if (referenceElement >= 0) {
        choose(form->RzRadioGroup3, referenceElement);
        form->RzMemo4->Clear();
        commit(form->RzMemo4, references);
    }
    // Confirms that -1 really stands for no chosen element in the cases that skip the block above.
    QCOMPARE(form->RzRadioGroup3->ItemIndex(), referenceElement);
    // The fetched flags hide the helper functions of the same names, so the calls need the leading
    // colons.
    if (bothOrders)
        click(::bothOrders(*form));
    if (doubled)
        click(::doubled(*form));

    click(pairsButton(*form));

    QCOMPARE(form->RzMemo1->Text(), gbkOf(names));
    // The spacing was set to 2, so splitting at two spaces counts the names: 李思依  李依思 gives 2.
    QCOMPARE(form->GroupBox3->title(),
             QStringLiteral("组合结果(%1)").arg(names.split(QStringLiteral("  ")).size()));
    QCOMPARE(stored(file.path(), settings::Setting::Surname), gbkOf(u"李"));
    QCOMPARE(stored(file.path(), settings::Setting::FixedCharacter), gbkOf(u"子"));
    QCOMPARE(stored(file.path(), settings::Setting::Spaces), GbkText("2"));
}

void PairsCommandTest::ctrl2CombinesAndNoTabStopIsAdded()
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"[五行]", u"属金=锦铭" });
    const auto form = openForm(file.path());
    // Qt matches a window's shortcuts only while that window is active, so the key press has to
    // wait for activation.
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"锦铭"));
    QTest::keyClick(form.get(), Qt::Key_2, Qt::ControlModifier);
    QCOMPARE(form->RzMemo1->Text(), gbkOf(u"王锦铭  王铭锦"));
    // The casts give the list one element type, since the button and the check boxes have
    // different classes.
    for (const QWidget *control :
         { static_cast<QWidget *>(pairsButton(*form)), static_cast<QWidget *>(bothOrders(*form)),
           static_cast<QWidget *>(doubled(*form)) }) {
        QCOMPARE(control->focusPolicy(), Qt::NoFocus);
        QVERIFY(control->isVisible());
        // In the candidate panel's free room.
        const QString clash = freeRoomClash(*form->GroupBox2, *control);
        // On failure the message names the group box if the control sticks out of it, or else the
        // control it overlaps.
        QVERIFY2(clash.isEmpty(), qPrintable(clash));
    }
}

void PairsCommandTest::optionsAreKeptAcrossRuns()
{
    const TempSettingsFile file;
    auto form = openForm(file.path());
    QVERIFY(!bothOrders(*form)->isChecked());
    QVERIFY(!doubled(*form)->isChecked());
    click(bothOrders(*form));
    QCOMPARE(stored(file.path(), settings::Setting::BothOrders), GbkText("1"));
    // Clicking one option writes its own key only; the other stays missing until it is clicked
    // itself.
    QCOMPARE(stored(file.path(), settings::Setting::DoubledNames), std::nullopt);
    click(doubled(*form));
    click(bothOrders(*form));
    QCOMPARE(stored(file.path(), settings::Setting::BothOrders), GbkText("0"));
    QCOMPARE(stored(file.path(), settings::Setting::DoubledNames), GbkText("1"));

    // The second window opens and reads the file before the assignment destroys the first, so the
    // options must have been written when clicked, not when the window goes away.
    form = openForm(file.path());
    QVERIFY(!bothOrders(*form)->isChecked());
    QVERIFY(doubled(*form)->isChecked());
}

// Two lists of 228 characters in both orders: 103,968 names in the box and its caption.
void PairsCommandTest::twoFullListsInBothOrders()
{
    QString first;
    QString second;
    for (char16_t c = u'一'; first.size() < 228; ++c)
        first += QChar(c);
    // Starts 401 code points after the first list, which takes only 228, so the two lists share no
    // character and no pair repeats one.
    for (char16_t c = u'丁' + 400; second.size() < 228; ++c)
        second += QChar(c);
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"空格=1", u"[五行]",
                      u"属金=" + first.toStdU16String(), u"属水=" + second.toStdU16String() });
    const auto form = openForm(file.path());
    // Loads the second list from 属水; the first is already in the candidate box from start-up.
    choose(form->RzRadioGroup3, Element::Water);
    QCOMPARE(form->RzMemo4->Text(), gbkOf(second));
    click(bothOrders(*form));

    click(pairsButton(*form));

    // 228 × 228 pairs make 51,984 names, doubled by the second order.
    QCOMPARE(form->GroupBox3->title(), QStringLiteral("组合结果(103968)"));
    const QString shown = form->RzMemo1->VisibleText();
    // Each name takes three characters and one space, except the last, which has no space behind
    // it: 415,871 in all.
    QCOMPARE(shown.size(), qsizetype(103968 * 4 - 1));
    QVERIFY(shown.startsWith(QStringLiteral("王一") + second.front()));
    // The last name is the last pair turned round, with the reference character in front.
    QVERIFY(shown.endsWith(QStringLiteral("王") + second.back() + first.back()));
}

QTEST_MAIN(PairsCommandTest)
#include "PairsCommandTest.moc"
