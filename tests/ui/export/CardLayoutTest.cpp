// SPDX-License-Identifier: MIT
#include "ui/export/CardLayout.h"

#include "ui/export/CardSheet.h"
#include "ui/export/ShortlistCard.h"
#include "ui/namecard/NameTools.h"

#include <QBuffer>
#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {

// The cards' heights for the page breaks, laid out apart from the device, against each card
// laid out on the device itself as it is painted.
void heightsAreTheDevicesOwn(QPaintDevice &device, const QString &names)
{
    const auto analysed = namecard::analyzeNames(names, { 1, 1 });
    const auto card = [&](std::size_t at) {
        return namecard::shortlistCard(analysed[at], int(at) + 1);
    };
    const qreal width = device.width();
    const std::vector<qreal> heights = namecard::cardHeights(device, width, analysed.size(), card);
    QCOMPARE(heights.size(), analysed.size());
    const namecard::CardSetter setter(device, width);
    for (std::size_t at = 0; at < analysed.size(); ++at)
        QCOMPARE(heights[at], setter.laidOut(card(at)).height());
}

} // namespace

class CardLayoutTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void heightsOnAPdfWriter_data()
    {
        QTest::addColumn<QString>("names");
        QTest::newRow("none") << QString();
        QTest::newRow("one") << QStringLiteral("李子衿");
        QTest::newRow("an odd count") << QStringLiteral("李子衿 李乐瑶 李霓裳 欧阳明 李子");
    }

    void heightsOnAPdfWriter()
    {
        QFETCH(QString, names);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setResolution(300);
        heightsAreTheDevicesOwn(writer, names);
    }

    void heightsOnAPrinter()
    {
        QTemporaryDir dir;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
        heightsAreTheDevicesOwn(printer, QStringLiteral("李子衿 李乐瑶 李霓裳"));
    }
};

QTEST_MAIN(CardLayoutTest)
#include "CardLayoutTest.moc"
