// SPDX-License-Identifier: MIT
#include "FormFixture.h"
#include "support/LayoutFaces.h"
#include "ui/FormTexts.h"
#include "ui/widgets/BlankWrapMemo.h"
#include "ui/widgets/TAAFadeText.h"
#include "ui/widgets/TRzLabel.h"

#include <QElapsedTimer>
#include <QFontInfo>
#include <QScreen>

using namespace form_test;

class StartUpTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void firstStartWithoutFile();
    void startsAndWritesPastALeftoverLock();
    void startFromStoredFile_data();
    void startFromStoredFile();
    void windowIsFixedCentredAndTitled();
    void controlsSitWhereTheLayoutPutsThem_data();
    void controlsSitWhereTheLayoutPutsThem();
    void tabVisitsTheControlsInLayoutOrder();
    void textsFontsAndColours();
    void exitButtonAnsweredDontSaveClosesWithoutWriting();
    void qtOwnTextsAreChinese();
    void restoringFromMinimisedRereadsNothing();
};

void StartUpTest::firstStartWithoutFile()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());

    QCOMPARE(form->RzEdit1->Text(), GbkText());
    QCOMPARE(form->RzEdit2->Text(), GbkText());
    QCOMPARE(form->RzSpinEdit1->IntValue(), 2);
    QCOMPARE(form->RzMemo3->Text(), GbkText());
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"无"));
    QCOMPARE(form->GroupBox2->title(), QStringLiteral("指定用字(1)"));
    QCOMPARE(form->RzRadioGroup1->ItemIndex(), 0);
    QCOMPARE(form->RzRadioGroup2->ItemIndex(), 0);
    QCOMPARE(form->RzRadioGroup3->ItemIndex(), -1);
    QCOMPARE(form->RzMemo4->Text(), GbkText());
    QCOMPARE(form->GroupBox1->title(), QStringLiteral("参考用字(0)"));
    QCOMPARE(form->RzMemo1->Text(), GbkText());
    QCOMPARE(form->GroupBox3->title(), QStringLiteral("组合结果(0)"));
    QCOMPARE(form->GroupBox4->title(), QStringLiteral("挑选列表"));
    for (const TRzMemo *memo : { form->RzMemo1, form->RzMemo2, form->RzMemo3, form->RzMemo4 })
        QCOMPARE(memo->FontSize(), 12);
    QVERIFY2(!file.exists(), "start-up only reads");
}

// A write killed in an earlier run can leave its lock file behind: the next start reads past
// it, and the next write takes it over instead of waiting for it to time out.
void StartUpTest::startsAndWritesPastALeftoverLock()
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"[五行]", u"属金=鑫" });
    const QString lockPath = file.path() + QStringLiteral(".lock");
    // Empty, as a kill before the lock names its owner leaves it: the slowest to take over.
    QVERIFY(QFile(lockPath).open(QIODevice::WriteOnly));
    QElapsedTimer waited;
    waited.start();

    const auto form = openForm(file.path());
    QCOMPARE(form->RzEdit1->Text(), gbkOf(u"王"));
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"鑫"));
    commit(form->RzMemo2, QStringLiteral("锦"));
    click(form->RzBitBtn4); // a refused write would show an error box and end the test

    QVERIFY(waited.elapsed() < SettingsStore::lockTimeoutMs);
    QCOMPARE(stored(file.path(), settings::Setting::MetalList), gbkOf(u"锦鑫"));
    QVERIFY(!QFile::exists(lockPath));
}

void StartUpTest::startFromStoredFile_data()
{
    QTest::addColumn<QString>("storedSpaces");
    QTest::addColumn<int>("shownSpaces");

    QTest::newRow("hexadecimal") << QStringLiteral("0x10") << 16;
    QTest::newRow("above the range") << QStringLiteral("500") << 100;
    QTest::newRow("below the range") << QStringLiteral("-3") << 0;
    QTest::newRow("not a number") << QStringLiteral("abc") << 2;
    QTest::newRow("empty") << QString() << 2;
}

