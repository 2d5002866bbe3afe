// SPDX-License-Identifier: MIT
// How long the window's thread goes without an event-loop turn while each long command runs
// on a large input: a 10 ms timer on that thread records the longest gap between its turns,
// from the command's last dialog answered (the file, the question, the printer) until the
// command has shown its result. Printed per command with its ratio to the 100 ms a turn may
// wait at most, beside the command's whole time, which is the gap it would have made had the
// work stayed on the window's thread.
// Run with QT_QPA_PLATFORM=offscreen (or under Xvfb) in a Release build:
//   LongWorkGaps                   every command
//   LongWorkGaps exports|window    the exports and printing, or the window's commands
#include "bench/common/NamedControl.h"
#include "ui/Unit1.h"
#include "ui/export/ShortlistCommands.h"
#include "ui/namecard/NameTools.h"
#include "ui/nametable/NameTableDialog.h"
#include "ui/widgets/Application.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/TRzEdit.h"
#include "ui/widgets/TRzMemo.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr double turnBudgetMs = 100;

// The longest wait between two turns of the window's event loop, from its restart.
class GapMeter {
public:
    GapMeter()
    {
        QObject::connect(&m_tick, &QTimer::timeout, [this] { turn(); });
    }

    void restart()
    {
        m_longest = 0;
        m_since.start();
        m_tick.start(10);
    }

    double stop()
    {
        turn();
        m_tick.stop();
        return double(m_longest) / 1e6;
    }

private:
    void turn()
    {
        m_longest = std::max(m_longest, m_since.nsecsElapsed());
        m_since.restart();
    }

    QTimer m_tick;
    QElapsedTimer m_since;
    qint64 m_longest = 0;
};

// Answers the command's dialogs as a person would, the meter restarted after each: a file
// dialog with the path, the question of several pictures with 是, the print dialog with a
// PDF file at the path.
class Answers {
public:
    Answers(const QString &path, GapMeter &meter)
    {
        QObject::connect(&m_look, &QTimer::timeout, [path, &meter] {
            QWidget *modal = QApplication::activeModalWidget();
            if (auto *files = qobject_cast<QFileDialog *>(modal)) {
                files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(path);
                QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                box->button(QMessageBox::Yes)->click();
            } else if (auto *dialog = qobject_cast<QPrintDialog *>(modal)) {
                dialog->printer()->setOutputFileName(path);
                dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                dialog->done(QDialog::Accepted);
            } else {
                return;
            }
            meter.restart();
        });
        m_look.start(20);
    }

private:
    QTimer m_look;
};

// Names of every two of the first known characters from U+4E00, the first count of them.
GbkText manyNames(int count)
{
    QString characters;
    for (char32_t code = 0x4E00; characters.size() < 800; ++code) {
        if (ui::unrepresentableCharacters(QString::fromStdU32String({ code })).isEmpty())
            characters += QString::fromStdU32String({ code });
    }
    QString text;
    for (int i = 0; i < count; ++i) {
        text += i ? QStringLiteral(" 李") : QStringLiteral("李");
        text += characters[i % characters.size()];
        text += characters[i / characters.size() % characters.size()];
    }
    return ui::toGbk(text);
}

void report(const char *command, double gapMs, double wholeMs)
{
    std::printf("%-46s longest wait %6.1f ms (%.2f of %.0f ms); the whole command %7.1f ms "
                "(%.2f of %.0f ms)\n",
                command, gapMs, gapMs / turnBudgetMs, turnBudgetMs, wholeMs, wholeMs / turnBudgetMs,
                turnBudgetMs);
    std::fflush(stdout);
}

// Runs a command answered at path; reports its longest wait and its whole time.
void measure(const char *command, const QString &path, const std::function<void()> &run)
{
    GapMeter meter;
    const Answers answers(path, meter);
    QElapsedTimer whole;
    meter.restart();
    whole.start();
    run();
    QCoreApplication::processEvents(); // its result painted
    const double gap = meter.stop();
    report(command, gap, double(whole.nsecsElapsed()) / 1e6);
}

