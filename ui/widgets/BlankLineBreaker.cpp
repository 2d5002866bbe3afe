// SPDX-License-Identifier: MIT
#include "ui/widgets/BlankLineBreaker.h"

namespace {

bool isBlank(QChar c)
{
    return c.isSpace() && c != QChar::LineSeparator;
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
        while (wordEnd < text.size() && !text[wordEnd].isSpace()) {
            qsizetype length = 0;
            wordWidth += advance(text, wordEnd, &length);
            wordEnd += length;
        }
        if (used + wordWidth > m_width) {
            if (hasWord)
                return { pos, false };
            // Nothing but this word on the line and still too wide: cut it where it stops
            // fitting, keeping at least one character.
            qsizetype cut = pos;
            while (cut < wordEnd) {
                qsizetype length = 0;
                const qreal step = advance(text, cut, &length);
                if (cut > pos && used + step > m_width)
                    break;
                used += step;
                cut += length;
            }
            return { cut, false };
        }
        hasWord = hasWord || wordEnd > pos;
        used += wordWidth;
        pos = wordEnd;
        while (pos < text.size() && isBlank(text[pos])) {
            qsizetype length = 0;
            used += advance(text, pos, &length);
            pos += length;
        }
    }
    return { text.size(), false };
}

qreal BlankLineBreaker::advance(QStringView text, qsizetype pos, qsizetype *length) const
{
    const QChar c = text[pos];
    if (c.isHighSurrogate() && pos + 1 < text.size() && text[pos + 1].isLowSurrogate()) {
        *length = 2;
        return m_metrics.horizontalAdvance(text.mid(pos, 2).toString());
    }
    *length = 1;
    if (c == QLatin1Char('\t'))
        return m_tabWidth;
    const auto cached = m_advances.constFind(c.unicode());
    if (cached != m_advances.constEnd())
        return *cached;
    return *m_advances.insert(c.unicode(), m_metrics.horizontalAdvance(c));
}
