// SPDX-License-Identifier: MIT
// The first lookups after the program starts against the next ones, in the real window on the
// starting lists: 名字分析 of 20,000 names of the result box (analysing them, the table's
// window, its first paint) and the name card shown over a name of the box. Each is measured
// in a fresh process, so that nothing the first lookup reads is there yet: the process opens
// the table twice, or shows the card of a name, another's, then the first name's again (the
// same work: the sources of two names differ a lot), and prints the first time and the last.
// The card shown over the other's takes Qt's visible tooltip; the first one and any card shown
// once the last has gone make the tooltip's window anew, so the card is also shown once more
// after it has gone, to tell what the first does for being first from what every such card
// does. It starts the window as a user does and waits for the window's warm-up after its first
// frame, whose end it prints too. The goal: the first within 1.2 times the second. Then the same
// lookups without the windows, to tell what the data takes from what Qt does the first time: the
// analysis of the 20,000 names, and one name's analysis and card text. Each case runs a few times,
// as the machine may be busy; the medians are compared. Run with QT_QPA_PLATFORM=offscreen in a
// Release build:
//   FirstLookupTimes                                   everything
//   FirstLookupTimes table|card|analysis|cardtext      one fresh process, printing both ms
#include "bench/common/SettledTime.h"
#include "bench/common/StartingSettings.h"
#include "chardata/CharInfo.h"
#include "chardata/NameAnalysis.h"
#include "ui/FormTexts.h"
#include "ui/Unit1.h"
#include "ui/namecard/NameCardText.h"
#include "ui/namecard/NameTools.h"
#include "ui/nametable/NameTableDialog.h"
#include "ui/nametable/NameTableRoom.h"
#include "ui/warmup/WindowWarmUp.h"
#include "ui/widgets/Application.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/TRzMemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
#include <QPointer>
#include <QProcess>
#include <QTextCursor>
#include <QToolTip>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int tableNames = 20000;
constexpr int processes = 5;
constexpr double goal = 1.2;

// Names of one surname and two given characters from the first thousand characters of the
// table, spread so that the pairs reach all of them.
QStringList names(int count)
{
    std::vector<char32_t> known;
    for (char32_t code = 0x4E00; known.size() < 1000; ++code) {
        if (chardata::lookup(code).known())
            known.push_back(code);
    }
    QStringList result;
    for (std::size_t i = 0; result.size() < count; ++i)
        result << QStringLiteral("李")
                + QString::fromStdU32String({ known[i % known.size()],
                                              known[(i * 7 + i / known.size()) % known.size()] });
    return result;
}

// The first and the second lookup; for the window, the time from its first paint to the end
// of its warm-up; for the card, the same card once more after it has gone.
struct Times {
    double first = 0;
    double second = 0;
    double warmUp = 0;
    double afterGone = 0;
};

// The window started on the starting lists, the names in its result box, as a user has it
// once the window's warm-up after its first frame is done.
class StartedWindow {
public:
    explicit StartedWindow(const QStringList &names)
        : m_form(m_settings.path())
    {
        const QPointer<WindowWarmUp> warmUp = m_form.findChild<WindowWarmUp *>();
        m_form.installEventFilter(&m_firstPaint);
        m_form.show();
        while (warmUp)
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
        m_warmUpMs = m_firstPaint.sinceMs();
        settle();
        m_form.RzMemo1->SetText(ui::toGbk(names.join(QStringLiteral("  "))));
        settle();
    }
    TRzMemo &box() { return *m_form.RzMemo1; }
    // From the window's first paint to the warm-up's end.
    double warmUpMs() const { return m_warmUpMs; }

private:
    // The clock of the first paint of the window it watches.
    class FirstPaint : public QObject {
    public:
        double sinceMs() const { return double(m_clock.nsecsElapsed()) / 1e6; }

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            if (event->type() == QEvent::Paint && !m_clock.isValid())
                m_clock.start();
            return QObject::eventFilter(watched, event);
        }

