// SPDX-License-Identifier: MIT
#include "FormFixture.h"

#include <QTextCursor>

using namespace form_test;

namespace {

// Selects as a person does with Shift and the arrow keys: by the characters on screen.
void selectCharacters(TRzMemo *memo, int start, int count)
{
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::MoveAnchor, start);
    cursor.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor, count);
    memo->setTextCursor(cursor);
}

// 王子 with the 金 list 涵轩铭, and 王子轩 already in the pick list: the names combined and
// shown in the name table with every row (table is null when it did not open).
struct OneListedNameInTheTable {
    OneListedNameInTheTable()
    {
        file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"[五行]", u"属金=涵轩铭", u"[选中]",
                          u"姓名=王子轩 " });
        form = openForm(file.path());
        click(form->RzBitBtn1);
        table = openNameTableWithAllRows(form->RzMemo1);
    }

    TempSettingsFile file;
    std::unique_ptr<TForm1> form;
    NameTableDialog *table = nullptr;
};

} // namespace

class PickListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void addAppendsTheTrimmedSelection_data();
    void addAppendsTheTrimmedSelection();
    void selectAllAddsEveryName();
    void saveStoresTheEditedPickList();
    void restartShowsThePickList();
    void nameTableAddsNamesTheListDoesNotHold();
    void spaceInTheNameTableAddsTheCurrentNameAndMarksIt();
};

void PickListTest::addAppendsTheTrimmedSelection_data()
{
    QTest::addColumn<QString>("pickList");
    QTest::addColumn<QString>("result");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("expected");

    const QString names = QStringLiteral("王子涵  王子轩  王子铭");
    const QString first = QStringLiteral("王子涵");
    QTest::newRow("first name into an empty list") << QString() << names << 0 << 3 << first;
    QTest::newRow("blanks around the selection")
        << first << names << 3 << 7 << QStringLiteral("王子涵 王子轩");
    QTest::newRow("nothing selected") << first << names << 0 << 0 << QStringLiteral("王子涵 ");
    QTest::newRow("nothing selected, empty list") << QString() << names << 0 << 0 << QString();
    QTest::newRow("two names with the blanks between them")
        << QString() << names << 5 << 8 << QStringLiteral("王子轩  王子铭");
    QTest::newRow("part of a name, already listed")
        << first << names << 1 << 2 << QStringLiteral("王子涵 子涵");
    QTest::newRow("across a line break") << QString() << QStringLiteral("王子涵\r\n王子轩") << 0
                                         << 7 << QStringLiteral("王子涵\r\n王子轩");
    QTest::newRow("ending in a line break")
        << QString() << QStringLiteral("王子涵  \r\n王子轩") << 0 << 6 << first;
    QTest::newRow("control characters at both ends")
        << QString() << QStringLiteral("\t王子涵\t\r\n") << 0 << 6 << first;
    QTest::newRow("full-width space stays")
        << QString() << QStringLiteral("王子涵　王子轩") << 0 << 4 << QStringLiteral("王子涵　");
}

void PickListTest::addAppendsTheTrimmedSelection()
{
    QFETCH(QString, pickList);
    QFETCH(QString, result);
    QFETCH(int, start);
    QFETCH(int, count);
    QFETCH(QString, expected);
    const TempSettingsFile file;
    file.writeLines({ u"[选中]", u"姓名=" + pickList.toStdU16String() });
    const auto form = openForm(file.path());
    form->RzMemo1->SetText(gbkOf(result));
    selectCharacters(form->RzMemo1, start, count);

    click(form->RzBitBtn8);

    QCOMPARE(form->RzMemo3->Text(), gbkOf(expected));
    QCOMPARE(stored(file.path(), settings::Setting::PickList), gbkOf(expected));
}

void PickListTest::selectAllAddsEveryName()
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"[五行]", u"属金=涵轩铭" });
    const auto form = openForm(file.path());
    click(form->RzBitBtn1);
    form->RzMemo1->setFocus();
    QTest::keyClick(form->RzMemo1, Qt::Key_A, Qt::ControlModifier);

    click(form->RzBitBtn8);

    QCOMPARE(form->RzMemo3->Text(), gbkOf(u"王子涵  王子轩  王子铭"));
}