void StartUpTest::startFromStoredFile()
{
    QFETCH(QString, storedSpaces);
    QFETCH(int, shownSpaces);
    const TempSettingsFile file;
    // As the Windows profile functions write it: code page 936, CR LF, no blanks around "=".
    const std::u16string spacesLine = u"空格=" + storedSpaces.toStdU16String();
    file.writeLines({ u"[查询]", u"姓氏=欧阳", u"指字=子", spacesLine, u"[五行]", u"属金=鑫锦铭",
                      u"属木=林", u"[选中]", u"姓名=欧阳子鑫 欧阳子锦" });
    const std::string before = file.read();

    const auto form = openForm(file.path());

    QCOMPARE(form->RzEdit1->Text(), gbkOf(u"欧阳"));
    QCOMPARE(form->RzEdit2->Text(), gbkOf(u"子"));
    QCOMPARE(form->RzSpinEdit1->IntValue(), shownSpaces);
    QCOMPARE(form->RzMemo3->Text(), gbkOf(u"欧阳子鑫 欧阳子锦"));
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"鑫锦铭"));
    QCOMPARE(form->GroupBox2->title(), QStringLiteral("指定用字(3)"));
    QCOMPARE(form->RzMemo4->Text(), GbkText());
    QCOMPARE(file.read(), before);
}

void StartUpTest::windowIsFixedCentredAndTitled()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());

    QCOMPARE(form->size(), QSize(1243, 806));
    QCOMPARE(form->minimumSize(), QSize(1243, 806));
    QCOMPARE(form->maximumSize(), QSize(1243, 806));
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(form->windowFlags() & Qt::WindowSystemMenuHint);
    QCOMPARE(form->windowTitle(), QStringLiteral("Velquor辅助起名软件V1.0"));
    QCOMPARE(QApplication::applicationDisplayName(), QStringLiteral("Velquor辅助起名软件V1.0"));

    const QPoint screenCentre = QGuiApplication::primaryScreen()->availableGeometry().center();
    QVERIFY2((form->frameGeometry().center() - screenCentre).manhattanLength() <= 2,
             qPrintable(QStringLiteral("window centre %1,%2")
                            .arg(form->frameGeometry().center().x())
                            .arg(form->frameGeometry().center().y())));
}

void StartUpTest::controlsSitWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("parent");
    QTest::addColumn<QRect>("geometry");

    const auto row = [](const char *name, const char *parent, QRect geometry) {
        QTest::newRow(name) << QString::fromLatin1(parent) << geometry;
    };
    row("GroupBox1", "Form1", { 8, 4, 1225, 126 });
    row("RzMemo4", "GroupBox1", { 8, 16, 1116, 105 });
    row("RzBitBtn3", "GroupBox1", { 1181, 10, 37, 111 });
    row("RzRadioGroup3", "GroupBox1", { 1129, 6, 49, 116 });
    row("GroupBox2", "Form1", { 8, 132, 1225, 161 });
    row("RzLabel3", "GroupBox2", { 16, 26, 48, 12 });
    row("RzLabel2", "GroupBox2", { 137, 26, 48, 12 });
    row("AAFadeText1", "GroupBox2", { 921, 10, 296, 34 });
    row("RzEdit1", "GroupBox2", { 64, 21, 57, 20 });
    row("RzEdit2", "GroupBox2", { 185, 21, 57, 20 });
    row("RzRadioGroup1", "GroupBox2", { 264, 10, 225, 33 });
    row("RzBitBtn1", "GroupBox2", { 504, 15, 128, 28 });
    row("RzBitBtn4", "GroupBox2", { 1181, 45, 37, 111 });
    row("RzRadioGroup2", "GroupBox2", { 1129, 40, 49, 116 });
    row("RzMemo2", "GroupBox2", { 8, 50, 1115, 105 });
    row("GroupBox3", "Form1", { 8, 295, 1121, 450 });
    row("RzLabel4", "GroupBox3", { 12, 427, 60, 12 });
    row("RzMemo1", "GroupBox3", { 8, 15, 1097, 400 });
    row("RzBitBtn8", "GroupBox3", { 1018, 419, 87, 25 });
    row("RzBitBtn2", "GroupBox3", { 287, 419, 75, 25 });
    row("RzSpinEdit1", "GroupBox3", { 68, 422, 47, 20 });
    row("RzBitBtn6", "GroupBox3", { 125, 419, 75, 25 });
    row("RzBitBtn5", "GroupBox3", { 206, 419, 75, 25 });
    row("GroupBox4", "Form1", { 1137, 296, 96, 449 });
    row("RzMemo3", "GroupBox4", { 10, 15, 72, 398 });
    row("RzBitBtn9", "GroupBox4", { 10, 417, 75, 25 });
    row("RzBitBtn7", "Form1", { 1147, 753, 88, 40 });
    // The two start-up texts fit their text: only their place is given.
    row("RzLabel5", "Form1", { 12, 752, 0, 0 });
    row("RzLabel1", "Form1", { 12, 785, 0, 0 });
}

