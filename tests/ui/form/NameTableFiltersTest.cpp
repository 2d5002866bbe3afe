// SPDX-License-Identifier: MIT
// The name table's filters on the real window: they combine, and the characters and the
// stroke range are kept in the settings file for the next table, after a restart too.
#include "FormFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

using namespace form_test;

namespace {

// Checks each filter twice: by the names left in the table and by the value written to the
// settings file. Names are read from the first column of the view's model, so they are the rows
// that passed the filters, in table order. QueryTable owns the file and the window and walks the
// path from stored query through combining to the open name table. Its reopen() replaces both
// window and table, so a test has to fetch the table pointer, and any field found through it,
// again afterwards.
QStringList shownNames(const NameTableDialog &dialog)
{
    const QAbstractItemModel *rows =
        dialog.findChild<QTableView *>(QStringLiteral("NameTable"))->model();
    QStringList names;
    for (int row = 0; row < rows->rowCount(); ++row)
        names << rows->index(row, 0).data().toString();
    return names;
}

// Typed and then left with Enter, as a person ends a field.
void typeInto(TRzEdit *edit, const QString &text)
{
    commit(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

// A settings file with a query (王, 子 first, the given metal list), the window on it, and
// the name table of its combination open, as a parent leaves them.
struct QueryTable {
    explicit QueryTable(std::u16string_view metalList)
    {
        file.writeLines(
            { u"[查询]", u"姓氏=王", u"指字=子", u"[五行]", u"属金=" + std::u16string(metalList) });
        // Comes after the file is written, because the window reads its query and metal list when
        // it opens.
        reopen();
    }

    // Closes the window, starts it again and opens the table anew.
    void reopen()
    {
        // Empty on the first call, which comes from the constructor; later calls close the running
        // window through its own button.
        if (form)
            click(form->RzBitBtn7);
        // The new window is built and shown before the assignment destroys the old one. The old
        // name table is found among the old window's children and goes with it, so earlier copies
        // of the table pointer dangle from here on.
        form = openForm(file.path());
        click(form->RzBitBtn1);
        table = openNameTableWithAllRows(form->RzMemo1);
    }

    std::optional<GbkText> stored(const settings::Location &setting) const
    {
        // Qualified because this member hides the free function of the same name.
        return form_test::stored(file.path(), setting);
    }

    // Declared before the window, so it is destroyed after it and the settings file outlasts its
    // user.
    TempSettingsFile file;
    std::unique_ptr<TForm1> form;
    // Not owned; null when no dialog opened, which is why the tests verify it before use.
    NameTableDialog *table = nullptr;
};

} // namespace

class NameTableFiltersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filtersCombineAndAreKeptAcrossARestart();
    void switchesAndTheLevelAreKeptAcrossARestart();
    void theOldSwitchesReadAsTheirChoices();
    void reversedStrokeRangeIsSwappedWithAWord();
    void charactersAreKeptOnceEach();
    void aKeptTonePatternIsOneForNamesOfItsLength();
};

void NameTableFiltersTest::filtersCombineAndAreKeptAcrossARestart()
{
    QueryTable query(u"涵轩铭锦");
    NameTableDialog *table = query.table;
    QVERIFY(table);
    QCOMPARE(table->windowTitle(), QStringLiteral("名字分析（4 / 4）"));

    typeInto(field<TRzEdit>(*table, "AvoidedCharacters"), QStringLiteral("铭"));
    // Best first: 王子轩 68, 王子锦 62, 王子涵 54.
    QCOMPARE(shownNames(*table),
             QStringList(
                 { QStringLiteral("王子轩"), QStringLiteral("王子锦"), QStringLiteral("王子涵") }));
    typeInto(field<TRzEdit>(*table, "RequiredCharacters"), QStringLiteral("涵锦"));
    QCOMPARE(shownNames(*table),
             QStringList({ QStringLiteral("王子锦"), QStringLiteral("王子涵") }));
    // wáng zǐ hán 平仄平, wáng zǐ jǐn 平仄仄.
    field<QComboBox>(*table, "TonePattern")->setCurrentText(QStringLiteral("平仄仄"));
    QCOMPARE(shownNames(*table), QStringList(QStringLiteral("王子锦")));
    QCOMPARE(table->windowTitle(), QStringLiteral("名字分析（1 / 4）"));
    field<QComboBox>(*table, "TonePattern")->setCurrentIndex(0);
    // Kangxi: 涵 12, 錦 16.
    field<QSpinBox>(*table, "MaximumStrokes")->setValue(12);
    QCOMPARE(shownNames(*table), QStringList(QStringLiteral("王子涵")));

    QCOMPARE(query.stored(settings::Setting::AvoidedCharacters), gbkOf(u"铭"));
    QCOMPARE(query.stored(settings::Setting::RequiredCharacters), gbkOf(u"涵锦"));
    QCOMPARE(query.stored(settings::Setting::MaximumStrokes), GbkText("12"));

    query.reopen();
    table = query.table;
    QVERIFY(table);
    QCOMPARE(field<TRzEdit>(*table, "AvoidedCharacters")->text(), QStringLiteral("铭"));
    QCOMPARE(field<TRzEdit>(*table, "RequiredCharacters")->text(), QStringLiteral("涵锦"));
    QCOMPARE(field<QSpinBox>(*table, "MaximumStrokes")->value(), 12);
    QCOMPARE(field<QComboBox>(*table, "TonePattern")->currentIndex(), 0);
    QCOMPARE(shownNames(*table), QStringList(QStringLiteral("王子涵")));
    QCOMPARE(table->windowTitle(), QStringLiteral("名字分析（1 / 4）"));
}

void NameTableFiltersTest::switchesAndTheLevelAreKeptAcrossARestart()
{
    QueryTable query(u"轩锦文");
    NameTableDialog *table = query.table;
    QVERIFY(table);
    const char *const switches[] = { "GoodTalents", "NoHomophoneWarning" };
    const settings::NumberSetting kept[] = { settings::Setting::GoodTalents,
                                             settings::Setting::NoHomophoneWarning };
    for (const char *name : switches)
        field<QCheckBox>(*table, name)->click();
    field<QComboBox>(*table, "HighestLevel")->setCurrentIndex(1);
    field<QComboBox>(*table, "SourceChoice")->setCurrentIndex(2);
    field<QComboBox>(*table, "FigureChoice")->setCurrentIndex(2);
    for (const settings::NumberSetting &setting : kept)
        QCOMPARE(query.stored(setting), GbkText("1"));
    QCOMPARE(query.stored(settings::Setting::HighestLevel), GbkText("1"));
    QCOMPARE(query.stored(settings::Setting::SourceChoice), GbkText("2"));
    QCOMPARE(query.stored(settings::Setting::FigureChoice), GbkText("2"));

    query.reopen();
    table = query.table;
    QVERIFY(table);
    for (const char *name : switches)
        QVERIFY2(field<QCheckBox>(*table, name)->isChecked(), name);
    QCOMPARE(field<QComboBox>(*table, "HighestLevel")->currentIndex(), 1);
    QCOMPARE(field<QComboBox>(*table, "SourceChoice")->currentText(), QStringLiteral("有佳句"));
    QCOMPARE(field<QComboBox>(*table, "FigureChoice")->currentText(),
             QStringLiteral("人格地格外格总格吉"));
    field<QComboBox>(*table, "SourceChoice")->setCurrentIndex(0);
    QCOMPARE(query.stored(settings::Setting::SourceChoice), GbkText("0"));
}

// A file written before the 出处 and 五格 choices keeps 有出处=1 and 人地总格吉=1: those are 有出处
// and 人格地格总格吉, until the choice is kept.
void NameTableFiltersTest::theOldSwitchesReadAsTheirChoices()
{
    const struct {
        const char *choice;
        std::u16string_view old, kept;
        int item;
    } cases[] = {
        { "SourceChoice", u"有出处=1", u"", 1 },
        { "SourceChoice", u"有出处=0", u"", 0 },
        { "SourceChoice", u"有出处=1", u"出处=2", 2 },
        { "SourceChoice", u"有出处=1", u"出处=0", 0 },
        { "FigureChoice", u"人地总格吉=1", u"", 1 },
        { "FigureChoice", u"人地总格吉=0", u"", 0 },
        { "FigureChoice", u"人地总格吉=1", u"五格=2", 2 },
        { "FigureChoice", u"人地总格吉=1", u"五格=0", 0 },
    };
    for (const auto &c : cases) {
        QueryTable query(u"轩锦文");
        query.file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"[五行]", u"属金=轩锦文",
                                u"[分析]", c.old, c.kept });
        query.reopen();
        QVERIFY(query.table);
        QCOMPARE(field<QComboBox>(*query.table, c.choice)->currentIndex(), c.item);
    }
}

