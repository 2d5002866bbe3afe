// SPDX-License-Identifier: MIT
#include "ui/widgets/BlankLineBreaker.h"

#include "core/Blank.h"

#include <algorithm>

namespace {

// A blank the line keeps (it may hang past the edge); a line separator ends the line.
bool isTrailingBlank(QChar c)
{
    return isBlank(c.unicode()) && c != QChar::LineSeparator;
}

} // namespace

BlankLineBreaker::BlankLineBreaker(const QFont &font, qreal width, qreal tabWidth)
    : m_metrics(font)
    , m_width(width)
    , m_tabWidth(tabWidth)
{
}

BlankLineBreaker::LineEnd BlankLineBreaker::lineAfter(QStringView text, qsizetype start) const
{
    qreal used = 0;
    bool hasWord = false;
    qsizetype pos = start;
    while (pos < text.size()) {
        if (text[pos] == QChar::LineSeparator)
            return { pos + 1, true };
        qsizetype wordEnd = pos;
        qreal wordWidth = 0;
        qreal overshoot = 0; // ink of the word's last character past its advance
        while (wordEnd < text.size() && !isBlank(text[wordEnd].unicode())) {
            const Glyph glyph = measure(text, wordEnd);
            wordWidth += glyph.advance;
            overshoot = glyph.overshoot;
            wordEnd += glyph.length;
        }
        // Qt counts the last character's overshoot when it decides whether a line is full.
        if (used + wordWidth + overshoot > m_width) {
            if (hasWord)
                return { pos, false };
            // Nothing but this word on the line and still too wide: cut it where it stops
            // fitting, keeping at least one character.
            qsizetype cut = pos;
            while (cut < wordEnd) {
                const Glyph glyph = measure(text, cut);
                if (cut > pos && used + glyph.advance + glyph.overshoot > m_width)
                    break;
                used += glyph.advance;
                cut += glyph.length;
            }
            return { cut, false };
        }
        hasWord = hasWord || wordEnd > pos;
        used += wordWidth;
        pos = wordEnd;
        while (pos < text.size() && isTrailingBlank(text[pos])) {
            const Glyph glyph = measure(text, pos);
            used += glyph.advance;
            pos += glyph.length;
        }
    }
    return { text.size(), false };
}

BlankLineBreaker::Glyph BlankLineBreaker::measure(QStringView text, qsizetype pos) const
{
    const QChar c = text[pos];
    if (c.isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate()) {
        const QString pair = text.mid(pos, 2).toString();
        return { m_metrics.horizontalAdvance(pair), 0, 2 };
    }
    if (c == QLatin1Char('\t'))
        return { m_tabWidth, 0, 1 };
    const auto cached = m_glyphs.constFind(c.unicode());
    if (cached != m_glyphs.constEnd())
        return *cached;
    const Glyph glyph { m_metrics.horizontalAdvance(c),
                        std::max<qreal>(0, -m_metrics.rightBearing(c)), 1 };
    return *m_glyphs.insert(c.unicode(), glyph);
}
