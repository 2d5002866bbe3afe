// SPDX-License-Identifier: MIT
#include "FormFixture.h"

using namespace form_test;

namespace {

enum Element { metal, wood, water, fire, earth };

} // namespace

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
    QTest::addColumn<bool>("candidatePanel");
    QTest::addColumn<int>("element");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("caption");

    for (const bool candidate : { true, false }) {
        const QString prefix =
            candidate ? QStringLiteral("指定用字(") : QStringLiteral("参考用字(");
        const auto row = [&](const char *name, int element, const QString &shown, int count) {
            QTest::addRow("%s %s", candidate ? "candidate" : "reference", name)
                << candidate << element << shown << prefix + QString::number(count) + u')';
        };
        row("five characters", wood, QStringLiteral("金木水火土"), 5);
        row("an ASCII space among them", water, QStringLiteral("金 木"), 2);
        row("never saved", fire, QStringLiteral("无"), 1);
        row("saved empty", earth, QString(), 0);
    }
}

void ElementPanelsTest::switchLoadsTheStoredListWithItsCount()
{
    QFETCH(bool, candidatePanel);
    QFETCH(int, element);
    QFETCH(QString, shown);
    QFETCH(QString, caption);
    const TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=鑫", u"属木=金木水火土", u"属水=金 木", u"属土=" });
    const auto form = openForm(file.path());

    choose(candidatePanel ? form->RzRadioGroup2 : form->RzRadioGroup3, element);

    const TRzMemo *memo = candidatePanel ? form->RzMemo2 : form->RzMemo4;
    const QGroupBox *panel = candidatePanel ? form->GroupBox2 : form->GroupBox1;
    QCOMPARE(memo->Text(), gbk::fromUtf16(shown.toStdU16String()));
    QCOMPARE(panel->title(), caption);
    // The other panel stays as it was.
    const TRzMemo *other = candidatePanel ? form->RzMemo4 : form->RzMemo2;
    QCOMPARE(other->Text(), candidatePanel ? GbkText() : gbkOf(u"鑫"));
}

void ElementPanelsTest::switchAnsweredDontSaveDropsEdits()
{
    const TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=鑫", u"属木=林" });
    const auto form = openForm(file.path());
    commit(form->RzMemo2, QStringLiteral("锦铭"));
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"锦铭鑫"));

    const SaveQuestionAnswerer answerer({ SaveAnswer::Discard });
    choose(form->RzRadioGroup2, wood);
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"林"));
    choose(form->RzRadioGroup2, metal);

    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"鑫"));
    QCOMPARE(stored(file.path(), settings::elementList(metal)), gbkOf(u"鑫"));
}

void ElementPanelsTest::choosingTheChosenItemReloadsNothing()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    commit(form->RzMemo2, QStringLiteral("鑫"));

    choose(form->RzRadioGroup2, metal);

    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"鑫无"));
    QCOMPARE(form->GroupBox2->title(), QStringLiteral("指定用字(1)"));
}

void ElementPanelsTest::saveStoresTheShownTextAndKeepsTheCaption_data()
{
    QTest::addColumn<bool>("candidatePanel");
    QTest::newRow("candidate panel") << true;
    QTest::newRow("reference panel") << false;
}

void ElementPanelsTest::saveStoresTheShownTextAndKeepsTheCaption()
{
    QFETCH(bool, candidatePanel);
    const TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=鑫", u"属火=炎" });
    const auto form = openForm(file.path());
    TRzRadioGroup *choice = candidatePanel ? form->RzRadioGroup2 : form->RzRadioGroup3;
    TRzMemo *memo = candidatePanel ? form->RzMemo2 : form->RzMemo4;
    const QGroupBox *panel = candidatePanel ? form->GroupBox2 : form->GroupBox1;
    choose(choice, fire);
    const QString captionBefore = panel->title();

    commit(memo, QStringLiteral("烨煜"));
    click(candidatePanel ? form->RzBitBtn4 : form->RzBitBtn3);

    QCOMPARE(stored(file.path(), settings::elementList(fire)), gbkOf(u"烨煜炎"));
    QCOMPARE(stored(file.path(), settings::elementList(metal)), gbkOf(u"鑫"));
    QCOMPARE(memo->Text(), gbkOf(u"烨煜炎"));
    QCOMPARE(panel->title(), captionBefore);
}

void ElementPanelsTest::savedEmptyListReadsBackEmpty()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    form->RzMemo2->Clear();

    click(form->RzBitBtn4);
    QCOMPARE(stored(file.path(), settings::elementList(metal)), GbkText());
    choose(form->RzRadioGroup2, wood);
    choose(form->RzRadioGroup2, metal);

    QCOMPARE(form->RzMemo2->Text(), GbkText());
    QCOMPARE(form->GroupBox2->title(), QStringLiteral("指定用字(0)"));
}

void ElementPanelsTest::referenceSaveWithoutElementWritesNothing()
{
    const TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=鑫" });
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
    choose(form->RzRadioGroup3, metal);
    form->RzMemo4->Clear();
    commit(form->RzMemo4, QStringLiteral("鑫锦"));

    click(form->RzBitBtn3);
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"无")); // until its own switch reloads it
    choose(form->RzRadioGroup2, wood);
    choose(form->RzRadioGroup2, metal);

    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"鑫锦"));
    QCOMPARE(form->GroupBox2->title(), QStringLiteral("指定用字(2)"));
}

VELQUOR_FORM_TEST_MAIN(ElementPanelsTest)
#include "ElementPanelsTest.moc"
