// SPDX-License-Identifier: MIT
// The start of the real window on a settings file whose pick list is 50 MB (about 7 million
// names of three characters): the time from creating the window to its first paint, and the
// process's peak memory, in a fresh process, against the start before the pick list box kept
// its lines as blocks, and against the same start on a pick list of ten names.
// Run by hand under Xvfb or QT_QPA_PLATFORM=offscreen, in a Release build:
//   LongPickListStart              both cases, with the figures before
//   LongPickListStart <megabytes>  one case, printing ms and peak KiB
#include "bench/common/ResidentMemory.h"
#include "ui/Unit1.h"
#include "ui/widgets/Application.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// The start before, measured on this machine with the 50 MB list.
constexpr double beforeMs = 8316;
constexpr long beforeKiB = 1657700;

// A pick list of different three-character names in code page 936, about the given size.
QByteArray pickList(qsizetype bytes)
{
    QByteArray list;
    list.reserve(bytes + 8);
    for (int i = 0; list.size() < bytes; ++i) {
        if (!list.isEmpty())
            list += ' ';
        list += "\xc0\xee"; // 李
        list += char(0xb0 + i / 94 % 39);
        list += char(0xa1 + i % 94);
        list += char(0xb0 + i / (94 * 39) % 39);
        list += char(0xa1 + i / 94 % 94);
    }
    return list;
}

int oneCase(qsizetype bytes)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("myini.ini"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write("[\xd1\xa1\xd6\xd0]\r\n\xd0\xd5\xc3\xfb="); // [选中] 姓名=
    file.write(pickList(bytes));
    file.write("\r\n");
    file.close();
    QElapsedTimer timer;
    timer.start();
    TForm1 form(path);
    form.show();
    form.repaint();
    QCoreApplication::processEvents();
    std::printf("%.1f %ld\n", double(timer.nsecsElapsed()) / 1e6, peakResidentKiB());
    return 0;
}

struct Measured {
    double milliseconds = 0;
    long peakKiB = 0;
};

Measured inFreshProcess(qsizetype megabytes)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), { QString::number(megabytes) });
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    return { fields.value(0).toDouble(), fields.value(1).toLong() };
}

} // namespace

int main(int argc, char **argv)
{
    Application app(argc, argv, QStringLiteral("Velquor辅助起名软件"));
    if (argc == 2)
        return oneCase(QString::fromLocal8Bit(argv[1]).toLongLong() * 1024 * 1024);
    const Measured small = inFreshProcess(0);
    const Measured large = inFreshProcess(50);
    std::printf("start, ten names:     %8.1f ms, peak %ld MiB\n", small.milliseconds,
                small.peakKiB / 1024);
    std::printf("start, 50 MB of names: %8.1f ms (%.2f of before's %.0f ms; %.1f times the ten "
                "names'; within 2 s: %s), peak %ld MiB (%.2f of before's %ld MiB)\n",
                large.milliseconds, large.milliseconds / beforeMs, beforeMs,
                large.milliseconds / small.milliseconds, large.milliseconds <= 2000 ? "yes" : "NO",
                large.peakKiB / 1024, double(large.peakKiB) / double(beforeKiB), beforeKiB / 1024);
    return 0;
}
