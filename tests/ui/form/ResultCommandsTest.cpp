// SPDX-License-Identifier: MIT
#include "FormFixture.h"

using namespace form_test;

class ResultCommandsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void combineShowsStoresAndCounts_data();
    void combineShowsStoresAndCounts();
    void combineTwiceReplacesTheResult();
    void emptyListKeepsThePreviousResult();
    void clearKeepsTheCaption();
    void fontButtonsMoveTheThreeListBoxesTogether();
    void whatCodePage936CannotHoldNeverReachesTheFile();
    void nameAnalysisShowsAllOrTheSelectedNames();
};

void ResultCommandsTest::combineShowsStoresAndCounts_data()
{
    QTest::addColumn<QString>("surname");
    QTest::addColumn<QString>("fixed");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("spaces");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("caption");

    const QString wang = QStringLiteral("王");
    const QString zi = QStringLiteral("子");
    const QString hanXuan = QStringLiteral("涵轩");
    QTest::newRow("fixed first") << wang << zi << hanXuan << 0 << 2
                                 << QStringLiteral("王子涵  王子轩")
                                 << QStringLiteral("组合结果(2)");
    QTest::newRow("fixed second") << wang << zi << hanXuan << 1 << 2
                                  << QStringLiteral("王涵子  王轩子")
                                  << QStringLiteral("组合结果(2)");
    QTest::newRow("spaces 0") << wang << zi << hanXuan << 0 << 0 << QStringLiteral("王子涵王子轩")
                              << QStringLiteral("组合结果(2)");
    QTest::newRow("spaces 100") << wang << zi << hanXuan << 0 << 100
                                << QStringLiteral("王子涵") + QString(100, u' ')
            + QStringLiteral("王子轩")
                                << QStringLiteral("组合结果(2)");
    QTest::newRow("two-character surname, no fixed")
        << QStringLiteral("欧阳") << QString() << QStringLiteral("锦铭鑫") << 1 << 1
        << QStringLiteral("欧阳锦 欧阳铭 欧阳鑫") << QStringLiteral("组合结果(3)");
    QTest::newRow("never saved list") << wang << zi << QStringLiteral("无") << 0 << 2
                                      << QStringLiteral("王子无") << QStringLiteral("组合结果(1)");
}

void ResultCommandsTest::combineShowsStoresAndCounts()
{
    QFETCH(QString, surname);
    QFETCH(QString, fixed);
    QFETCH(QString, list);
    QFETCH(int, position);
    QFETCH(int, spaces);
    QFETCH(QString, names);
    QFETCH(QString, caption);
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    commit(form->RzEdit1, surname);
    commit(form->RzEdit2, fixed);
    form->RzMemo2->Clear();
    commit(form->RzMemo2, list); // shown, not saved: combine takes what is on screen
    choose(form->RzRadioGroup1, position);
    form->RzSpinEdit1->SetIntValue(spaces);

    click(form->RzBitBtn1);

    QCOMPARE(form->RzMemo1->Text(), gbk::fromUtf16(names.toStdU16String()));
    QCOMPARE(form->GroupBox3->title(), caption);
    QCOMPARE(stored(file.path(), settings::Setting::Surname),
             gbk::fromUtf16(surname.toStdU16String()));
    QCOMPARE(stored(file.path(), settings::Setting::FixedCharacter),
             gbk::fromUtf16(fixed.toStdU16String()));
    QCOMPARE(stored(file.path(), settings::Setting::Spaces), GbkText(std::to_string(spaces)));
    QCOMPARE(stored(file.path(), settings::elementList(Element::Metal)), std::nullopt);
}

void ResultCommandsTest::combineTwiceReplacesTheResult()
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"[五行]", u"属金=涵轩" });
    const auto form = openForm(file.path());

    click(form->RzBitBtn1);
    click(form->RzBitBtn1);

    QCOMPARE(form->RzMemo1->Text(), gbkOf(u"王子涵  王子轩"));
}

void ResultCommandsTest::emptyListKeepsThePreviousResult()
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"[五行]", u"属金=涵轩" });
    const auto form = openForm(file.path());
    click(form->RzBitBtn1);
    form->RzMemo2->Clear();
    form->RzEdit1->SetText(gbkOf(u"李"));

    click(form->RzBitBtn1);

    QCOMPARE(form->RzMemo1->Text(), gbkOf(u"王子涵  王子轩"));
    QCOMPARE(form->GroupBox3->title(), QStringLiteral("组合结果(0)"));
    QCOMPARE(stored(file.path(), settings::Setting::Surname), gbkOf(u"李"));
}

