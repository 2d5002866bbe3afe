// SPDX-License-Identifier: MIT
#pragma once

#include "ui/export/CardText.h"

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRectF>
#include <QTextCharFormat>
#include <QTextLayout>
#include <memory>
#include <vector>

class QPainter;
class QPaintDevice;

namespace namecard {

// The cards' body text.
QFont cardBodyFont();

// A card laid out: each line of text placed, and the table's cells. Its text is shaped for the
// fonts of the thread that laid it out, so it is painted there.
class CardSheet {
public:
    qreal height() const { return m_height; }

    // Paints it with its top left corner at the painter's origin.
    void paint(QPainter &painter) const;

private:
    friend class CardSetter;

    struct PlacedText {
        std::shared_ptr<const QTextLayout> layout;
        QPointF at;
    };

    std::vector<PlacedText> m_texts;
    std::vector<QRectF> m_cells;
    std::vector<QPointF> m_bullets;
    qreal m_rule = 0;
    qreal m_bulletRadius = 0;
    qreal m_height = 0;
};

// Lays cards out for a device at a width, with Qt's text layout and the device's metrics
// alone: the cards' structure is known, so no rich text is parsed. One setter to a thread, as
// Qt's fonts are; it keeps the cells it has laid out, as the table's labels, counts and
// readings come again on card after card.
class CardSetter {
public:
    CardSetter(const QPaintDevice &device, qreal width);

    CardSheet laidOut(const CardText &text) const;

private:
    qreal pixels(qreal cssPixels) const { return cssPixels * m_scale; }
    std::shared_ptr<const QTextLayout> cell(const QString &text, bool header) const;
    qreal addParagraph(CardSheet &sheet, const CardParagraph &paragraph, qreal y) const;
    qreal addTable(CardSheet &sheet, const CardTable &table, qreal y) const;

    const QPaintDevice &m_device;
    qreal m_width;
    qreal m_scale;
    QFont m_body;
    QFont m_header;
    std::vector<QTextCharFormat> m_formats; // by RunStyle
    mutable QHash<QString, std::shared_ptr<const QTextLayout>> m_keptCells[2]; // body, header
};

} // namespace namecard
