// SPDX-License-Identifier: MIT
#include "FormFixture.h"

#include <QMessageBox>
#include <QScrollBar>
#include <QTimer>

using namespace form_test;

namespace {

const QString programTitle = QStringLiteral("Velquor辅助起名软件V1.0");

void writeStartingFile(const TempSettingsFile &file)
{
    file.writeLines(
        { u"[五行]", u"属金=鑫", u"属木=林", u"属火=炎", u"属土=坤", u"[选中]", u"姓名=王子涵" });
}

} // namespace

class UnsavedEditsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void switchAsksAboutEdits_data();
    void switchAsksAboutEdits();
    void nothingEditedNothingAsked();
    void exitAsksOnceForEveryEditedBox_data();
    void exitAsksOnceForEveryEditedBox();
    void exitButtonAsksToo();
    void pickListShowsTheNamesJustAdded();
    void realQuestionBoxTakesEscAndEnter();
};

void UnsavedEditsTest::switchAsksAboutEdits_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<SaveAnswer>("answer");
    const std::pair<const char *, int> panels[] = { { "candidate", TForm1::CandidatePanel },
                                                    { "reference", TForm1::ReferencePanel } };
    for (const auto &[name, panel] : panels) {
        QTest::addRow("%s, save", name) << panel << SaveAnswer::Save;
        QTest::addRow("%s, don't save", name) << panel << SaveAnswer::Discard;
        QTest::addRow("%s, cancel", name) << panel << SaveAnswer::Cancel;
    }
}

void UnsavedEditsTest::switchAsksAboutEdits()
{
    QFETCH(int, panel);
    QFETCH(SaveAnswer, answer);
    const TempSettingsFile file;
    writeStartingFile(file);
    const auto form = openForm(file.path());
    TRzRadioGroup *choice = elementPanel(*form, panel).elementChoice();
    TRzMemo *memo = elementPanel(*form, panel).listBox();
    choose(choice, Element::Fire); // the candidate panel asks nothing: metal is unedited
    commit(memo, QStringLiteral("烨"));
    const std::string before = file.read();

    SaveQuestionAnswerer answerer({ answer });
    choose(choice, Element::Earth);

    QCOMPARE(answerer.questions().size(), 1);
    QCOMPARE(answerer.questions().front().title, programTitle);
    QCOMPARE(answerer.questions().front().text, QStringLiteral("属火用字已修改，是否保存？"));
    switch (answer) {
    case SaveAnswer::Save:
        QCOMPARE(stored(file.path(), settings::elementList(Element::Fire)), gbkOf(u"烨炎"));
        QCOMPARE(choice->ItemIndex(), int(Element::Earth));
        QCOMPARE(memo->Text(), gbkOf(u"坤"));
        break;
    case SaveAnswer::Discard:
        QCOMPARE(file.read(), before);
        QCOMPARE(choice->ItemIndex(), int(Element::Earth));
        QCOMPARE(memo->Text(), gbkOf(u"坤"));
        break;
    case SaveAnswer::Cancel:
        QCOMPARE(file.read(), before);
        QCOMPARE(choice->ItemIndex(), int(Element::Fire));
        QCOMPARE(memo->Text(), gbkOf(u"烨炎"));
        QVERIFY(choice->findChildren<QRadioButton *>().at(int(Element::Fire))->isChecked());
        break;
    }
}

void UnsavedEditsTest::nothingEditedNothingAsked()
{
    const TempSettingsFile file;
    writeStartingFile(file);
    const auto form = openForm(file.path());

    // Typed, then saved; typed into a panel with no element; typed and taken back.
    choose(form->RzRadioGroup3, Element::Wood);
    commit(form->RzMemo4, QStringLiteral("森"));
    click(form->RzBitBtn3);
    choose(form->RzRadioGroup3, Element::Water);
    commit(form->RzMemo3, QStringLiteral("李"));
    click(form->RzBitBtn9);
    commit(form->RzMemo2, QStringLiteral("锦"));
    QTest::keyClick(form->RzMemo2, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"鑫"));
    choose(form->RzRadioGroup2, Element::Wood);
    form->RzRadioGroup3->SetItemIndex(-1);
    commit(form->RzMemo4, QStringLiteral("水"));

    QVERIFY(form->close()); // any question here fails the test
    QCOMPARE(stored(file.path(), settings::elementList(Element::Wood)), gbkOf(u"森林"));
}

void UnsavedEditsTest::exitAsksOnceForEveryEditedBox_data()
{
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<bool>("editPanels");
    QTest::addColumn<QString>("question");

    const QString all =
        QStringLiteral("以下内容已修改，是否保存？\n指定用字（属金）\n参考用字（属木）\n挑选列表");
    const QString pickOnly = QStringLiteral("以下内容已修改，是否保存？\n挑选列表");
    QTest::newRow("all three, save") << SaveAnswer::Save << true << all;
    QTest::newRow("all three, don't save") << SaveAnswer::Discard << true << all;
    QTest::newRow("all three, cancel") << SaveAnswer::Cancel << true << all;
    QTest::newRow("pick list only, save") << SaveAnswer::Save << false << pickOnly;
}

