// SPDX-License-Identifier: MIT
// 从作品取名 in the real window, each case in a fresh process: the time of the click on 取名
// until the names are in the result box and the window's table, and the process's memory
// after it (resident, less that before the click), for the largest work with 一、二级字
// (宋词) and for every work with 一、二级字, against the figures of the window that filled its
// table with an item per cell.
// Run by hand under Xvfb or QT_QPA_PLATFORM=offscreen, in a Release build:
//   WorkNamesTimes           both cases
//   WorkNamesTimes <case>    one case (largest or every), printing ms, KiB and names
#include "bench/common/NamedControl.h"
#include "bench/common/ResidentMemory.h"
#include "ui/Unit1.h"
#include "ui/widgets/Application.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QListWidget>
#include <QProcess>
#include <QRadioButton>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Before, measured on this machine: ms and KiB of the largest work, then of every work.
constexpr double beforeLargestMs = 886;
constexpr long beforeLargestKiB = 285816;
constexpr double beforeEveryMs = 1357;
constexpr long beforeEveryKiB = 448064;

int oneCase(const QString &which)
{
    QTemporaryDir dir;
    TForm1 form(dir.filePath(QStringLiteral("myini.ini")));
    form.show();
    named<QAbstractButton>(form, "WorkNames")->click();
    auto *works = named<QListWidget>(form, "WorkList");
    for (int row = 0; row < works->count(); ++row) {
        const bool chosen =
            which == QStringLiteral("every") || works->item(row)->text() == QStringLiteral("宋词");
        works->item(row)->setCheckState(chosen ? Qt::Checked : Qt::Unchecked);
    }
    named<QRadioButton>(form, "FromLevels")->setChecked(true);
    QCoreApplication::processEvents();
    const long before = residentKiB();
    QElapsedTimer timer;
    timer.start();
    named<QAbstractButton>(form, "MakeWorkNames")->click();
    const double milliseconds = double(timer.nsecsElapsed()) / 1e6;
    std::printf("%.1f %ld %s\n", milliseconds, residentKiB() - before,
                qPrintable(form.GroupBox3->title()));
    return 0;
}

struct Measured {
    double milliseconds = 0;
    long kib = 0;
    QString caption;
};

Measured inFreshProcess(const char *which)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QLatin1String(which) });
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    return { fields.value(0).toDouble(), fields.value(1).toLong(),
             QString::fromUtf8(fields.value(2)) };
}

void report(const char *label, const Measured &now, double beforeMs, long beforeKiB)
{
    std::printf("%s: %s in %.1f ms (%.2f of before's %.0f ms), %ld MiB (%.2f of before's %ld "
                "MiB)\n",
                label, qPrintable(now.caption), now.milliseconds, now.milliseconds / beforeMs,
                beforeMs, now.kib / 1024, double(now.kib) / double(beforeKiB), beforeKiB / 1024);
}

} // namespace

int main(int argc, char **argv)
{
    Application app(argc, argv, QStringLiteral("Velquor辅助起名软件"));
    if (argc == 2)
        return oneCase(QString::fromLocal8Bit(argv[1]));
    report("宋词, 一、二级字 (at most 500 ms)", inFreshProcess("largest"), beforeLargestMs,
           beforeLargestKiB);
    report("every work, 一、二级字 (memory at most 0.5)", inFreshProcess("every"), beforeEveryMs,
           beforeEveryKiB);
    return 0;
}
