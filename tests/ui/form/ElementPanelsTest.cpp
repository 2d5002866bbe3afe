// SPDX-License-Identifier: MIT
#include "FormFixture.h"

using namespace form_test;

// Runs the window's candidate and reference panels, each an element choice with a text box, a
// counting caption and a save button. Tests prepare a temporary settings file, open the window on
// it, then switch, edit or save and check box, caption and file. The file must be written first,
// because the candidate panel loads its list at start-up, already on the metal element. The
// reference panel starts with no element chosen and so stays empty until one is picked. Committed
// text lands in front of what a box already holds.
class ElementPanelsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void switchLoadsTheStoredListWithItsCount_data();
    void switchLoadsTheStoredListWithItsCount();
    void switchAnsweredDontSaveDropsEdits();
    void choosingTheChosenItemReloadsNothing();
    void saveStoresTheShownTextAndKeepsTheCaption_data();
    void saveStoresTheShownTextAndKeepsTheCaption();
    void savedEmptyListReadsBackEmpty();
    void referenceSaveWithoutElementWritesNothing();
    void panelsShareTheElementKeys();
};

void ElementPanelsTest::switchLoadsTheStoredListWithItsCount_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("otherPanel");
    QTest::addColumn<QString>("otherShown");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");

    struct Panel {
        const char *name;
        int number;
        int other;
        QString otherShown; // the other panel's list, loaded at start-up or not
        QString prefix;
    };
    const Panel panels[] = {
        { "candidate", TForm1::CandidatePanel, TForm1::ReferencePanel, QString(),
          QStringLiteral("指定用字(") },
        { "reference", TForm1::ReferencePanel, TForm1::CandidatePanel, QStringLiteral("鑫"),
          QStringLiteral("参考用字(") },
    };
    for (const Panel &panel : panels) {
        const auto row = [&](const char *name, int element, const QString &shown, int count) {
            QTest::addRow("%s %s", panel.name, name)
                << panel.number << panel.other << panel.otherShown << element << shown
                << panel.prefix + QString::number(count) + u')';
        };
        row("five characters", int(Element::Wood), QStringLiteral("金木水火土"), 5);
        // The space is shown but not counted, so the caption says 2.
        row("an ASCII space among them", int(Element::Water), QStringLiteral("金 木"), 2);
        // An element without a key shows the placeholder 无, which itself counts as one character.
        row("never saved", int(Element::Fire), QStringLiteral("无"), 1);
        row("saved empty", int(Element::Earth), QString(), 0);
    }
}

void ElementPanelsTest::switchLoadsTheStoredListWithItsCount()
{
    QFETCH(int, panel);
    QFETCH(int, otherPanel);
    QFETCH(QString, otherShown);
    QFETCH(int, element);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    const TempSettingsFile file;
    // 属火 is absent while 属土 is present but empty, which keeps the never-saved and saved-empty
    // cases apart.
    file.writeLines({ u"[五行]", u"属金=鑫", u"属木=金木水火土", u"属水=金 木", u"属土=" });
    const auto form = openForm(file.path());
    const ElementPanel &shownPanel = elementPanel(*form, panel);

    choose(shownPanel.elementChoice(), element);

    QCOMPARE(shownPanel.listBox()->Text(), gbk::fromUtf16(shown.toStdU16String()));
    QCOMPARE(shownPanel.groupBox()->title(), caption);
    // The other panel stays as it was.
    QCOMPARE(elementPanel(*form, otherPanel).listBox()->Text(),
             gbk::fromUtf16(otherShown.toStdU16String()));
}

void ElementPanelsTest::switchAnsweredDontSaveDropsEdits()
{
    const TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=鑫", u"属木=林" });
    const auto form = openForm(file.path());
    commit(form->RzMemo2, QStringLiteral("锦铭"));
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"锦铭鑫"));

    // Holds a single answer, and a second question would end the program. So the switch back to
    // metal must ask nothing, as the freshly loaded wood list has no edits.
    const SaveQuestionAnswerer answerer({ SaveAnswer::Discard });
    choose(form->RzRadioGroup2, Element::Wood);
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"林"));
    choose(form->RzRadioGroup2, Element::Metal);

    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"鑫"));
    QCOMPARE(stored(file.path(), settings::elementList(Element::Metal)), gbkOf(u"鑫"));
}

