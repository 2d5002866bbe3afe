// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameAnalysis.h"
#include "ui/export/CardText.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace namecard {

// The pick list as name cards, one per name in the list's order under a title, laid out for
// pages or for one long picture. Each card is laid out on its own, so that a page breaks
// between two cards and never inside one; its text is made when it is laid out, as the text
// of thousands of cards would take twice the room of their analyses.
class ShortlistPages {
public:
    ShortlistPages(std::vector<chardata::NameAnalysis> names, QDate date,
                   const QString &baziLine = {});

    // Paints the pages on a PDF writer or a printer, begun and ended here; the page number at
    // the foot of each. A card taller than a page is made smaller to fit it. False when the
    // device cannot be painted on (a printer's file that cannot be written), or when goOn,
    // told after each page how many of how many are done, says to stop.
    using GoOn = std::function<bool(int pagesDone, int pages)>;
    bool paint(QPagedPaintDevice &device, const GoOn &goOn = {}) const;

    // Everything in one picture of the given width in pixels, as tall as the cards need:
    // null when that is too tall to make.
    QImage longPicture(int width) const;
    // The cards from..to (the title above the first card) in one such picture.
    QImage longPicture(int width, std::size_t from, std::size_t to) const;

    std::size_t cardCount() const { return m_names.size(); }

    // Each page's first card: from where, in cards of these heights, a page of room for the
    // given height starts (the first page's room taken by the title first).
    static std::vector<int> pageStarts(const std::vector<qreal> &cardHeights, qreal titleHeight,
                                       qreal pageHeight);

private:
    CardText card(std::size_t card) const;

    CardText m_title;
    std::vector<chardata::NameAnalysis> m_names;
};

} // namespace namecard
