// SPDX-License-Identifier: MIT
#include "ui/export/ShortlistPages.h"

#include "ui/export/CardLayout.h"
#include "ui/export/CardSheet.h"
#include "ui/export/ShortlistCard.h"

#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace namecard {

namespace {

// A phone shows a picture 1080 px wide at about this many pixels to the inch of text, so the
// cards read there as on paper.
constexpr int pictureDotsPerInch = 216;
constexpr qreal pictureMarginInches = 0.2;
// Between two cards, with a rule in its middle.
constexpr qreal gapInches = 0.22;
// The tallest picture that PNG viewers and phones commonly open (about 70 cards); a longer
// list goes to a PDF instead.
constexpr int tallestPicture = 65535;

void drawRule(QPainter &painter, qreal y, qreal width)
{
    painter.save();
    painter.setPen(QPen(QColor(0xb0, 0xb0, 0xb0), 0));
    painter.drawLine(QPointF(0, y), QPointF(width, y));
    painter.restore();
}

} // namespace

ShortlistPages::ShortlistPages(std::vector<chardata::NameAnalysis> names, QDate date,
                               const QString &baziLine)
    : m_title(shortlistTitle(names, date, baziLine))
    , m_names(std::move(names))
{
}

CardText ShortlistPages::card(std::size_t card) const
{
    return shortlistCard(m_names[card], int(card) + 1);
}

std::vector<int> ShortlistPages::pageStarts(const std::vector<qreal> &cardHeights,
                                            qreal titleHeight, qreal pageHeight)
{
    std::vector<int> starts { 0 };
    qreal used = titleHeight;
    for (int card = 0; card < int(cardHeights.size()); ++card) {
        // A card alone on its page stays there however tall; it is made smaller instead.
        if (card > starts.back() && used + cardHeights[std::size_t(card)] > pageHeight) {
            starts.push_back(card);
            used = 0;
        }
        used += cardHeights[std::size_t(card)];
    }
    return starts;
}

bool ShortlistPages::paint(QPagedPaintDevice &device, const GoOn &goOn) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    const qreal width = device.width();
    const qreal gap = gapInches * device.logicalDpiY();
    QFont footFont = cardBodyFont();
    footFont.setPointSizeF(footFont.pointSizeF() * 0.8);
    painter.setFont(footFont);
    const qreal footHeight = painter.fontMetrics().height() * 2;
    const qreal room = device.height() - footHeight;

    // The cards are laid out twice, for the pages' count and then for painting, rather than
    // held laid out until painted: thousands of them would take hundreds of megabytes.
    const CardSetter setter(device, width);
    const CardSheet title = setter.laidOut(m_title);
    const qreal titleHeight = title.height() + gap;
    std::vector<qreal> heights =
        cardHeights(device, width, m_names.size(), [this](std::size_t at) { return card(at); });
    for (qreal &height : heights)
        height += gap;
    std::vector<int> starts = pageStarts(heights, titleHeight, room);
    const int pages = int(starts.size());
    starts.push_back(int(m_names.size()));
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        qreal y = 0;
        if (page == 0) {
            title.paint(painter);
            y = titleHeight;
        }
        for (int at = starts[std::size_t(page)]; at < starts[std::size_t(page) + 1]; ++at) {
            if (y > 0)
                drawRule(painter, y - gap / 2, width);
            const CardSheet sheet = setter.laidOut(card(std::size_t(at)));
            const qreal height = sheet.height();
            const qreal scale = std::min<qreal>(1, (room - y) / height);
            painter.save();
            painter.translate(0, y);
            painter.scale(scale, scale);
            sheet.paint(painter);
            painter.restore();
            y += height * scale + gap;
        }
        painter.drawText(QRectF(0, room, width, footHeight), Qt::AlignHCenter | Qt::AlignBottom,
                         QStringLiteral("第 %1 / %2 页").arg(page + 1).arg(pages));
        if (goOn && !goOn(page + 1, pages)) {
            painter.end();
            return false;
        }
    }
    return painter.end();
}

QImage ShortlistPages::longPicture(int width) const
{
    return longPicture(width, 0, m_names.size());
}

QImage ShortlistPages::longPicture(int width, std::size_t from, std::size_t to) const
{
    const int dotsPerMeter = int(std::lround(pictureDotsPerInch / 0.0254));
    const auto withResolution = [dotsPerMeter](QImage image) {
        image.setDotsPerMeterX(dotsPerMeter);
        image.setDotsPerMeterY(dotsPerMeter);
        return image;
    };
    QImage reference = withResolution(QImage(1, 1, QImage::Format_RGB32));
    const int margin = int(pictureMarginInches * pictureDotsPerInch);
    const qreal gap = gapInches * pictureDotsPerInch;
    // A picture holds a few dozen cards, laid out together.
    const CardSetter setter(reference, width - 2 * margin);
    std::vector<CardSheet> parts;
    if (from == 0)
        parts.push_back(setter.laidOut(m_title));
    for (std::size_t at = from; at < to; ++at)
        parts.push_back(setter.laidOut(card(at)));
    // Each part in a band of its own, copied into the picture: painting far down a tall
    // image would go beyond the coordinates Qt's rasterizer can hold.
    std::vector<int> bandHeights;
    int height = 2 * margin;
    for (const auto &part : parts) {
        bandHeights.push_back(int(std::ceil(part.height() + gap)));
        height += bandHeights.back();
    }
    if (height > tallestPicture)
        return {};
    QImage picture = withResolution(QImage(width, height, QImage::Format_RGB888));
    if (picture.isNull())
        return {};
    picture.fill(Qt::white);
    int y = margin;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        QImage band = withResolution(QImage(width, bandHeights[i], QImage::Format_RGB32));
        band.fill(Qt::white);
        {
            QPainter painter(&band);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.translate(margin, 0);
            parts[i].paint(painter);
            if (i + 1 < parts.size())
                drawRule(painter, bandHeights[i] - gap / 2, width - 2 * margin);
        }
        const QImage rows = band.convertToFormat(QImage::Format_RGB888);
        for (int row = 0; row < rows.height(); ++row)
            std::memcpy(picture.scanLine(y + row), rows.constScanLine(row),
                        std::size_t(rows.bytesPerLine()));
        y += bandHeights[i];
    }
    return picture;
}

} // namespace namecard