void StartUpTest::controlsSitWhereTheLayoutPutsThem()
{
    QFETCH(QString, parent);
    QFETCH(QRect, geometry);
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    const QString name = QString::fromLatin1(QTest::currentDataTag());

    const QList<QWidget *> found = form->findChildren<QWidget *>(name);
    QCOMPARE(found.size(), 1);
    const QWidget *control = found.front();
    QCOMPARE(control->parentWidget()->objectName(), parent);
    QCOMPARE(control->pos(), geometry.topLeft());
    if (!geometry.size().isNull())
        QCOMPARE(control->size(), geometry.size());
    QVERIFY(control->isVisible());

    // Each field holds the control of its own name.
    const std::pair<QString, const QWidget *> fields[] = {
        { QStringLiteral("GroupBox1"), form->GroupBox1 },
        { QStringLiteral("RzMemo4"), form->RzMemo4 },
        { QStringLiteral("RzBitBtn3"), form->RzBitBtn3 },
        { QStringLiteral("RzRadioGroup3"), form->RzRadioGroup3 },
        { QStringLiteral("GroupBox2"), form->GroupBox2 },
        { QStringLiteral("RzLabel3"), form->RzLabel3 },
        { QStringLiteral("RzLabel2"), form->RzLabel2 },
        { QStringLiteral("AAFadeText1"), form->AAFadeText1 },
        { QStringLiteral("RzEdit1"), form->RzEdit1 },
        { QStringLiteral("RzEdit2"), form->RzEdit2 },
        { QStringLiteral("RzRadioGroup1"), form->RzRadioGroup1 },
        { QStringLiteral("RzBitBtn1"), form->RzBitBtn1 },
        { QStringLiteral("RzBitBtn4"), form->RzBitBtn4 },
        { QStringLiteral("RzRadioGroup2"), form->RzRadioGroup2 },
        { QStringLiteral("RzMemo2"), form->RzMemo2 },
        { QStringLiteral("GroupBox3"), form->GroupBox3 },
        { QStringLiteral("RzLabel4"), form->RzLabel4 },
        { QStringLiteral("RzMemo1"), form->RzMemo1 },
        { QStringLiteral("RzBitBtn8"), form->RzBitBtn8 },
        { QStringLiteral("RzBitBtn2"), form->RzBitBtn2 },
        { QStringLiteral("RzSpinEdit1"), form->RzSpinEdit1 },
        { QStringLiteral("RzBitBtn6"), form->RzBitBtn6 },
        { QStringLiteral("RzBitBtn5"), form->RzBitBtn5 },
        { QStringLiteral("GroupBox4"), form->GroupBox4 },
        { QStringLiteral("RzMemo3"), form->RzMemo3 },
        { QStringLiteral("RzBitBtn9"), form->RzBitBtn9 },
        { QStringLiteral("RzBitBtn7"), form->RzBitBtn7 },
        { QStringLiteral("RzLabel5"), form->RzLabel5 },
        { QStringLiteral("RzLabel1"), form->RzLabel1 },
    };
    const auto field = std::find_if(std::begin(fields), std::end(fields),
                                    [&](const auto &entry) { return entry.first == name; });
    QVERIFY(field != std::end(fields));
    QCOMPARE(field->second, control);
}