void ElementPanelsTest::choosingTheChosenItemReloadsNothing()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    commit(form->RzMemo2, QStringLiteral("鑫"));

    // Metal is already chosen, so the selection does not change. A reload would turn 鑫无 back into
    // 无, and a save question would end the program.
    choose(form->RzRadioGroup2, Element::Metal);

    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"鑫无"));
    // Still 1 for the loaded 无, although the box now holds two characters: typing does not
    // recount.
    QCOMPARE(form->GroupBox2->title(), QStringLiteral("指定用字(1)"));
}

void ElementPanelsTest::saveStoresTheShownTextAndKeepsTheCaption_data()
{
    QTest::addColumn<int>("panel");
    QTest::newRow("candidate panel") << int(TForm1::CandidatePanel);
    QTest::newRow("reference panel") << int(TForm1::ReferencePanel);
}

void ElementPanelsTest::saveStoresTheShownTextAndKeepsTheCaption()
{
    QFETCH(int, panel);
    const TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=鑫", u"属火=炎" });
    const auto form = openForm(file.path());
    const ElementPanel &saved = elementPanel(*form, panel);
    choose(saved.elementChoice(), Element::Fire);
    // Taken before the edit, so it counts only 炎; it must still say 1 once the box holds the three
    // characters 烨煜炎.
    const QString captionBefore = saved.groupBox()->title();

    commit(saved.listBox(), QStringLiteral("烨煜"));
    click(saved.saveButton());

    QCOMPARE(stored(file.path(), settings::elementList(Element::Fire)), gbkOf(u"烨煜炎"));
    QCOMPARE(stored(file.path(), settings::elementList(Element::Metal)), gbkOf(u"鑫"));
    QCOMPARE(saved.listBox()->Text(), gbkOf(u"烨煜炎"));
    QCOMPARE(saved.groupBox()->title(), captionBefore);
}

void ElementPanelsTest::savedEmptyListReadsBackEmpty()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    form->RzMemo2->Clear();

    click(form->RzBitBtn4);
    // A missing key would give no value at all, so equality with an empty text shows that the key
    // was written.
    QCOMPARE(stored(file.path(), settings::elementList(Element::Metal)), GbkText());
    // Clicking metal again would reload nothing, so the test goes to wood and back to make the
    // panel read the file.
    choose(form->RzRadioGroup2, Element::Wood);
    choose(form->RzRadioGroup2, Element::Metal);

    QCOMPARE(form->RzMemo2->Text(), GbkText());
    QCOMPARE(form->GroupBox2->title(), QStringLiteral("指定用字(0)"));
}

void ElementPanelsTest::referenceSaveWithoutElementWritesNothing()
{
    const TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=鑫" });
    // Read before the window opens, so the comparison covers start-up as well as the save click.
    const std::string before = file.read();
    const auto form = openForm(file.path());
    commit(form->RzMemo4, QStringLiteral("林"));

    click(form->RzBitBtn3);

    QCOMPARE(file.read(), before);
    QCOMPARE(form->GroupBox1->title(), QStringLiteral("参考用字(0)"));
}

void ElementPanelsTest::panelsShareTheElementKeys()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    choose(form->RzRadioGroup3, Element::Metal);
    // Metal has no key yet, so the box shows 无; left there, it would be saved behind the typed
    // text as 鑫锦无.
    form->RzMemo4->Clear();
    commit(form->RzMemo4, QStringLiteral("鑫锦"));

    click(form->RzBitBtn3);
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"无")); // until its own switch reloads it
    choose(form->RzRadioGroup2, Element::Wood);
    choose(form->RzRadioGroup2, Element::Metal);

    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"鑫锦"));
    QCOMPARE(form->GroupBox2->title(), QStringLiteral("指定用字(2)"));
}

VELQUOR_FORM_TEST_MAIN(ElementPanelsTest)
#include "ElementPanelsTest.moc"