void PickListTest::saveStoresTheEditedPickList()
{
    const TempSettingsFile file;
    file.writeLines({ u"[选中]", u"姓名=王子涵" });
    const auto form = openForm(file.path());
    QTextCursor end = form->RzMemo3->textCursor();
    end.movePosition(QTextCursor::End);
    form->RzMemo3->setTextCursor(end);
    commit(form->RzMemo3, QStringLiteral(" 李子轩"));
    QCOMPARE(stored(file.path(), settings::Setting::PickList), gbkOf(u"王子涵"));

    click(form->RzBitBtn9);

    QCOMPARE(stored(file.path(), settings::Setting::PickList), gbkOf(u"王子涵 李子轩"));
}

void PickListTest::restartShowsThePickList()
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"[五行]", u"属金=涵轩" });
    auto form = openForm(file.path());
    click(form->RzBitBtn1);
    selectCharacters(form->RzMemo1, 0, 3);
    click(form->RzBitBtn8);
    selectCharacters(form->RzMemo1, 5, 3);
    click(form->RzBitBtn8);
    click(form->RzBitBtn7);

    form = openForm(file.path());

    QCOMPARE(form->RzMemo3->Text(), gbkOf(u"王子涵 王子轩"));
}

void PickListTest::nameTableAddsNamesTheListDoesNotHold()
{
    const OneListedNameInTheTable opened;
    const auto &[file, form, table] = opened;
    QVERIFY(table);

    click(addToPickListButton(*table));

    // In the table's order, best first: 王子铭 62, 王子涵 54.
    const GbkText expected = gbkOf(u"王子轩 王子铭 王子涵");
    QCOMPARE(form->RzMemo3->Text(), expected);
    QCOMPARE(stored(file.path(), settings::Setting::PickList), expected);
    // Everything is listed now: nothing more to add, nothing written.
    click(addToPickListButton(*table));
    QCOMPARE(form->RzMemo3->Text(), expected);

    // The pick list's own table offers the same, and its names are all there.
    NameTableDialog *pickTable = openNameTableWithAllRows(form->RzMemo3);
    QVERIFY(pickTable && pickTable != table);
    click(addToPickListButton(*pickTable));
    QCOMPARE(stored(file.path(), settings::Setting::PickList), expected);
}

void PickListTest::spaceInTheNameTableAddsTheCurrentNameAndMarksIt()
{
    const OneListedNameInTheTable opened;
    const auto &[file, form, table] = opened;
    QVERIFY(table);
    auto *view = table->findChild<QTableView *>(QStringLiteral("NameTable"));
    const QAbstractItemModel &rows = *view->model();
    const auto rowOf = [&](const QString &name) {
        for (int row = 0; row < rows.rowCount(); ++row)
            if (rows.index(row, 0).data().toString() == name)
                return row;
        return -1;
    };
    const auto checked = [&](const QString &name) {
        return rows.index(rowOf(name), 0).data(Qt::CheckStateRole) == QVariant(Qt::Checked);
    };
    QVERIFY(checked(QStringLiteral("王子轩")));
    QVERIFY(!checked(QStringLiteral("王子铭")));

    table->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(table));
    view->setFocus();
    view->clearSelection();
    view->selectionModel()->setCurrentIndex(rows.index(rowOf(QStringLiteral("王子铭")), 0),
                                            QItemSelectionModel::NoUpdate);
    QTest::keyClick(view, Qt::Key_Space);

    QCOMPARE(form->RzMemo3->Text(), gbkOf(u"王子轩 王子铭"));
    QCOMPARE(stored(file.path(), settings::Setting::PickList), gbkOf(u"王子轩 王子铭"));
    QVERIFY(checked(QStringLiteral("王子铭")));
    QVERIFY(!checked(QStringLiteral("王子涵")));
}

VELQUOR_FORM_TEST_MAIN(PickListTest)
#include "PickListTest.moc"
