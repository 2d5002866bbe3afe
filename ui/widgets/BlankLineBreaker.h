// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>

// Where lines end when text may wrap only at blanks, so that a name ("王子涵") is never
// split across two lines. A line ends after the blanks that follow its last word (blanks
// may hang past the edge, as Qt lets them); a U+2028 line separator ends a line at once;
// only a word wider than a whole line is cut, where it stops fitting.
class BlankLineBreaker {
public:
    // width: room for a line's text in pixels; tabWidth: the most room one tab can take.
    BlankLineBreaker(const QFont &font, qreal width, qreal tabWidth);

    struct LineEnd {
        qsizetype next; // where the following line starts; text.size() at the end
        bool hard; // the line ends at a line separator
    };
    LineEnd lineAfter(QStringView text, qsizetype start) const;

    qreal width() const { return m_width; }

private:
    struct Glyph {
        qreal advance;
        qreal overshoot; // how far the ink reaches past the advance, or 0
        qsizetype length; // UTF-16 units
    };
    Glyph measure(QStringView text, qsizetype pos) const;

    QFontMetricsF m_metrics;
    qreal m_width;
    qreal m_tabWidth;
    mutable QHash<char16_t, Glyph> m_glyphs; // one entry per distinct character met
};
