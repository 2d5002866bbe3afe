// SPDX-License-Identifier: MIT
// The name table's filters on the real window: they combine, and the characters and the
// stroke range are kept in the settings file for the next table, after a restart too.
#include "FormFixture.h"

#include <QComboBox>
#include <QSpinBox>

using namespace form_test;

namespace {

QStringList shownNames(const NameTableDialog &dialog)
{
    const QAbstractItemModel *rows =
        dialog.findChild<QTableView *>(QStringLiteral("NameTable"))->model();
    QStringList names;
    for (int row = 0; row < rows->rowCount(); ++row)
        names << rows->index(row, 0).data().toString();
    return names;
}

template<typename Widget> Widget *field(const NameTableDialog &dialog, const char *name)
{
    return dialog.findChild<Widget *>(QLatin1String(name));
}

// Typed and then left with Enter, as a person ends a field.
void typeInto(TRzEdit *edit, const QString &text)
{
    commit(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

} // namespace

class NameTableFiltersTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void filtersCombineAndAreKeptAcrossARestart();
};

void NameTableFiltersTest::filtersCombineAndAreKeptAcrossARestart()
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"[五行]", u"属金=涵轩铭锦" });
    auto form = openForm(file.path());
    click(form->RzBitBtn1);
    NameTableDialog *table = openNameTableWithAllRows(form->RzMemo1);
    QVERIFY(table);
    QCOMPARE(table->windowTitle(), QStringLiteral("名字分析（4 / 4）"));

    typeInto(field<TRzEdit>(*table, "AvoidedCharacters"), QStringLiteral("铭"));
    QCOMPARE(shownNames(*table),
             QStringList(
                 { QStringLiteral("王子涵"), QStringLiteral("王子轩"), QStringLiteral("王子锦") }));
    typeInto(field<TRzEdit>(*table, "RequiredCharacters"), QStringLiteral("涵锦"));
    QCOMPARE(shownNames(*table),
             QStringList({ QStringLiteral("王子涵"), QStringLiteral("王子锦") }));
    // wáng zǐ hán 平仄平, wáng zǐ jǐn 平仄仄.
    field<QComboBox>(*table, "TonePattern")->setCurrentText(QStringLiteral("平仄仄"));
    QCOMPARE(shownNames(*table), QStringList(QStringLiteral("王子锦")));
    QCOMPARE(table->windowTitle(), QStringLiteral("名字分析（1 / 4）"));
    field<QComboBox>(*table, "TonePattern")->setCurrentIndex(0);
    // Kangxi: 涵 12, 錦 16.
    field<QSpinBox>(*table, "MaximumStrokes")->setValue(12);
    QCOMPARE(shownNames(*table), QStringList(QStringLiteral("王子涵")));

    QCOMPARE(stored(file.path(), settings::Setting::AvoidedCharacters), gbkOf(u"铭"));
    QCOMPARE(stored(file.path(), settings::Setting::RequiredCharacters), gbkOf(u"涵锦"));
    QCOMPARE(stored(file.path(), settings::Setting::MaximumStrokes), GbkText("12"));

    click(form->RzBitBtn7);
    form = openForm(file.path());
    click(form->RzBitBtn1);
    table = openNameTableWithAllRows(form->RzMemo1);
    QVERIFY(table);
    QCOMPARE(field<TRzEdit>(*table, "AvoidedCharacters")->text(), QStringLiteral("铭"));
    QCOMPARE(field<TRzEdit>(*table, "RequiredCharacters")->text(), QStringLiteral("涵锦"));
    QCOMPARE(field<QSpinBox>(*table, "MaximumStrokes")->value(), 12);
    QCOMPARE(field<QComboBox>(*table, "TonePattern")->currentIndex(), 0);
    QCOMPARE(shownNames(*table), QStringList(QStringLiteral("王子涵")));
    QCOMPARE(table->windowTitle(), QStringLiteral("名字分析（1 / 4）"));
}

VELQUOR_FORM_TEST_MAIN(NameTableFiltersTest)
#include "NameTableFiltersTest.moc"