void exports(const QDir &folder)
{
    QWidget window;
    window.show();
    const auto pdfNames = namecard::analyzeNames(ui::fromGbk(manyNames(5000)), { 1, 1 });
    measure("导出名单, PDF of 5,000 names", folder.filePath(QStringLiteral("名单.pdf")),
            [&] { (void)namecard::exportShortlist(&window, pdfNames); });
    const auto names = namecard::analyzeNames(ui::fromGbk(manyNames(1000)), { 1, 1 });
    measure("导出名单, pictures of 1,000 names (40)", folder.filePath(QStringLiteral("名单.png")),
            [&] { (void)namecard::exportShortlist(&window, names); });
    qint64 bytes = 0;
    const QFileInfoList pictures = folder.entryInfoList({ QStringLiteral("名单-*.png") });
    for (const QFileInfo &picture : pictures)
        bytes += picture.size();
    std::printf("  (%lld pictures, %.1f MB)\n", static_cast<long long>(pictures.size()),
                double(bytes) / 1e6);
    measure("打印…, 1,000 names to a PDF file", folder.filePath(QStringLiteral("打印.pdf")),
            [&] { (void)namecard::printShortlist(&window, names); });
}

void inTheWindow(const QDir &folder)
{
    TForm1 form(folder.filePath(QStringLiteral("myini.ini")));
    form.show();
    named<QAbstractButton>(form, "WorkNames")->click();
    auto *works = named<QListWidget>(form, "WorkList");
    for (int row = 0; row < works->count(); ++row)
        works->item(row)->setCheckState(Qt::Checked);
    named<QRadioButton>(form, "FromLevels")->setChecked(true);
    QCoreApplication::processEvents();
    measure("从作品取名, every work, 一、二级字", {},
            [&] { named<QAbstractButton>(form, "MakeWorkNames")->click(); });
    std::printf("  (%s)\n", qPrintable(form.GroupBox3->title()));

    // Names of three characters, as 两字组合 makes them: the fixed box's one stands for the
    // second of the given name.
    form.RzEdit1->setText(QStringLiteral("李"));
    form.RzEdit2->setText(QStringLiteral("子"));
    for (const int count : { 103'968, 500'000 }) {
        form.RzMemo1->SetText(manyNames(count));
        QCoreApplication::processEvents();
        const QByteArray command = QStringLiteral("名字分析, %1 names").arg(count).toUtf8();
        measure(command.constData(), {},
                [&] { named<QAbstractButton>(form, "NameAnalysis")->click(); });
        const auto tables = form.findChildren<NameTableDialog *>();
        if (tables.isEmpty())
            qFatal("no table opened");
        std::printf("  (%d rows)\n",
                    tables.front()->findChild<QTableView *>()->model()->rowCount());
        const QByteArray csv = QStringLiteral("名字分析's 导出…, %1 rows").arg(count).toUtf8();
        measure(csv.constData(), folder.filePath(QStringLiteral("名字分析.csv")),
                [&] { named<QAbstractButton>(*tables.front(), "Export")->click(); });
        qDeleteAll(tables);
    }

    // The largest table again with filters kept from the last one, which the table opens
    // filtered by: then with so many that no name is left, and the table counts what each
    // filter removed.
    const auto keptFrom = [&](const std::function<void(NameTableDialog &)> &choose) {
        named<QAbstractButton>(form, "NameAnalysis")->click();
        auto *last = form.findChild<NameTableDialog *>();
        choose(*last);
        delete last;
    };
    const auto measureKept = [&](const char *command) {
        measure(command, {}, [&] { named<QAbstractButton>(form, "NameAnalysis")->click(); });
        const auto tables = form.findChildren<NameTableDialog *>();
        std::printf("  (%s)\n", qPrintable(tables.front()->windowTitle()));
        qDeleteAll(tables);
    };
    keptFrom([](NameTableDialog &table) {
        named<QCheckBox>(table, "GoodTalents")->setChecked(true);
        named<QComboBox>(table, "HighestLevel")->setCurrentIndex(2);
    });
    measureKept("名字分析, 500000 names, 三才吉 and 一、二级字 kept");
    keptFrom([](NameTableDialog &table) {
        auto *required = named<QLineEdit>(table, "RequiredCharacters");
        required->setText(QStringLiteral("丁"));
        Q_EMIT required->editingFinished();
        named<QSpinBox>(table, "MaximumStrokes")->setValue(3);
    });
    measureKept("名字分析, 500000 names, and 必含字 丁, 笔画 至多 3");
}

} // namespace

int main(int argc, char **argv)
{
    Application app(argc, argv, QStringLiteral("Velquor辅助起名软件"));
    QTemporaryDir folder;
    const QString only = argc == 2 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only != QStringLiteral("window"))
        exports(QDir(folder.path()));
    if (only != QStringLiteral("exports"))
        inTheWindow(QDir(folder.path()));
    return 0;
}