void StartUpTest::tabVisitsTheControlsInLayoutOrder()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());
    form->RzRadioGroup3->SetItemIndex(0); // a choice group without a choice is skipped by Tab
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->RzBitBtn7->setFocus();

    // A choice group counts as one stop, named by the group.
    const auto stopName = []() {
        const QWidget *focused = QApplication::focusWidget();
        const auto *button = qobject_cast<const QRadioButton *>(focused);
        return button ? button->parentWidget()->objectName() : focused->objectName();
    };
    QStringList visited { stopName() };
    for (int i = 0; i < 19; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited.append(stopName());
    }
    const QStringList expected =
        QStringLiteral("RzBitBtn7 RzMemo4 RzBitBtn3 RzRadioGroup3 RzEdit1 RzEdit2 "
                       "RzRadioGroup1 RzBitBtn1 RzBitBtn4 RzRadioGroup2 RzMemo2 "
                       "RzMemo1 RzBitBtn8 RzBitBtn2 RzSpinEdit1 RzBitBtn6 RzBitBtn5 "
                       "RzMemo3 RzBitBtn9 RzBitBtn7")
            .split(QLatin1Char(' '));
    QCOMPARE(visited, expected);
}

void StartUpTest::textsFontsAndColours()
{
    const TempSettingsFile file;
    const auto form = openForm(file.path());

    QCOMPARE(form->RzLabel5->text(),
             QStringLiteral(
                 u"使用说明：在使用前，你要先清楚孩子生辰八字五行的情况，确定了要用那些五行属"
                 u"性的字来起名，再通过本程序帮助你进行任意组合来选择满意的名字。列表默认五行"
                 u"用字不保证完全准确仅供参考，\n\r          用户在使用前请认真核实和整理筛选，保存"
                 u"时不要有空格和回车。（五行用字都可以在列表中修改，先进行用字整理和筛选，删除"
                 u"不用的字后再点击保存。）"));
    const QString statement = form->RzLabel1->text();
    QVERIFY(statement.startsWith(QStringLiteral("声    明：")));
    QVERIFY(statement.contains(QStringLiteral("。     版本：V1.0")));
    QVERIFY(statement.endsWith(QStringLiteral("V1.0  说明与问题反馈：见软件附带的 README.md")));
    for (const TRzLabel *label : { form->RzLabel5, form->RzLabel1 })
        QVERIFY(label->width() >= label->sizeHint().width());

    const QStringList banner = form->AAFadeText1->Lines();
    QCOMPARE(banner.size(), 3);
    QCOMPARE(banner.at(0), QStringLiteral("<Center>『Velquor』  助你称心！"));
    QCOMPARE(banner.at(1), QString());
    QVERIFY(banner.at(2).contains(QStringLiteral("Velquor")));
    QVERIFY(banner.at(2).endsWith(QStringLiteral("说明与反馈：见 README.md")));
    QVERIFY(!statement.contains(u'@') && !banner.at(2).contains(u'@')); // no invented contact
    QCOMPARE(form->AAFadeText1->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    QCOMPARE(form->AAFadeText1->font().pixelSize(), 14);
    QCOMPARE(faceOf(form->AAFadeText1->font()), expectedFace(QStringLiteral("黑体")));

    QCOMPARE(faceOf(form->font()), expectedFace(QStringLiteral("宋体")));
    QCOMPARE(form->font().pixelSize(), 12);
    QCOMPARE(faceOf(form->RzLabel3->font()), expectedFace(QStringLiteral("宋体")));

    const std::pair<TRzMemo *, QColor> listBoxes[] = {
        { form->RzMemo1, QColor(183, 237, 154) },
        { form->RzMemo2, QColor(241, 216, 199) },
        { form->RzMemo4, QColor(167, 207, 231) },
    };
    for (const auto &[memo, colour] : listBoxes) {
        QCOMPARE(memo->palette().color(QPalette::Base), colour);
        QCOMPARE(faceOf(memo->font()), expectedFace(QStringLiteral("MS Sans Serif")));
        QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    QCOMPARE(form->RzMemo3->palette().color(QPalette::Base),
             QApplication::palette().color(QPalette::Base));
    QCOMPARE(faceOf(form->RzMemo3->font()), expectedFace(QStringLiteral("宋体")));
    QCOMPARE(form->RzMemo3->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The result box wraps only at blanks, so no name is split across lines.
    QVERIFY(qobject_cast<const BlankWrapMemo *>(form->RzMemo1));

    QCOMPARE(form->RzBitBtn7->text(), QStringLiteral("退出系统"));
    QCOMPARE(form->RzBitBtn1->text(), QStringLiteral("起名组合"));
    QCOMPARE(form->RzBitBtn8->text(), QStringLiteral("选中到列表"));
    QCOMPARE(form->RzRadioGroup1->findChildren<QRadioButton *>().at(1)->text(),
             QStringLiteral("作为第二个字"));
    QCOMPARE(form->RzRadioGroup3->findChildren<QRadioButton *>().at(4)->text(),
             QStringLiteral("土"));
}

void StartUpTest::exitButtonAnsweredDontSaveClosesWithoutWriting()
{
    const TempSettingsFile file;
    file.writeLines({ u"[五行]", u"属金=金" });
    const std::string before = file.read();
    const auto form = openForm(file.path());
    commit(form->RzMemo2, QStringLiteral("鑫"));
    commit(form->RzEdit1, QStringLiteral("王"));

    const SaveQuestionAnswerer answerer({ SaveAnswer::Discard });
    click(form->RzBitBtn7);

    QCOMPARE(answerer.questions().size(), 1);
    QVERIFY(!form->isVisible());
    QCOMPARE(file.read(), before);
}

void StartUpTest::restoringFromMinimisedRereadsNothing()
{
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"[五行]", u"属金=金", u"[选中]", u"姓名=王子涵" });
    const auto form = openForm(file.path());
    commit(form->RzMemo2, QStringLiteral("鑫"));
    commit(form->RzEdit2, QStringLiteral("子"));
    file.writeLines({ u"[查询]", u"姓氏=李", u"[五行]", u"属金=林", u"[选中]", u"姓名=李子衿" });

    form->showMinimized();
    QVERIFY(QTest::qWaitFor([&] { return form->isMinimized(); }));
    form->showNormal();
    QVERIFY(QTest::qWaitFor([&] { return !form->isMinimized() && form->isVisible(); }));

    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"鑫金"));
    QCOMPARE(form->RzEdit2->Text(), gbkOf(u"子"));
    QCOMPARE(form->RzEdit1->Text(), gbkOf(u"王"));
    QCOMPARE(form->RzMemo3->Text(), gbkOf(u"王子涵"));
}

void StartUpTest::qtOwnTextsAreChinese()
{
    // Context menus, file dialogs and standard buttons, from Debian's translations.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("取消"));
    QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "Select All"),
             QStringLiteral("全选"));
    QCOMPARE(QCoreApplication::translate("QFileDialog", "Save As"), QStringLiteral("另存为"));
}

VELQUOR_FORM_TEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
