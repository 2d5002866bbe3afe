// SPDX-License-Identifier: MIT
#include "settings/RefusedWrite.h"

#include "FormFixture.h"
#include "support/FileDialogAnswer.h"
#include "ui/bazi/BaziDialog.h"
#include "ui/nametable/NameFilterBar.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/Guarded.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <csignal>
#include <iterator>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace form_test;

namespace {

constexpr QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner
    | QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther
    | QFileDevice::ExeOther;
constexpr QFileDevice::Permissions writable = readOnly | QFileDevice::WriteOwner;

// Makes the file, or its folder, read-only while it lives.
class RefusedWrites {
public:
    RefusedWrites(const TempSettingsFile &file, bool folder)
        : m_target(folder ? file.dirPath() : file.path())
    {
        QFile::setPermissions(m_target, readOnly);
    }
    ~RefusedWrites() { QFile::setPermissions(m_target, writable); }
    RefusedWrites(const RefusedWrites &) = delete;
    RefusedWrites &operator=(const RefusedWrites &) = delete;

private:
    QString m_target;
};

// Limits the size of the files this process writes, as a quota does, while it lives; a write
// past the limit then fails instead of ending the process.
class FileSizeLimit {
public:
    explicit FileSizeLimit(std::size_t bytes)
        : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit limit = m_before;
        limit.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    void (*m_handler)(int);
    rlimit m_before {};
};

QAbstractButton *pairOption(const TForm1 &form, const char *name)
{
    return form.findChild<QAbstractButton *>(QLatin1String(name));
}

GbkText checkedText(const TForm1 &form, const char *name)
{
    return GbkText(pairOption(form, name)->isChecked() ? "1" : "0");
}

// A command that writes, set up so that its write would change the file, and what it shows
// on screen whether or not the write goes through.
struct WritingCommand {
    const char *name;
    QAbstractButton *(*button)(const TForm1 &);
    void (*prepare)(TForm1 &);
    GbkText (*screen)(const TForm1 &);
    const char16_t *shown;
};

const WritingCommand writingCommands[] = {
    { "combine", [](const TForm1 &form) -> QAbstractButton * { return form.RzBitBtn1; },
      [](TForm1 &form) { form.RzEdit1->SetText(gbkOf(u"李")); },
      [](const TForm1 &form) { return form.RzMemo1->Text() + ui::toGbk(form.GroupBox3->title()); },
      u"李子涵 李子轩组合结果(2)" },
    { "两字组合",
      [](const TForm1 &form) {
          return form.findChild<QAbstractButton *>(QStringLiteral("CombinePairs"));
      },
      [](TForm1 &form) { form.RzEdit1->SetText(gbkOf(u"李")); },
      [](const TForm1 &form) { return form.RzMemo1->Text() + ui::toGbk(form.GroupBox3->title()); },
      u"李涵轩 李轩涵组合结果(2)" },
    { "candidate save", [](const TForm1 &form) -> QAbstractButton * { return form.RzBitBtn4; },
      [](TForm1 &form) { commit(form.RzMemo2, QStringLiteral("鑫")); },
      [](const TForm1 &form) { return form.RzMemo2->Text(); }, u"鑫涵轩" },
    { "reference save", [](const TForm1 &form) -> QAbstractButton * { return form.RzBitBtn3; },
      [](TForm1 &form) {
          choose(form.RzRadioGroup3, 3);
          commit(form.RzMemo4, QStringLiteral("炎"));
      },
      [](const TForm1 &form) { return form.RzMemo4->Text(); }, u"炎无" },
    { "add to pick list", [](const TForm1 &form) -> QAbstractButton * { return form.RzBitBtn8; },
      [](TForm1 &form) {
          click(form.RzBitBtn1);
          form.RzMemo1->selectAll();
      },
      [](const TForm1 &form) { return form.RzMemo3->Text(); }, u"王子涵 王子涵 王子轩" },
    { "save pick list", [](const TForm1 &form) -> QAbstractButton * { return form.RzBitBtn9; },
      [](TForm1 &form) { commit(form.RzMemo3, QStringLiteral("李")); },
      [](const TForm1 &form) { return form.RzMemo3->Text(); }, u"李王子涵" },
    // The options of 两字组合: the box keeps what was chosen.
    { "两种顺序", [](const TForm1 &form) { return pairOption(form, "BothOrders"); },
      [](TForm1 &) {}, [](const TForm1 &form) { return checkedText(form, "BothOrders"); }, u"1" },
    { "叠字", [](const TForm1 &form) { return pairOption(form, "DoubledNames"); }, [](TForm1 &) {},
      [](const TForm1 &form) { return checkedText(form, "DoubledNames"); }, u"1" },
};

// A command of a room's own window that writes a file the system refuses: the settings file
// kept by 八字, or an export into a folder that is not there. It returns the refused file.
struct RoomCommand {
    const char *name;
    QString (*run)(TForm1 &form, const TempSettingsFile &file, const QTemporaryDir &folder);
};

const RoomCommand roomCommands[] = {
    { "八字 计算",
      [](TForm1 &form, const TempSettingsFile &file, const QTemporaryDir &) {
          QTest::mouseClick(form.findChild<QAbstractButton *>(QStringLiteral("BirthChart")),
                            Qt::LeftButton);
          auto *chart = form.findChild<BaziDialog *>();
          const RefusedWrites refused(file, true);
          QTest::mouseClick(chart->findChild<QAbstractButton *>(QStringLiteral("Calculate")),
                            Qt::LeftButton);
          return file.path();
      } },
    { "名字分析 导出",
      [](TForm1 &form, const TempSettingsFile &, const QTemporaryDir &folder) {
          NameTableDialog *table = openNameTableWithAllRows(form.RzMemo1);
          const QString path = folder.filePath(QStringLiteral("missing/名字分析.csv"));
          answerFileDialog(folder.path(), path, [&] {
              table->findChild<QPushButton *>(QStringLiteral("Export"))->click();
          });
          return path;
      } },
    { "导出名单",
      [](TForm1 &form, const TempSettingsFile &, const QTemporaryDir &folder) {
          const QString path = folder.filePath(QStringLiteral("missing/名单.pdf"));
          answerFileDialog(folder.path(), path, [&] {
              form.findChild<QAction *>(QStringLiteral("ExportPickList"))->trigger();
          });
          return path;
      } },
    { "打印",
      [](TForm1 &form, const TempSettingsFile &, const QTemporaryDir &folder) {
          const QString path = folder.filePath(QStringLiteral("missing/名单.pdf"));
          QTimer answer;
          QObject::connect(&answer, &QTimer::timeout, [&] {
              if (auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget())) {
                  answer.stop();
                  dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                  dialog->printer()->setOutputFileName(path);
                  dialog->done(QDialog::Accepted);
              }
          });
          answer.start(50);
          form.findChild<QAction *>(QStringLiteral("PrintPickList"))->trigger();
          return path;
      } },
    { "从作品取名",
      [](TForm1 &form, const TempSettingsFile &file, const QTemporaryDir &) {
          QTest::mouseClick(form.findChild<QAbstractButton *>(QStringLiteral("WorkNames")),
                            Qt::LeftButton);
          auto *works = form.findChild<QWidget *>(QStringLiteral("WorkNamesWindow"));
          const RefusedWrites refused(file, false);
          QTest::mouseClick(works->findChild<QAbstractButton *>(QStringLiteral("MakeWorkNames")),
                            Qt::LeftButton);
          return file.path();
      } },
};

} // namespace

class RefusedWriteTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void refusedWriteShowsTheErrorAndTheWindowGoesOn_data();
    void refusedWriteShowsTheErrorAndTheWindowGoesOn();
    void errorBoxIsACriticalBoxWithOk();
    void guardShowsRefusalsOnlyAndLetsFaultsThrough();
    void refusedSaveOnSwitchKeepsTheElement();
    void refusedCombineSavesNoneOfTheQuery();
    void refusedSaveOnExitKeepsTheWindowOpen();
    void refusedAddFromTheNameTableShowsTheError();
    void refusedFilterWriteKeepsWhatWasTyped();
    void refusedWriteOfEachFilterChoiceShowsTheError();
    void refusedWriteOfARoomsWindowShowsTheError_data();
    void refusedWriteOfARoomsWindowShowsTheError();

private:
    void writeStartingFile(const TempSettingsFile &file) const;
    // The window on the starting file after a combination, with the name table of its
    // result box open and every row selected.
    std::unique_ptr<TForm1> openWithResultTable(const TempSettingsFile &file) const;
};

void RefusedWriteTest::initTestCase()
{
    QVERIFY2(geteuid() != 0, "permission bits refuse nothing to root");
}

void RefusedWriteTest::writeStartingFile(const TempSettingsFile &file) const
{
    file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"空格=1", u"[五行]", u"属金=涵轩",
                      u"[选中]", u"姓名=王子涵" });
}

std::unique_ptr<TForm1> RefusedWriteTest::openWithResultTable(const TempSettingsFile &file) const
{
    writeStartingFile(file);
    auto form = openForm(file.path());
    click(form->RzBitBtn1);
    openNameTableWithAllRows(form->RzMemo1);
    return form;
}

