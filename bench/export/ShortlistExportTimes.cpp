// SPDX-License-Identifier: MIT
// Times the pick list's exports, each from the names' analysis to the file's bytes.
// First, in this process, how they grow: the PDF (cards laid out on A4 pages, their character
// maps mended) for 20 and 200 names, and the long picture 1080 px wide for 10 and 25 names (the
// most one picture holds), each the best of a few runs, as the machine may be busy; in step
// with the names is 10 for the PDF, 2.5 for the picture.
// Then the large lists, each case in a fresh process so that its peak memory is its own: the
// PDF of 1,000 names (time) and of 5,000 (time and peak), against the figures of the export
// that built the whole document in memory before writing it, and against the bare baseline of
// the same cards in one QTextDocument printed on a QPdfWriter.
// Run with QT_QPA_PLATFORM=offscreen in a Release build:
//   ShortlistExportTimes               everything
//   ShortlistExportTimes <way> <names> one case (way: pdf or bare), printing ms and peak KiB
//   ShortlistExportTimes <way> <names> <file>   the same, the PDF written to file to compare
#include "bench/common/ResidentMemory.h"
#include "ui/export/CardText.h"
#include "ui/export/ShortlistCard.h"
#include "ui/export/ShortlistExport.h"
#include "ui/namecard/NameTools.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int runs = 3;

// The export before it wrote page by page, measured on this machine (1,000 names: ms; 5,000
// names: ms and peak KiB of the process).
constexpr double before1000Ms = 1777;
constexpr double before5000Ms = 7992;
constexpr long before5000KiB = 364292;
constexpr long peakBudgetKiB = 120 * 1024;

// Names of one surname with two given characters of the starting lists' kind, each different.
QString names(int count)
{
    const QString given = QStringLiteral("子雨晓涵轩梓浩宇欣怡思睿嘉佳文博俊杰明瑶琪萱");
    QStringList result;
    for (int i = 0; i < count; ++i)
        result << QStringLiteral("李") + given[i % given.size()]
                + given[(i / given.size() + i + 1) % given.size()];
    return result.join(u' ');
}

struct Timing {
    double milliseconds;
    qsizetype bytes;
};

Timing best(const std::function<QByteArray()> &work)
{
    Timing result { 1e12, 0 };
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        const QByteArray bytes = work();
        result = { std::min(result.milliseconds, double(timer.nsecsElapsed()) / 1e6),
                   bytes.size() };
    }
    return result;
}

QByteArray exportPdf(int count)
{
    const namecard::ShortlistPages pages(namecard::analyzeNames(names(count), { 1, 1 }),
                                         QDate::currentDate());
    return namecard::shortlistPdf(pages);
}

QString runHtml(const namecard::TextRun &run)
{
    const QString text =
        run.text.toHtmlEscaped().replace(QChar::LineSeparator, QStringLiteral("<br>"));
    switch (run.style) {
    case namecard::RunStyle::Body:
        return text;
    case namecard::RunStyle::Strong:
        return QStringLiteral("<b>%1</b>").arg(text);
    case namecard::RunStyle::Marked:
        return QStringLiteral("<b><font color=\"#b22222\">%1</font></b>").arg(text);
    case namecard::RunStyle::Citation:
        return QStringLiteral("<font color=\"#606060\">%1</font>").arg(text);
    case namecard::RunStyle::Small:
        return QStringLiteral("<small>%1</small>").arg(text);
    case namecard::RunStyle::Number:
        return QStringLiteral("<span style=\"font-size:12pt;color:#808080\">%1</span>").arg(text);
    case namecard::RunStyle::Name:
        return QStringLiteral("<span style=\"font-size:26pt\"><b>%1</b></span>").arg(text);
    case namecard::RunStyle::Pinyin:
        return QStringLiteral("<span style=\"font-size:16pt\">%1</span>").arg(text);
    case namecard::RunStyle::Heading:
        return QStringLiteral("<span style=\"font-size:20pt\"><b>%1</b></span>").arg(text);
    }
    return text;
}

QString paragraphHtml(const namecard::CardParagraph &paragraph)
{
    QString html;
    for (const namecard::TextRun &run : paragraph.runs)
        html += runHtml(run);
    return paragraph.bullet ? QStringLiteral("<li>%1</li>").arg(html)
                            : QStringLiteral("<p>%1</p>").arg(html);
}

