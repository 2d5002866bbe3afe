// SPDX-License-Identifier: MIT
// The first lookups after the program starts against the next ones, in the real window on the
// starting lists: 名字分析 of 20,000 names of the result box (analysing them, the table's
// window, its first paint) and the name card shown over a name of the box. Each is measured
// in a fresh process, so that nothing the first lookup reads is there yet: the process opens
// the table twice, or shows the cards of two names, and prints both times. The goal: the first
// within 1.2 times the second. Then the same lookups without the windows, to tell what the data
// takes from what Qt does the first time: the analysis of the 20,000 names, and one name's
// analysis and card text. Each case runs a few times, as the machine may be busy; the medians
// are compared. Run with QT_QPA_PLATFORM=offscreen in a Release build:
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
#include "ui/widgets/Application.h"
#include "ui/widgets/ControlText.h"
#include "ui/widgets/TRzMemo.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHelpEvent>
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

// The window started on the starting lists, the names in its result box.
class StartedWindow {
public:
    explicit StartedWindow(const QStringList &names)
        : m_form(m_settings.path())
    {
        m_form.show();
        settle();
        m_form.RzMemo1->SetText(ui::toGbk(names.join(QStringLiteral("  "))));
        settle();
    }
    TRzMemo &box() { return *m_form.RzMemo1; }

private:
    StartingSettings m_settings;
    TForm1 m_form;
};

std::pair<double, double> tableTimes()
{
    StartedWindow window(names(tableNames));
    std::unique_ptr<NameTableDialog> dialog;
    const auto open = [&] {
        dialog.reset(nametable::openNameTable(&window.box(), { 1, 1 }));
    };
    const double first = milliseconds(open);
    dialog.reset();
    settle();
    return { first, milliseconds(open) };
}

// The middle of the name that starts at a position of the box, in viewport coordinates.
QPoint pointOf(const TRzMemo &box, int position)
{
    QTextCursor cursor(box.document());
    cursor.setPosition(position + 1);
    return box.cursorRect(cursor).center();
}

std::pair<double, double> cardTimes()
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
    const double second = milliseconds([&] { hover(int(shown[0].size()) + 2); });
    if (!QToolTip::text().contains(shown[1]))
        std::fprintf(stderr, "the second card is not of %s\n", qPrintable(shown[1]));
    return { first, second };
}

std::pair<double, double> analysisTimes()
{
    const QString text = names(tableNames).join(u' ');
    const auto analyse = [&] {
        namecard::analyzeNames(text, { 1, 1 });
    };
    const double first = milliseconds(analyse);
    return { first, milliseconds(analyse) };
}

std::pair<double, double> cardTextTimes()
{
    const QStringList two = names(2);
    const auto card = [](const QString &name) {
        return milliseconds(
            [&] { namecard::cardHtml(chardata::analyzeName(name.toStdU32String(), 1)); });
    };
    const double first = card(two[0]);
    return { first, card(two[1]) };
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
    for (int run = 0; run < processes; ++run) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), { QLatin1String(way) });
        child.waitForFinished(-1);
        const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
        firsts.push_back(fields.value(0).toDouble());
        seconds.push_back(fields.value(1).toDouble());
    }
    const double first = median(firsts);
    const double second = median(seconds);
    std::printf("%s: first %.2f ms, second %.2f ms, %.2f times the second (at most %.1f)\n", what,
                first, second, first / second, goal);
}

} // namespace

int main(int argc, char **argv)
{
    Application application(argc, argv, texts::title());
    if (argc == 2) {
        const QByteArray way = argv[1];
        const auto [first, second] = way == "table" ? tableTimes()
            : way == "card"                         ? cardTimes()
            : way == "analysis"                     ? analysisTimes()
                                                    : cardTextTimes();
        std::printf("%.3f %.3f\n", first, second);
        return 0;
    }
    compare("名字分析 of 20000 names", "table");
    compare("name card", "card");
    compare("  their analysis alone", "analysis");
    compare("  one card's analysis and text alone", "cardtext");
    return 0;
}