    private:
        QElapsedTimer m_clock;
    };

    double m_warmUpMs = 0;
    FirstPaint m_firstPaint;
    StartingSettings m_settings;
    TForm1 m_form;
};

Times tableTimes()
{
    StartedWindow window(names(tableNames));
    std::unique_ptr<NameTableDialog> dialog;
    const auto open = [&] {
        dialog.reset(nametable::openNameTable(&window.box(), { 1, 1 }));
    };
    const double first = milliseconds(open);
    dialog.reset();
    settle();
    return { first, milliseconds(open), window.warmUpMs() };
}

// The middle of the name that starts at a position of the box, in viewport coordinates.
QPoint pointOf(const TRzMemo &box, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(position + 1);
    return box.cursorRect(cursor).center();
}

Times cardTimes()
{
    const QStringList shown = names(2);
    StartedWindow window(shown);
    TRzMemo &box = window.box();
    const auto hover = [&](int position) {
        const QPoint point = pointOf(box, position);
        QHelpEvent help(QEvent::ToolTip, point, box.viewport()->mapToGlobal(point));
        QApplication::sendEvent(box.viewport(), &help);
    };
    const double first = milliseconds([&] { hover(0); });
    hover(int(shown[0].size()) + 2);
    if (!QToolTip::text().contains(shown[1]))
        std::fprintf(stderr, "the other card is not of %s\n", qPrintable(shown[1]));
    const double second = milliseconds([&] { hover(0); });
    // The tooltip hides on a timer of its own.
    QToolTip::hideText();
    while (QToolTip::isVisible())
        QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    settle();
    return { first, second, window.warmUpMs(), milliseconds([&] { hover(0); }) };
}

Times analysisTimes()
{
    const QString text = names(tableNames).join(u' ');
    const auto analyse = [&] {
        namecard::analyzeNames(text, { 1, 1 });
    };
    const double first = milliseconds(analyse);
    return { first, milliseconds(analyse) };
}

Times cardTextTimes()
{
    const QStringList two = names(2);
    const auto card = [](const QString &name) {
        return milliseconds(
            [&] { namecard::cardHtml(chardata::analyzeName(name.toStdU32String(), 1)); });
    };
    const double first = card(two[0]);
    card(two[1]);
    return { first, card(two[0]) };
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void compare(const char *what, const char *way)
{
    std::vector<double> firsts;
    std::vector<double> seconds;
    std::vector<double> warmUps;
    std::vector<double> afterGones;
    for (int run = 0; run < processes; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { QLatin1String(way) });
        child.waitForFinished(-1);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        firsts.push_back(fields.value(0).toDouble());
        seconds.push_back(fields.value(1).toDouble());
        warmUps.push_back(fields.value(2).toDouble());
        afterGones.push_back(fields.value(3).toDouble());
    }
    const double first = median(firsts);
    const double second = median(seconds);
    std::printf("%s: first %.2f ms, second %.2f ms, %.2f times the second (at most %.1f)\n", what,
                first, second, first / second, goal);
    if (const double warmUp = median(warmUps); warmUp > 0)
        std::printf("  (the window's warm-up done %.1f ms after its first paint)\n", warmUp);
    if (const double afterGone = median(afterGones); afterGone > 0)
        std::printf("  once more after it has gone: %.2f ms; the first %.2f times that\n",
                    afterGone, first / afterGone);
}

} // namespace

int main(int argc, char **argv)
{
    Application application(argc, argv, texts::title());
    if (argc == 2) {
        const QByteArray way = argv[1];
        const Times times = way == "table" ? tableTimes()
            : way == "card"                ? cardTimes()
            : way == "analysis"            ? analysisTimes()
                                           : cardTextTimes();
        std::printf("%.3f %.3f %.3f %.3f\n", times.first, times.second, times.warmUp,
                    times.afterGone);
        return 0;
    }
    compare("名字分析 of 20000 names", "table");
    compare("name card", "card");
    compare("  their analysis alone", "analysis");
    compare("  one card's analysis and text alone", "cardtext");
    return 0;
}