// The cards as rich text, as a document that Qt lays out takes them: the bare baseline.
QString richText(const namecard::CardText &text)
{
    QString html;
    bool inList = false;
    for (const namecard::CardBlock &block : text) {
        const auto *paragraph = std::get_if<namecard::CardParagraph>(&block);
        const bool bullet = paragraph && paragraph->bullet;
        if (bullet != inList)
            html += bullet ? QStringLiteral("<ul style=\"margin-left:12px;-qt-list-indent:0\">")
                           : QStringLiteral("</ul>");
        inList = bullet;
        html += paragraph ? paragraphHtml(*paragraph)
                          : namecard::characterTableHtml(std::get<namecard::CardTable>(block));
    }
    return inList ? html + QStringLiteral("</ul>") : html;
}

// The same cards in one rich-text document, printed by Qt on A4.
QByteArray barePdf(int count)
{
    const auto analysed = namecard::analyzeNames(names(count), { 1, 1 });
    QString html = richText(namecard::shortlistTitle(analysed, QDate::currentDate()));
    for (std::size_t i = 0; i < analysed.size(); ++i)
        html += richText(namecard::shortlistCard(analysed[i], int(i) + 1)) + QStringLiteral("<hr>");
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        writer.setPageSize(QPageSize(QPageSize::A4));
        QTextDocument document;
        document.setHtml(html);
        document.print(&writer);
    }
    return buffer.data();
}

int oneCase(const QString &way, int count, const QString &path)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray bytes = way == QStringLiteral("bare") ? barePdf(count) : exportPdf(count);
    std::printf("%.1f %ld %lld\n", double(timer.nsecsElapsed()) / 1e6, peakResidentKiB(),
                static_cast<long long>(bytes.size()));
    if (!path.isEmpty()) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return 1;
    }
    return bytes.isEmpty() ? 1 : 0;
}

struct Measured {
    double milliseconds = 0;
    long peakKiB = 0;
};

Measured inFreshProcess(const char *way, int count)
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                { QLatin1String(way), QString::number(count) });
    child.waitForFinished(-1);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split(' ');
    return { fields.value(0).toDouble(), fields.value(1).toLong() };
}

void growth()
{
    struct Case {
        const char *label;
        QByteArray (*format)(const namecard::ShortlistPages &);
        int few;
        int many;
    };
    for (const Case &format :
         { Case {
               "PDF",
               [](const namecard::ShortlistPages &pages) { return namecard::shortlistPdf(pages); },
               20, 200 },
           Case { "PNG", &namecard::shortlistPng, 10, int(namecard::cardsPerPicture) } }) {
        const auto exportOf = [&](int count) {
            return best([&] {
                const namecard::ShortlistPages pages(namecard::analyzeNames(names(count), { 1, 1 }),
                                                     QDate::currentDate());
                return format.format(pages);
            });
        };
        const Timing small = exportOf(format.few);
        const Timing large = exportOf(format.many);
        for (const auto &[count, timing] :
             { std::pair { format.few, small }, { format.many, large } })
            std::printf("%s %4d names: %8.1f ms (%5.2f ms a name), %9lld bytes\n", format.label,
                        count, timing.milliseconds, timing.milliseconds / count,
                        static_cast<long long>(timing.bytes));
        std::printf("%s %d / %d names: %.1f times as long\n", format.label, format.many, format.few,
                    large.milliseconds / small.milliseconds);
    }
}

void largeLists()
{
    const Measured pdf1000 = inFreshProcess("pdf", 1000);
    const Measured bare1000 = inFreshProcess("bare", 1000);
    const Measured pdf5000 = inFreshProcess("pdf", 5000);
    const Measured bare5000 = inFreshProcess("bare", 5000);
    std::printf("PDF 1000 names: %8.1f ms, %.2f of before's %.1f ms (at most 0.33), %.2f of the "
                "bare QTextDocument's %.1f ms\n",
                pdf1000.milliseconds, pdf1000.milliseconds / before1000Ms, before1000Ms,
                pdf1000.milliseconds / bare1000.milliseconds, bare1000.milliseconds);
    std::printf("PDF 5000 names: %8.1f ms, %.2f of before's %.1f ms, %.2f of the bare's %.1f ms\n",
                pdf5000.milliseconds, pdf5000.milliseconds / before5000Ms, before5000Ms,
                pdf5000.milliseconds / bare5000.milliseconds, bare5000.milliseconds);
    std::printf("PDF 5000 names: peak %ld MiB, %.2f of before's %ld MiB, %.2f of the bare's %ld "
                "MiB; %s the %ld MiB budget\n",
                pdf5000.peakKiB / 1024, double(pdf5000.peakKiB) / double(before5000KiB),
                before5000KiB / 1024, double(pdf5000.peakKiB) / double(bare5000.peakKiB),
                bare5000.peakKiB / 1024, pdf5000.peakKiB < peakBudgetKiB ? "within" : "OVER",
                peakBudgetKiB / 1024);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 || argc == 4)
        return oneCase(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]).toInt(),
                       argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString());
    growth();
    largeLists();
    return 0;
}
