// SPDX-License-Identifier: MIT
#include "ui/export/CardSheet.h"

#include "ui/widgets/CjkFonts.h"

#include <QPaintDevice>
#include <QPainter>
#include <algorithm>

namespace namecard {

namespace {

constexpr qreal bodyPoints = 11;
// Lengths in pixels of 96 to the inch, scaled to the device.
constexpr qreal cellPadding = 3;
constexpr qreal glossWidth = 90; // a gloss wraps in a narrow cell: it runs to twenty characters
constexpr qreal paragraphGap = 8;
constexpr qreal tableGap = 4; // above a table, close to the name it is of
constexpr qreal belowTable = 12;
constexpr qreal listIndent = 14;
constexpr qreal ruleWidth = 1;
// A cell's line, never broken.
constexpr qreal unlimited = 1e6;
// The cells kept for the cards to come: a few hundred in a list of one surname.
constexpr qsizetype keptCells = 4096;

const QColor ruleColour(0x80, 0x80, 0x80);

QFont sized(QFont font, qreal points, bool bold, const QPaintDevice &device)
{
    font.setPointSizeF(points);
    font.setBold(bold);
    return QFont(font, &device);
}

QTextCharFormat format(const QFont &font, const QColor &colour = Qt::black)
{
    QTextCharFormat made;
    made.setFont(font);
    made.setForeground(colour);
    return made;
}

// Breaks the text into lines of the width, one under the other, a word too long for a line
// where it must; its glyphs kept for painting.
qreal breakLines(QTextLayout &layout, qreal width)
{
    QTextOption option = layout.textOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
    }
    layout.endLayout();
    return y;
}

qreal heightOf(const QTextLayout &layout)
{
    const int lines = layout.lineCount();
    return lines == 0 ? 0 : layout.lineAt(lines - 1).rect().bottom();
}

qreal naturalWidth(const QTextLayout &layout)
{
    qreal width = 0;
    for (int i = 0; i < layout.lineCount(); ++i)
        width = std::max(width, layout.lineAt(i).naturalTextWidth());
    return width;
}

} // namespace

QFont cardBodyFont()
{
    QFont font = layoutFont(QStringLiteral("宋体"), 1);
    font.setPointSizeF(bodyPoints);
    return font;
}

void CardSheet::paint(QPainter &painter) const
{
    painter.save();
    painter.setPen(Qt::black);
    for (const PlacedText &text : m_texts)
        text.layout->draw(&painter, text.at);
    painter.setPen(QPen(ruleColour, m_rule));
    painter.setBrush(Qt::NoBrush);
    painter.drawRects(m_cells.data(), int(m_cells.size()));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const QPointF &bullet : m_bullets)
        painter.drawEllipse(bullet, m_bulletRadius, m_bulletRadius);
    painter.restore();
}

CardSetter::CardSetter(const QPaintDevice &device, qreal width)
    : m_device(device)
    , m_width(width)
    , m_scale(device.logicalDpiY() / 96.0)
    , m_body(sized(cardBodyFont(), bodyPoints, false, device))
    , m_header(sized(cardBodyFont(), bodyPoints, true, device))
{
    const QFont base = cardBodyFont();
    m_formats = {
        format(m_body), // Body
        format(m_header), // Strong
        format(m_header, QColor(0xb2, 0x22, 0x22)), // Marked
        format(m_body, QColor(0x60, 0x60, 0x60)), // Citation
        format(sized(base, bodyPoints * 0.8, false, device)), // Small
        format(sized(base, 12, false, device), QColor(0x80, 0x80, 0x80)), // Number
        format(sized(base, 26, true, device)), // Name
        format(sized(base, 16, false, device)), // Pinyin
        format(sized(base, 20, true, device)), // Heading
    };
    Q_ASSERT(m_formats.size() == std::size_t(RunStyle::Heading) + 1);
}