void RefusedWriteTest::refusedWriteShowsTheErrorAndTheWindowGoesOn_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("folder");

    for (int i = 0; i < int(std::size(writingCommands)); ++i) {
        QTest::addRow("%s, read-only file", writingCommands[i].name) << i << false;
        QTest::addRow("%s, read-only folder", writingCommands[i].name) << i << true;
    }
}

void RefusedWriteTest::refusedWriteShowsTheErrorAndTheWindowGoesOn()
{
    QFETCH(int, command);
    QFETCH(bool, folder);
    const WritingCommand &writing = writingCommands[command];
    const TempSettingsFile file;
    writeStartingFile(file);
    const auto form = openForm(file.path());
    writing.prepare(*form);
    const std::string before = file.read();

    ErrorBoxRecorder recorder;
    {
        const RefusedWrites refused(file, folder);
        click(writing.button(*form));
    }

    QCOMPARE(recorder.boxes().size(), 1);
    QCOMPARE(recorder.boxes().front().title, QStringLiteral("Velquor辅助起名软件V1.0"));
    QCOMPARE(recorder.boxes().front().text,
             QStringLiteral("Unable to write to ") + file.path() + u'.');
    QCOMPARE(file.read(), before);
    QCOMPARE(writing.screen(*form), gbkOf(writing.shown));

    // The program goes on: the same command works once the file can be written.
    click(writing.button(*form));
    QCOMPARE(recorder.boxes().size(), 1);
    QVERIFY(file.read() != before);
}

void RefusedWriteTest::refusedAddFromTheNameTableShowsTheError()
{
    const TempSettingsFile file;
    const auto form = openWithResultTable(file);
    NameTableDialog *table = form->findChild<NameTableDialog *>();
    QVERIFY(table);
    const std::string before = file.read();

    ErrorBoxRecorder recorder;
    {
        const RefusedWrites refused(file, false);
        click(addToPickListButton(*table));
    }

    QCOMPARE(recorder.boxes().size(), 1);
    QCOMPARE(recorder.boxes().front().text,
             QStringLiteral("Unable to write to ") + file.path() + u'.');
    QCOMPARE(file.read(), before);
    // The box keeps the names, unsaved, for 保存 to write once it can.
    QCOMPARE(form->RzMemo3->Text(), gbkOf(u"王子涵 王子轩"));
    click(form->RzBitBtn9);
    QCOMPARE(stored(file.path(), settings::Setting::PickList), gbkOf(u"王子涵 王子轩"));
}

void RefusedWriteTest::refusedFilterWriteKeepsWhatWasTyped()
{
    const TempSettingsFile file;
    const auto form = openWithResultTable(file);
    NameTableDialog *table = form->findChild<NameTableDialog *>();
    QVERIFY(table);
    auto *avoided = table->findChild<TRzEdit *>(QStringLiteral("AvoidedCharacters"));
    const std::string before = file.read();

    ErrorBoxRecorder recorder;
    {
        const RefusedWrites refused(file, true);
        commit(avoided, QStringLiteral("轩"));
        QTest::keyClick(avoided, Qt::Key_Return);
    }

    QCOMPARE(recorder.boxes().size(), 1);
    QCOMPARE(recorder.boxes().front().text,
             QStringLiteral("Unable to write to ") + file.path() + u'.');
    QCOMPARE(file.read(), before);
    QCOMPARE(avoided->text(), QStringLiteral("轩"));
    QCOMPARE(table->windowTitle(), QStringLiteral("名字分析（1 / 2）"));
    // Ended again once the file can be written, the field is kept.
    QTest::keyClick(avoided, Qt::Key_Return);
    QCOMPARE(recorder.boxes().size(), 1);
    QCOMPARE(stored(file.path(), settings::Setting::AvoidedCharacters), gbkOf(u"轩"));
}

