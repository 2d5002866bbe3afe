// SPDX-License-Identifier: MIT
// Times the pick list's exports: the PDF (cards laid out on A4 pages, their character maps
// mended) for 20 and 200 names, and the long picture 1080 px wide for 20 and 60 names (a
// picture holds about 70 cards at most), each from the names' analysis to the file's bytes,
// with the bytes' size. It prints each time, the time per name and how it grows with the names
// (in step with them is 10 for the PDF, 3 for the picture). Each time is the best of a few
// runs, as the machine may be busy. Run with QT_QPA_PLATFORM=offscreen.
#include "ui/namecard/NameTools.h"
#include "ui/export/ShortlistExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int runs = 3;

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

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const auto exportOf = [](int count, QByteArray (*format)(const namecard::ShortlistPages &)) {
        return best([=] {
            const namecard::ShortlistPages pages(namecard::analyzeNames(names(count), { 1, 1 }),
                                                 QDate::currentDate());
            return format(pages);
        });
    };
    struct Case {
        const char *label;
        QByteArray (*format)(const namecard::ShortlistPages &);
        int many;
    };
    constexpr int few = 20;
    for (const Case &format : { Case { "PDF", &namecard::shortlistPdf, 200 },
                                Case { "PNG", &namecard::shortlistPng, 60 } }) {
        const Timing small = exportOf(few, format.format);
        const Timing large = exportOf(format.many, format.format);
        for (const auto &[count, timing] : { std::pair { few, small }, { format.many, large } })
            std::printf("%s %4d names: %8.1f ms (%5.2f ms a name), %9lld bytes\n", format.label,
                        count, timing.milliseconds, timing.milliseconds / count,
                        static_cast<long long>(timing.bytes));
        std::printf("%s %d / %d names: %.1f times as long\n", format.label, format.many, few,
                    large.milliseconds / small.milliseconds);
    }
    return 0;
}
