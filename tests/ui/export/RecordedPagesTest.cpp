// SPDX-License-Identifier: MIT
#include "ui/export/RecordedPages.h"

#include "support/PdfText.h"
#include "ui/export/ShortlistPages.h"
#include "ui/namecard/NameTools.h"

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// A printer of the kind 打印… is given, to a PDF file.
std::unique_ptr<QPrinter> pdfPrinter(const QString &path)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    return printer;
}

// One page of a PDF as a reader shows it, in grey at a small size.
QImage pageImage(const QString &path, int page)
{
    const QString prefix = path + QStringLiteral("-page");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   { QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-gray"),
                     QStringLiteral("-png"), QStringLiteral("-singlefile"), QStringLiteral("-f"),
                     QString::number(page), QStringLiteral("-l"), QString::number(page), path,
                     prefix });
    if (!pdftoppm.waitForFinished() || pdftoppm.exitCode() != 0)
        qFatal("pdftoppm failed on %s: run scripts/deps.sh for poppler-utils", qPrintable(path));
    return QImage(prefix + QStringLiteral(".png")).convertToFormat(QImage::Format_Grayscale8);
}

// The share of pixels far apart in grey: the same glyphs at the same places differ only in
// the edges' shading.
double differingShare(const QImage &a, const QImage &b)
{
    qsizetype differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uchar *lineA = a.constScanLine(y);
        const uchar *lineB = b.constScanLine(y);
        for (int x = 0; x < a.width(); ++x)
            differing += std::abs(lineA[x] - lineB[x]) > 64;
    }
    return double(differing) / double(a.width() * a.height());
}

// The share of pixels far from white.
double inkShare(const QImage &page)
{
    QImage blank(page.size(), QImage::Format_Grayscale8);
    blank.fill(Qt::white);
    return differingShare(page, blank);
}

} // namespace

class RecordedPagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The pages given to the printer once all are made are the ones painted on it straight:
    // as many, the same text on each, and the same marks in the same places.
    void replayedPagesAreThoseOfThePrinter()
    {
        SKIP_WITHOUT_PDF_READER();
        QTemporaryDir dir;
        const QString straight = dir.filePath(QStringLiteral("straight.pdf"));
        const QString replayed = dir.filePath(QStringLiteral("replayed.pdf"));
        const namecard::ShortlistPages pages(
            namecard::analyzeNames(QStringLiteral("李子衿 李乐瑶 李霓裳 陈诗涵"), { 1, 1 }),
            QDate(2026, 12, 16));
        QVERIFY(pages.paint(*pdfPrinter(straight)));
        const auto printer = pdfPrinter(replayed);
        namecard::RecordedPages recorded(*printer);
        QVERIFY(pages.paint(recorded));
        QVERIFY(!QFile::exists(replayed));
        QVERIFY(recorded.replay(*printer));

        // Each page's foot tells how many there are (页 read back as a radical, ⻚).
        const int pageCount = int(recorded.pageCount());
        QVERIFY(pageCount > 1);
        QVERIFY(pdfText(straight, pageCount).contains(QStringLiteral("第%1/%1").arg(pageCount)));
        for (int page = 1; page <= pageCount; ++page) {
            QCOMPARE(pdfText(replayed, page), pdfText(straight, page));
            const QImage expected = pageImage(straight, page);
            const QImage image = pageImage(replayed, page);
            QCOMPARE(image.size(), expected.size());
            QVERIFY2(inkShare(expected) > 0.005, "a page with hardly anything on it");
            QVERIFY2(differingShare(image, expected) < 0.005,
                     qPrintable(QStringLiteral("page %1: %2 of its pixels differ")
                                    .arg(page)
                                    .arg(differingShare(image, expected))));
        }
    }
};

QTEST_MAIN(RecordedPagesTest)
#include "RecordedPagesTest.moc"