// Every choice of the filter bar, changed while the file is refused: each says so once and
// writes nothing.
void RefusedWriteTest::refusedWriteOfEachFilterChoiceShowsTheError()
{
    const TempSettingsFile file;
    const auto form = openWithResultTable(file);
    auto *bar = form->findChild<NameTableDialog *>()->findChild<NameFilterBar *>();
    QVERIFY(bar);
    std::vector<QWidget *> choices;
    for (QComboBox *box : bar->findChildren<QComboBox *>()) {
        QVERIFY2(box->count() > 1, qPrintable(box->objectName()));
        choices.push_back(box);
    }
    for (QSpinBox *box : bar->findChildren<QSpinBox *>())
        choices.push_back(box);
    for (QCheckBox *box : bar->findChildren<QCheckBox *>())
        choices.push_back(box);
    QVERIFY(choices.size() > 5);
    const std::string before = file.read();

    ErrorBoxRecorder recorder;
    for (QWidget *choice : choices) {
        const qsizetype shown = recorder.boxes().size();
        const RefusedWrites refused(file, true);
        if (auto *box = qobject_cast<QComboBox *>(choice))
            box->setCurrentIndex(box->currentIndex() == 0 ? 1 : 0);
        else if (auto *spin = qobject_cast<QSpinBox *>(choice))
            spin->setValue(spin->value() == spin->minimum() ? spin->minimum() + 1
                                                            : spin->minimum());
        else
            qobject_cast<QCheckBox *>(choice)->toggle();
        QVERIFY2(recorder.boxes().size() == shown + 1, qPrintable(choice->objectName()));
        QCOMPARE(recorder.boxes().back().text,
                 QStringLiteral("Unable to write to ") + file.path() + u'.');
        QCOMPARE(file.read(), before);
    }
}

void RefusedWriteTest::refusedWriteOfARoomsWindowShowsTheError_data()
{
    QTest::addColumn<int>("command");
    for (int i = 0; i < int(std::size(roomCommands)); ++i)
        QTest::addRow("%s", roomCommands[i].name) << i;
}

void RefusedWriteTest::refusedWriteOfARoomsWindowShowsTheError()
{
    QFETCH(int, command);
    const TempSettingsFile file;
    file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"空格=1", u"[五行]", u"属金=涵轩",
                      u"[选中]", u"姓名=王子涵", u"[八字]", u"出生时间=2000-01-07 12:00" });
    const auto form = openForm(file.path());
    click(form->RzBitBtn1);
    const std::string before = file.read();
    const QTemporaryDir folder;

    ErrorBoxRecorder recorder;
    const QString refused = roomCommands[command].run(*form, file, folder);

    QCOMPARE(recorder.boxes().size(), 1);
    QCOMPARE(recorder.boxes().front().text,
             QStringLiteral("Unable to write to ") + QDir::toNativeSeparators(refused) + u'.');
    QCOMPARE(file.read(), before);
    QVERIFY(QDir(folder.path()).isEmpty());
}

void RefusedWriteTest::errorBoxIsACriticalBoxWithOk()
{
    const TempSettingsFile file;
    writeStartingFile(file);
    const auto form = openForm(file.path());
    Application::SetErrorBoxHook({}); // the real box this time
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QString title;
    QString text;
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        icon = box->icon();
        buttons = box->standardButtons();
        title = box->windowTitle();
        text = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    answer.start(10);

    {
        const RefusedWrites refused(file, false);
        click(form->RzBitBtn9);
    }
    ErrorBoxRecorder::failOnErrorBox();

    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(title, QApplication::applicationDisplayName());
    QCOMPARE(text, QStringLiteral("Unable to write to ") + file.path() + u'.');
    QVERIFY(form->isVisible());
}

void RefusedWriteTest::refusedSaveOnSwitchKeepsTheElement()
{
    const TempSettingsFile file;
    writeStartingFile(file);
    const auto form = openForm(file.path());
    commit(form->RzMemo2, QStringLiteral("鑫"));
    const std::string before = file.read();

    ErrorBoxRecorder recorder;
    {
        const RefusedWrites refused(file, false);
        const SaveQuestionAnswerer answerer({ SaveAnswer::Save });
        choose(form->RzRadioGroup2, 1);
        QCOMPARE(answerer.questions().size(), 1);
    }

    QCOMPARE(recorder.boxes().size(), 1);
    QCOMPARE(recorder.boxes().front().text,
             QStringLiteral("Unable to write to ") + file.path() + u'.');
    QCOMPARE(file.read(), before);
    QCOMPARE(form->RzRadioGroup2->ItemIndex(), 0);
    QCOMPARE(form->RzMemo2->Text(), gbkOf(u"鑫涵轩"));

    // Once the file can be written, the same answer saves and switches.
    const SaveQuestionAnswerer answerer({ SaveAnswer::Save });
    choose(form->RzRadioGroup2, 1);
    QCOMPARE(form->RzRadioGroup2->ItemIndex(), 1);
    QCOMPARE(stored(file.path(), settings::elementList(Element::Metal)), gbkOf(u"鑫涵轩"));
}