void NameTableFiltersTest::reversedStrokeRangeIsSwappedWithAWord()
{
    QueryTable query(u"涵轩铭锦");
    NameTableDialog *table = query.table;
    QVERIFY(table);
    auto *minimum = field<QSpinBox>(*table, "MinimumStrokes");
    auto *maximum = field<QSpinBox>(*table, "MaximumStrokes");
    // Leaves a maximum that no name meets, so the four rows seen after the swap can only come from
    // the new range.
    maximum->setValue(2);
    QCOMPARE(shownNames(*table), QStringList());
    // Typed as a person types it, ended with Enter: 30 down to 2 means 2 to 30.
    minimum->selectAll();
    QTest::keyClicks(minimum, QStringLiteral("30"));
    QTest::keyClick(minimum, Qt::Key_Return);
    QCOMPARE(minimum->value(), 2);
    QCOMPARE(maximum->value(), 30);
    QCOMPARE(shownNames(*table).size(), 4);
    const auto *note = field<QLabel>(*table, "StrokeRangeNote");
    // Asks whether the note would show if the table were shown, so the result does not depend on
    // the table being on screen.
    QVERIFY(note->isVisibleTo(table));
    QCOMPARE(note->text(), QStringLiteral("已对调为 2 至 30"));
    QCOMPARE(query.stored(settings::Setting::MinimumStrokes), GbkText("2"));
    QCOMPARE(query.stored(settings::Setting::MaximumStrokes), GbkText("30"));
    // 2 to 20 is already in order, so nothing is swapped and the note about the last swap
    // disappears.
    maximum->setValue(20);
    QVERIFY(!note->isVisibleTo(table));
}

