// SPDX-License-Identifier: MIT
// The resident memory of the real window, each case in a fresh process, against its budget:
// the idle window on the starting lists, and the same window after its first sources (李 +
// 两字组合 of the 木 and 水 starting lists, 37,887 names, and the card of the first name).
// Run by hand under Xvfb or QT_QPA_PLATFORM=offscreen, in a Release build:
//   WindowMemory          both cases, with their budgets
//   WindowMemory <case>   one case, printing its kibibytes
#include "bench/common/ResidentMemory.h"
#include "bench/common/StartingSettings.h"
#include "ui/FormTexts.h"
#include "ui/Unit1.h"
#include "ui/widgets/Application.h"
#include "ui/widgets/TRzMemo.h"
#include "ui/widgets/TRzRadioGroup.h"

#include <QAbstractButton>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QProcess>
#include <QRadioButton>
#include <QToolTip>
#include <cstdio>

namespace {

void settle()
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 300)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

void choose(TRzRadioGroup *group, int item)
{
    group->findChildren<QRadioButton *>().at(item)->click();
}

long idleWindow()
{
    StartingSettings settings;
    TForm1 form(settings.path());
    form.show();
    settle();
    return residentKiB();
}

long afterFirstSources()
{
    StartingSettings settings;
    TForm1 form(settings.path());
    form.show();
    settle();
    choose(form.RzRadioGroup2, 1); // candidates: 木
    choose(form.RzRadioGroup3, 2); // reference: 水
    form.findChild<QAbstractButton *>(QStringLiteral("CombinePairs"))->click();
    settle();
    if (form.GroupBox3->title() != QStringLiteral("组合结果(37887)"))
        qFatal("两字组合 showed %s", qPrintable(form.GroupBox3->title()));
    QWidget *viewport = form.RzMemo1->viewport();
    const QPoint onFirstName(8, 8);
    QHelpEvent hover(QEvent::ToolTip, onFirstName, viewport->mapToGlobal(onFirstName));
    QApplication::sendEvent(viewport, &hover);
    // The card looks its sources up, whether it finds any or not.
    if (!QToolTip::isVisible())
        qFatal("no card over the first name");
    settle();
    return residentKiB();
}

long runCase(const QString &name)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral("/proc/self/exe"), { name });
    if (!child.waitForFinished(600000) || child.exitCode() != 0)
        qFatal("case %s failed", qPrintable(name));
    return child.readAllStandardOutput().trimmed().toLong();
}

void printAgainstBudget(const char *what, long kib, double budgetMiB)
{
    const double mib = double(kib) / 1024.0;
    std::printf("%-40s %7.1f MiB   budget <= %.0f MiB: %s\n", what, mib, budgetMiB,
                mib <= budgetMiB ? "met" : "MISSED");
}

} // namespace

int main(int argc, char *argv[])
{
    Application application(argc, argv, texts::title());
    if (argc < 2) {
        printAgainstBudget("idle window", runCase(QStringLiteral("idle")), 80);
        printAgainstBudget("window after its first sources", runCase(QStringLiteral("sources")),
                           120);
        return 0;
    }
    const QString name = QString::fromLocal8Bit(argv[1]);
    if (name != QStringLiteral("idle") && name != QStringLiteral("sources")) {
        std::fprintf(stderr, "unknown case %s\n", argv[1]);
        return 2;
    }
    std::printf("%ld\n", name == QStringLiteral("idle") ? idleWindow() : afterFirstSources());
    return 0;
}