void UnsavedEditsTest::exitAsksOnceForEveryEditedBox()
{
    QFETCH(SaveAnswer, answer);
    QFETCH(bool, editPanels);
    QFETCH(QString, question);
    const TempSettingsFile file;
    writeStartingFile(file);
    const auto form = openForm(file.path());
    choose(form->RzRadioGroup3, Element::Wood);
    if (editPanels) {
        commit(form->RzMemo2, QStringLiteral("锦"));
        commit(form->RzMemo4, QStringLiteral("森"));
    }
    commit(form->RzMemo3, QStringLiteral("李子衿 "));
    const std::string before = file.read();

    SaveQuestionAnswerer answerer({ answer });
    const bool closed = form->close();

    QCOMPARE(answerer.questions().size(), 1);
    QCOMPARE(answerer.questions().front().title, programTitle);
    QCOMPARE(answerer.questions().front().text, question);
    QCOMPARE(closed, answer != SaveAnswer::Cancel);
    QCOMPARE(form->isVisible(), !closed);
    if (answer != SaveAnswer::Save) {
        QCOMPARE(file.read(), before);
        return;
    }
    QCOMPARE(stored(file.path(), settings::Setting::PickList), gbkOf(u"李子衿 王子涵"));
    QCOMPARE(stored(file.path(), settings::elementList(Element::Metal)),
             gbkOf(editPanels ? u"锦鑫" : u"鑫"));
    QCOMPARE(stored(file.path(), settings::elementList(Element::Wood)),
             gbkOf(editPanels ? u"森林" : u"林"));
}

void UnsavedEditsTest::exitButtonAsksToo()
{
    const TempSettingsFile file;
    writeStartingFile(file);
    const auto form = openForm(file.path());
    commit(form->RzMemo2, QStringLiteral("锦"));

    {
        SaveQuestionAnswerer answerer({ SaveAnswer::Cancel });
        click(form->RzBitBtn7);
        QCOMPARE(answerer.questions().size(), 1);
        QCOMPARE(answerer.questions().front().text,
                 QStringLiteral("以下内容已修改，是否保存？\n指定用字（属金）"));
        QVERIFY(form->isVisible());
    }
    SaveQuestionAnswerer answerer({ SaveAnswer::Save });
    click(form->RzBitBtn7);
    QVERIFY(!form->isVisible());
    QCOMPARE(stored(file.path(), settings::elementList(Element::Metal)), gbkOf(u"锦鑫"));
}

void UnsavedEditsTest::pickListShowsTheNamesJustAdded()
{
    const TempSettingsFile file;
    QString names;
    for (int i = 0; i < 200; ++i)
        names += QStringLiteral("王子涵 ");
    file.writeLines({ u"[查询]", u"姓氏=李", u"指字=子", u"[五行]", u"属金=衿", u"[选中]",
                      u"姓名=" + names.trimmed().toStdU16String() });
    const auto form = openForm(file.path());
    const QScrollBar *scroll = form->RzMemo3->verticalScrollBar();
    QCOMPARE(scroll->value(), 0);

    click(form->RzBitBtn1);
    form->RzMemo1->selectAll();
    click(form->RzBitBtn8);

    QVERIFY(scroll->maximum() > 0);
    QCOMPARE(scroll->value(), scroll->maximum());
    QVERIFY(form->RzMemo3->Text().view().ends_with(gbkOf(u"王子涵 李子衿").view()));
    const QRect shown = form->RzMemo3->viewport()->rect();
    QVERIFY(shown.contains(form->RzMemo3->cursorRect()));
}

void UnsavedEditsTest::realQuestionBoxTakesEscAndEnter()
{
    const TempSettingsFile file;
    writeStartingFile(file);
    const auto form = openForm(file.path());
    commit(form->RzMemo2, QStringLiteral("锦"));

    // Answers the box on screen with a key, noting what it showed.
    struct Seen {
        QString title;
        QStringList buttons;
        QString defaultButton;
    } seen;
    Qt::Key key = Qt::Key_Escape;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen = { box->windowTitle(), {}, box->defaultButton()->text() };
        for (const QAbstractButton *button : box->buttons())
            seen.buttons << button->text();
        QTest::keyClick(box, key);
    });
    answer.start(10);
    setSaveQuestionHook({}); // the real box

    choose(form->RzRadioGroup2, Element::Wood); // Esc: 取消
    QCOMPARE(form->RzRadioGroup2->ItemIndex(), int(Element::Metal));
    QCOMPARE(seen.title, programTitle);
    seen.buttons.sort();
    QCOMPARE(
        seen.buttons,
        QStringList({ QStringLiteral("不保存"), QStringLiteral("保存"), QStringLiteral("取消") }));
    QCOMPARE(seen.defaultButton, QStringLiteral("保存"));

    key = Qt::Key_Return; // the default button: 保存
    choose(form->RzRadioGroup2, Element::Wood);
    failOnSaveQuestion();
    QCOMPARE(form->RzRadioGroup2->ItemIndex(), int(Element::Wood));
    QCOMPARE(stored(file.path(), settings::Setting::MetalList), gbkOf(u"锦鑫"));
}

VELQUOR_FORM_TEST_MAIN(UnsavedEditsTest)
#include "UnsavedEditsTest.moc"