void NameTableFiltersTest::charactersAreKeptOnceEach()
{
    QueryTable query(u"涵轩铭锦");
    NameTableDialog *table = query.table;
    QVERIFY(table);
    // A long pasted text: each character once, blanks dropped, in the order first met.
    QString pasted;
    for (int i = 0; i < 20000; ++i)
        pasted += QStringLiteral("铭 锦　铭");
    auto *avoided = field<TRzEdit>(*table, "AvoidedCharacters");
    avoided->setText(pasted);
    QTest::keyClick(avoided, Qt::Key_Return);
    QCOMPARE(avoided->text(), QStringLiteral("铭锦"));
    QCOMPARE(query.stored(settings::Setting::AvoidedCharacters), gbkOf(u"铭锦"));
    QCOMPARE(shownNames(*table),
             QStringList({ QStringLiteral("王子轩"), QStringLiteral("王子涵") })); // best first
}

// The kept filters are read before the names are analysed, for names of the query's length;
// the table's filter bar reads them again for the names the box holds.
void NameTableFiltersTest::aKeptTonePatternIsOneForNamesOfItsLength()
{
    QueryTable query(u"涵轩铭锦");
    query.file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"[五行]", u"属金=涵轩铭锦",
                            u"[分析]", u"声调=平仄仄" });
    query.reopen();
    QVERIFY(query.table);
    QCOMPARE(shownNames(*query.table), QStringList(QStringLiteral("王子锦")));
    QCOMPARE(query.table->windowTitle(), QStringLiteral("名字分析（1 / 4）"));
    QCOMPARE(field<QLabel>(*query.table, "ShownCount")->text(),
             QStringLiteral("显示 1 / 4；声调 去掉 3"));

    // Names of two characters have no pattern of three: all are shown.
    query.form->RzMemo1->SetText(gbkOf(u"王锦 王涵 王轩"));
    NameTableDialog *table = openNameTableWithAllRows(query.form->RzMemo1);
    QVERIFY(table && table != query.table);
    QCOMPARE(field<QComboBox>(*table, "TonePattern")->currentIndex(), 0);
    QCOMPARE(shownNames(*table).size(), 3);
    QCOMPARE(table->windowTitle(), QStringLiteral("名字分析（3 / 3）"));
}

VELQUOR_FORM_TEST_MAIN(NameTableFiltersTest)
#include "NameTableFiltersTest.moc"