CardSheet CardSetter::laidOut(const CardText &text) const
{
    CardSheet sheet;
    sheet.m_rule = pixels(ruleWidth);
    qreal y = 0;
    const CardBlock *before = nullptr;
    for (const CardBlock &block : text) {
        const auto *paragraph = std::get_if<CardParagraph>(&block);
        if (before) {
            const auto *last = std::get_if<CardParagraph>(before);
            const bool inAList = paragraph && last && paragraph->bullet && last->bullet;
            y += inAList ? 0 : pixels(!paragraph ? tableGap : last ? paragraphGap : belowTable);
        }
        y = paragraph ? addParagraph(sheet, *paragraph, y)
                      : addTable(sheet, std::get<CardTable>(block), y);
        before = &block;
    }
    sheet.m_height = y;
    return sheet;
}

std::shared_ptr<const QTextLayout> CardSetter::cell(const QString &text, bool header) const
{
    auto &kept = m_keptCells[header ? 1 : 0];
    if (const auto found = kept.constFind(text); found != kept.cend())
        return *found;
    auto layout = std::make_shared<QTextLayout>(text, header ? m_header : m_body, &m_device);
    breakLines(*layout, unlimited);
    if (kept.size() >= keptCells)
        kept.clear();
    kept.insert(text, layout);
    return layout;
}

qreal CardSetter::addParagraph(CardSheet &sheet, const CardParagraph &paragraph, qreal y) const
{
    QString text;
    QList<QTextLayout::FormatRange> ranges;
    for (const TextRun &run : paragraph.runs) {
        ranges.append(
            { int(text.size()), int(run.text.size()), m_formats[std::size_t(run.style)] });
        text += run.text;
    }
    auto layout = std::make_shared<QTextLayout>(text, m_body, &m_device);
    layout->setFormats(ranges);
    const qreal indent = paragraph.bullet ? pixels(listIndent) : 0;
    const qreal height = breakLines(*layout, m_width - indent);
    if (paragraph.bullet && layout->lineCount() > 0) {
        const QTextLine first = layout->lineAt(0);
        sheet.m_bulletRadius = first.height() * 0.16;
        sheet.m_bullets.emplace_back(indent / 2, y + first.ascent() * 0.6);
    }
    sheet.m_texts.push_back({ std::move(layout), QPointF(indent, y) });
    return y + height;
}

qreal CardSetter::addTable(CardSheet &sheet, const CardTable &table, qreal top) const
{
    const qreal padding = pixels(cellPadding + ruleWidth); // inside the cell's border
    // Each row's cells: its label, one per character, the total; each column as wide as its
    // widest cell, a gloss's the narrow width it wraps to.
    struct Cell {
        std::shared_ptr<const QTextLayout> layout;
        bool centred;
    };
    std::vector<std::vector<Cell>> rows;
    std::vector<qreal> widths;
    for (const CharacterRow &row : table) {
        std::vector<Cell> &cells = rows.emplace_back();
        cells.push_back({ cell(row.label, true), true });
        for (const QString &text : row.cells) {
            if (!row.wraps) {
                cells.push_back({ cell(text, false), true });
                continue;
            }
            auto gloss = std::make_shared<QTextLayout>(text, m_body, &m_device);
            breakLines(*gloss, pixels(glossWidth));
            cells.push_back({ std::move(gloss), false });
        }
        cells.push_back({ cell(row.wraps ? QString() : row.total, false), true });
        widths.resize(std::max(widths.size(), cells.size()), 0);
        for (std::size_t column = 0; column < cells.size(); ++column)
            widths[column] = std::max(widths[column],
                                      cells[column].centred ? naturalWidth(*cells[column].layout)
                                                            : pixels(glossWidth));
    }
    qreal y = top;
    for (const std::vector<Cell> &cells : rows) {
        qreal height = 0;
        for (const Cell &cell : cells)
            height = std::max(height, heightOf(*cell.layout));
        height += 2 * padding;
        qreal x = 0;
        for (std::size_t column = 0; column < cells.size(); ++column) {
            const Cell &cell = cells[column];
            const qreal inset =
                cell.centred ? (widths[column] - naturalWidth(*cell.layout)) / 2 : 0;
            sheet.m_texts.push_back({ cell.layout, QPointF(x + padding + inset, y + padding) });
            sheet.m_cells.emplace_back(x, y, widths[column] + 2 * padding, height);
            x += widths[column] + 2 * padding;
        }
        y += height;
    }
    return y;
}

} // namespace namecard
