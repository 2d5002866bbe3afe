// SPDX-License-Identifier: MIT
#include "FormFixture.h"
#include "support/CancelLongWork.h"
#include "support/ErrorBoxTexts.h"

#include <QAbstractItemModel>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>

using namespace form_test;

namespace {

QWidget *workNamesWindow(const TForm1 &form)
{
    return form.findChild<QWidget *>(QStringLiteral("WorkNamesWindow"));
}

template<typename Widget> Widget *inWindow(const TForm1 &form, const char *name)
{
    Widget *widget = workNamesWindow(form)->findChild<Widget *>(QLatin1String(name));
    if (!widget)
        qFatal("no control %s in the window 从作品取名", name);
    return widget;
}

QString cell(const QAbstractItemModel &table, int row, int column)
{
    return table.index(row, column).data().toString();
}

// Checks the given books only, by name.
void chooseBooks(const TForm1 &form, const QStringList &books)
{
    auto *list = inWindow<QListWidget>(form, "WorkList");
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(books.contains(list->item(row)->text()) ? Qt::Checked
                                                                               : Qt::Unchecked);
}

} // namespace

class WorkNamesCommandTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void buttonAndCtrlDOpenTheWindowWithoutMovingAnything();
    void namesOfTheListsCharactersFromTheChosenBook();
    void anyCharacterOfLevelsOneAndTwo();
    void noNamesChangeNothing_data();
    void noNamesChangeNothing();
};

void WorkNamesCommandTest::buttonAndCtrlDOpenTheWindowWithoutMovingAnything()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QVERIFY(!workNamesWindow(*form));
    QTest::keyClick(form.get(), Qt::Key_D, Qt::ControlModifier);
    QVERIFY(workNamesWindow(*form));
    QTRY_VERIFY(workNamesWindow(*form)->isVisible());
    workNamesWindow(*form)->close();

    auto *button = field<QAbstractButton>(*form, "WorkNames");
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    QVERIFY(button->isVisible());
    // In the result area's free room.
    const QString clash = freeRoomClash(*form->GroupBox3, *button);
    QVERIFY2(clash.isEmpty(), qPrintable(clash));
    button->click();
    QTRY_VERIFY(workNamesWindow(*form)->isVisible());
}

void WorkNamesCommandTest::namesOfTheListsCharactersFromTheChosenBook()
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"空格数量=2", u"[五行]", u"属金=子衿青悠" });
    const auto form = openForm(file.path());
    field<QAbstractButton>(*form, "WorkNames")->click();
    chooseBooks(*form, { QStringLiteral("诗经") });
    QVERIFY(inWindow<QRadioButton>(*form, "FromElementLists")->isChecked());
    inWindow<QAbstractButton>(*form, "MakeWorkNames")->click();

    const auto *table = inWindow<QTableView>(*form, "WorkNameTable")->model();
    QVERIFY(table->rowCount() > 0);
    QStringList names;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QString name = cell(*table, row, 0);
        names << name;
        QCOMPARE(name.size(), 3);
        QVERIFY(name.startsWith(QStringLiteral("王")));
        for (const QChar c : name.mid(1))
            QVERIFY2(QStringLiteral("子衿青悠").contains(c), qPrintable(name));
        // Its line holds the two characters side by side, in a poem of the 诗经.
        QVERIFY2(cell(*table, row, 1).contains(name.mid(1)), qPrintable(name));
        QVERIFY(cell(*table, row, 2).startsWith(QStringLiteral("诗经·")));
    }
    QVERIFY(names.contains(QStringLiteral("王子衿")));
    QVERIFY(names.contains(QStringLiteral("王青青")));
    QVERIFY(!names.contains(QStringLiteral("王衿子")));
    QCOMPARE(form->RzMemo1->Text(), gbkOf(names.join(QStringLiteral("  "))));
    QCOMPARE(form->GroupBox3->title(), QStringLiteral("组合结果(%1)").arg(names.size()));
    QCOMPARE(stored(file.path(), settings::Setting::Surname), gbkOf(u"王"));
}

void WorkNamesCommandTest::anyCharacterOfLevelsOneAndTwo()
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=李", u"空格数量=1" });
    const auto form = openForm(file.path());
    field<QAbstractButton>(*form, "WorkNames")->click();
    chooseBooks(*form, { QStringLiteral("千字文"), QStringLiteral("论语") });
    inWindow<QRadioButton>(*form, "FromLevels")->setChecked(true);
    inWindow<QAbstractButton>(*form, "MakeWorkNames")->click();
    const auto *table = inWindow<QTableView>(*form, "WorkNameTable")->model();
    // The 论语 comes first in the order of sources; 天地 opens the 千字文.
    QCOMPARE(cell(*table, 0, 2).left(3), QStringLiteral("论语·"));
    const auto listed = [&](const QString &name) {
        return !table->match(table->index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly)
                    .isEmpty();
    };
    QVERIFY(listed(QStringLiteral("李天地")));
    QVERIFY(listed(QStringLiteral("李乐山")));
    QVERIFY(form->RzMemo1->Text().view().starts_with(gbkOf(cell(*table, 0, 0) + u' ').view()));
}

// No work ticked is said; 取消 while every work of levels 1–2 is made off the window's thread
// says nothing. Either way the result box, its caption, the table and [查询] (the surname
// typed since) stay as they were.
void WorkNamesCommandTest::noNamesChangeNothing_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<QStringList>("said");
    QTest::newRow("no work ticked")
        << false << QStringList(QStringLiteral("没有勾选作品：请至少勾选一部作品。"));
    QTest::newRow("cancelled") << true << QStringList();
}

void WorkNamesCommandTest::noNamesChangeNothing()
{
    QFETCH(bool, cancelled);
    QFETCH(QStringList, said);
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"[五行]", u"属金=子衿青悠" });
    const auto form = openForm(file.path());
    form->RzBitBtn1->click();
    const GbkText before = form->RzMemo1->Text();
    QVERIFY(!before.empty());
    const QString caption = form->GroupBox3->title();
    form->RzEdit1->setText(QStringLiteral("李"));
    const std::string settingsBefore = file.read();
    field<QAbstractButton>(*form, "WorkNames")->click();
    auto *list = inWindow<QListWidget>(*form, "WorkList");
    for (int row = 0; row < list->count(); ++row)
        list->item(row)->setCheckState(cancelled ? Qt::Checked : Qt::Unchecked);
    inWindow<QRadioButton>(*form, "FromLevels")->setChecked(true);
    const ErrorBoxTexts boxes;
    {
        const CancelLongWork cancel(1); // the names paired, not yet made into text
        inWindow<QAbstractButton>(*form, "MakeWorkNames")->click();
        QCOMPARE(cancel.cancelledThere(), cancelled);
    }
    QCOMPARE(boxes.texts(), said);
    QCOMPARE(form->RzMemo1->Text(), before);
    QCOMPARE(form->GroupBox3->title(), caption);
    QCOMPARE(inWindow<QTableView>(*form, "WorkNameTable")->model()->rowCount(), 0);
    QCOMPARE(file.read(), settingsBefore);
}

QTEST_MAIN(WorkNamesCommandTest)
#include "WorkNamesCommandTest.moc"