void ResultCommandsTest::clearKeepsTheCaption()
{
    const TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=鑫锦铭钧铎锐钰锋" });
    const auto form = openForm(file.path());
    click(form->RzBitBtn1);

    click(form->RzBitBtn2);

    QCOMPARE(form->RzMemo1->Text(), GbkText());
    QCOMPARE(form->GroupBox3->title(), QStringLiteral("组合结果(8)"));
}

void ResultCommandsTest::fontButtonsMoveTheThreeListBoxesTogether()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    const auto sizes = [&form]() {
        return QList<int> { form->RzMemo1->FontSize(), form->RzMemo2->FontSize(),
                            form->RzMemo4->FontSize(), form->RzMemo3->FontSize() };
    };

    // Smaller works twice from the start size, then stops at 10 points.
    const QList<QList<int>> afterSmaller = { { 11, 11, 11, 12 },
                                             { 10, 10, 10, 12 },
                                             { 10, 10, 10, 12 } };
    for (const QList<int> &expected : afterSmaller) {
        click(form->RzBitBtn6);
        QCOMPARE(sizes(), expected);
    }
    // Larger has no limit; the pick list keeps its size throughout.
    for (int i = 0; i < 20; ++i)
        click(form->RzBitBtn5);
    QCOMPARE(sizes(), (QList<int> { 30, 30, 30, 12 }));
}

void ResultCommandsTest::whatCodePage936CannotHoldNeverReachesTheFile()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    commit(form->RzEdit1, QStringLiteral("王𠮷"));
    commit(form->RzEdit2, QStringLiteral("子😀"));
    form->RzMemo2->Clear();
    commit(form->RzMemo2, QStringLiteral("涵䶮轩"));

    click(form->RzBitBtn1);

    QCOMPARE(form->RzEdit1->text(), QStringLiteral("王"));
    QCOMPARE(form->RzMemo1->Text(), gbkOf(u"王子涵  王子轩"));
    QCOMPARE(form->GroupBox3->title(), QStringLiteral("组合结果(2)"));
    QCOMPARE(stored(file.path(), settings::Setting::Surname), gbkOf(u"王"));
    QCOMPARE(stored(file.path(), settings::Setting::FixedCharacter), gbkOf(u"子"));
    QVERIFY(file.read().find('?') == std::string::npos);
}

// 名字分析 (its button and Ctrl+T): the table of every name in the result box, or of the names
// selected.
void ResultCommandsTest::nameAnalysisShowsAllOrTheSelectedNames()
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"空格=1", u"[五行]", u"属金=涵轩锦" });
    const auto form = openForm(file.path());
    click(form->RzBitBtn1);
    QCOMPARE(form->RzMemo1->Text(), gbkOf(u"王子涵 王子轩 王子锦"));
    const auto shownNames = [&] {
        const auto dialogs = form->findChildren<NameTableDialog *>();
        if (dialogs.isEmpty())
            return QStringList();
        const QAbstractItemModel *rows =
            dialogs.last()->findChild<QTableView *>(QStringLiteral("NameTable"))->model();
        QStringList names;
        for (int row = 0; row < rows->rowCount(); ++row)
            names << rows->index(row, 0).data().toString();
        delete dialogs.last();
        return names;
    };
    auto *button = field<QAbstractButton>(*form, "NameAnalysis");
    QVERIFY(button && button->isVisible());
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);

    click(button);
    // Best first: 王子轩 68, 王子锦 62, 王子涵 54.
    QCOMPARE(shownNames(),
             QStringList(
                 { QStringLiteral("王子轩"), QStringLiteral("王子锦"), QStringLiteral("王子涵") }));

    QTextCursor selection = form->RzMemo1->textCursor();
    selection.setPosition(4);
    selection.setPosition(11, QTextCursor::KeepAnchor);
    form->RzMemo1->setTextCursor(selection);
    QCOMPARE(form->RzMemo1->VisibleSelectedText(), QStringLiteral("王子轩 王子锦"));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(shownNames(), QStringList({ QStringLiteral("王子轩"), QStringLiteral("王子锦") }));
}

VELQUOR_FORM_TEST_MAIN(ResultCommandsTest)
#include "ResultCommandsTest.moc"