// The combination's three keys go in one write: a limit that a new surname of the same size
// would pass, and the longer fixed character does not, leaves all three as they were.
void RefusedWriteTest::refusedCombineSavesNoneOfTheQuery()
{
    using settings::Setting;
    const TempSettingsFile file;
    // Longer than the lock file, which the limit must let the write make.
    std::u16string pickList = u"姓名=王子涵";
    while (pickList.size() < 300)
        pickList += u" 王子涵";
    file.writeLines({ u"[查询]", u"姓氏=王", u"指字=子", u"空格=1", u"[五行]", u"属金=涵轩",
                      u"[选中]", pickList });
    const auto form = openForm(file.path());
    form->RzEdit1->SetText(gbkOf(u"李"));
    form->RzEdit2->SetText(gbkOf(u"子涵"));
    form->RzSpinEdit1->SetIntValue(3);
    const std::string before = file.read();

    ErrorBoxRecorder recorder;
    {
        const FileSizeLimit limit(before.size() + 1);
        click(form->RzBitBtn1);
    }

    QCOMPARE(recorder.boxes().size(), 1);
    QCOMPARE(recorder.boxes().front().text,
             QStringLiteral("Unable to write to ") + file.path() + u'.');
    QCOMPARE(file.read(), before);
    click(form->RzBitBtn1);
    QCOMPARE(recorder.boxes().size(), 1);
    QCOMPARE(stored(file.path(), Setting::Surname), gbkOf(u"李"));
    QCOMPARE(stored(file.path(), Setting::FixedCharacter), gbkOf(u"子涵"));
    QCOMPARE(stored(file.path(), Setting::Spaces), GbkText("3"));
}

void RefusedWriteTest::refusedSaveOnExitKeepsTheWindowOpen()
{
    const TempSettingsFile file;
    writeStartingFile(file);
    const auto form = openForm(file.path());
    commit(form->RzMemo2, QStringLiteral("鑫"));
    commit(form->RzMemo3, QStringLiteral("李"));
    const std::string before = file.read();

    ErrorBoxRecorder recorder;
    {
        const RefusedWrites refused(file, true);
        const SaveQuestionAnswerer answerer({ SaveAnswer::Save });
        QVERIFY(!form->close());
    }

    QCOMPARE(recorder.boxes().size(), 1);
    QCOMPARE(recorder.boxes().front().text,
             QStringLiteral("Unable to write to ") + file.path() + u'.');
    QCOMPARE(file.read(), before);
    QVERIFY(form->isVisible());
    QCOMPARE(form->RzMemo3->Text(), gbkOf(u"李王子涵"));
}

namespace {

// Root ignores permission bits, and CI runs as root: there the tests run as nobody, from a
// copy of this program in a folder nobody may enter.
int runAsNobody(char *argv[])
{
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("RefusedWriteTest"));
    if (!QFile::copy(QStringLiteral("/proc/self/exe"), copy)
        || !QFile::setPermissions(copy, readOnly) || !QFile::setPermissions(dir.path(), readOnly))
        qFatal("cannot copy the test program for nobody");

    const std::string program = copy.toStdString();
    std::vector<std::string> args = {
        "setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", "--", program
    };
    for (char **arg = argv + 1; *arg; ++arg)
        args.emplace_back(*arg);
    std::vector<char *> argPointers;
    for (std::string &arg : args)
        argPointers.push_back(arg.data());
    argPointers.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, "setpriv", nullptr, nullptr, argPointers.data(), environ) != 0)
        qFatal("cannot start setpriv");
    int status = 0;
    waitpid(child, &status, 0);
    QFile::setPermissions(dir.path(), writable);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace

// A refused write is shown and ends the handler; any other error is a fault of the program
// and must not be dressed up as a refused write.
void RefusedWriteTest::guardShowsRefusalsOnlyAndLetsFaultsThrough()
{
    const ErrorBoxRecorder recorder;
    QVERIFY(runGuarded([] {}));
    QVERIFY(runGuarded([] { return Outcome(Done {}); }));
    QVERIFY(!runGuarded([] { return Outcome(refusedWrite(QStringLiteral("/x/名字分析.csv"))); }));
    QCOMPARE(recorder.boxes().size(), 1);
    QCOMPARE(recorder.boxes().front().text, QStringLiteral("Unable to write to /x/名字分析.csv."));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error,
                             runGuarded([] { throw std::runtime_error("not a refused write"); }));
    QCOMPARE(recorder.boxes().size(), 1);
}

int main(int argc, char *argv[])
{
    if (geteuid() == 0)
        return runAsNobody(argv);
    Application application(argc, argv, texts::title());
    ErrorBoxRecorder::failOnErrorBox();
    failOnSaveQuestion();
    RefusedWriteTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "RefusedWriteTest.moc"
