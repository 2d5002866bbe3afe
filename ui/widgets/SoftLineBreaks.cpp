// SPDX-License-Identifier: MIT
#include "ui/widgets/SoftLineBreaks.h"

#include "ui/widgets/BlankLineBreaker.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace softbreaks {

QString visibleText(const QTextDocument &document)
{
    return document.toRawText().remove(QChar::ParagraphSeparator);
}

QString withBreaks(QStringView visible, const BlankLineBreaker &breaker)
{
    QString result;
    result.reserve(visible.size() + visible.size() / 32);
    qsizetype start = 0;
    while (start < visible.size()) {
        const BlankLineBreaker::LineEnd end = breaker.lineAfter(visible, start);
        result += visible.mid(start, end.next - start);
        if (!end.hard && end.next < visible.size())
            result += QLatin1Char('\n');
        start = end.next;
    }
    return result;
}

QString inChunks(QStringView visible, qsizetype length)
{
    QString result;
    result.reserve(visible.size() + visible.size() / length + 1);
    qsizetype start = 0;
    while (start < visible.size()) {
        qsizetype end = visible.size();
        for (qsizetype at = start + length; at < visible.size(); ++at) {
            if (visible[at] == u' ' || visible[at] == u'\t') {
                end = at + 1;
                break;
            }
        }
        result += visible.mid(start, end - start);
        if (end < visible.size())
            result += QLatin1Char('\n');
        start = end;
    }
    return result;
}

qsizetype visibleOffset(const QTextDocument &document, int position)
{
    return position - document.findBlock(position).blockNumber();
}

int documentPosition(const QTextDocument &document, qsizetype offset)
{
    QTextBlock block = document.firstBlock();
    // A block holds its text and the separator after it; the separators are not visible.
    while (block.next().isValid() && offset >= block.length() - 1) {
        offset -= block.length() - 1;
        block = block.next();
    }
    return block.position() + int(std::min<qsizetype>(offset, block.length() - 1));
}

namespace {

// The visible text from one block on, read one block at a time as the lines need it,
// with the offsets (from the first block's start) where the old blocks after it began.
class BlockWindow {
public:
    explicit BlockWindow(const QTextBlock &first)
        : m_text(first.text())
        , m_next(first.next())
    {
    }

    bool grow()
    {
        if (!m_next.isValid())
            return false;
        m_starts.append(m_text.size());
        m_text += m_next.text();
        m_next = m_next.next();
        return true;
    }

    // The first old line start after offset, reading on as far as needed; -1 at the end.
    qsizetype nextOldStartAfter(qsizetype offset)
    {
        const auto found = std::upper_bound(m_starts.cbegin(), m_starts.cend(), offset);
        if (found != m_starts.cend())
            return *found;
        while (grow()) {
            if (m_starts.back() > offset)
                return m_starts.back();
        }
        return -1;
    }

    const QString &text() const { return m_text; }
    const QList<qsizetype> &oldStarts() const { return m_starts; }

private:
    QString m_text;
    QTextBlock m_next;
    QList<qsizetype> m_starts;
};

qsizetype countOf(const QList<qsizetype> &offsets, qsizetype offset)
{
    return std::count(offsets.cbegin(), offsets.cend(), offset);
}

} // namespace

int reflow(QTextDocument &document, int from, int to, const BlankLineBreaker &breaker,
           int lineBudget)
{
    const int lastPosition = document.characterCount() - 1;
    QTextBlock first = document.findBlock(std::clamp(from, 0, lastPosition));
    if (first.previous().isValid())
        first = first.previous();
    const qsizetype changeEnd = visibleOffset(document, std::clamp(to, 0, lastPosition))
        - visibleOffset(document, first.position());

    // Lay the lines out again until one ends past the change where an old line ended in the
    // same way: from there on the old lines stand. Once the budget is spent, the lines end no
    // later than the next old line start (a ceiling), where they meet the old lines at once.
    BlockWindow window(first);
    QList<qsizetype> newStarts;
    qsizetype lineStart = 0;
    qsizetype ceiling = -1;
    qsizetype cutLine = -1;
    int linesPastChange = 0;
    for (;;) {
        const QStringView read =
            ceiling < 0 ? QStringView(window.text()) : QStringView(window.text()).left(ceiling);
        BlankLineBreaker::LineEnd end = breaker.lineAfter(read, lineStart);
        while (ceiling < 0 && end.next == window.text().size() && window.grow())
            end = breaker.lineAfter(window.text(), lineStart);
        if (end.next == ceiling) {
            newStarts.append(ceiling);
            cutLine = lineStart;
            break;
        }
        if (end.next >= window.text().size())
            break;
        if (!end.hard)
            newStarts.append(end.next);
        // A soft end meets an old one at the same offset; a line separator that was there
        // before the change ended an old line as well.
        const bool met = end.hard
            ? end.next > changeEnd && countOf(window.oldStarts(), end.next) == 0
            : end.next >= changeEnd && countOf(window.oldStarts(), end.next) == 1;
        if (met)
            break;
        lineStart = end.next;
        if (ceiling < 0 && lineStart >= changeEnd && ++linesPastChange >= lineBudget)
            ceiling = window.nextOldStartAfter(lineStart);
    }

    // Every old break read lies at or before the last line end, so all of them are settled.
    QList<qsizetype> offsets = window.oldStarts() + newStarts;
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end()), offsets.end());
    QTextCursor cursor(&document);
    bool editing = false;
    // From the end backwards, so the positions still to visit keep their place.
    for (auto it = offsets.crbegin(); it != offsets.crend(); ++it) {
        const qsizetype oldCount = countOf(window.oldStarts(), *it);
        const qsizetype newCount = countOf(newStarts, *it);
        if (oldCount == newCount)
            continue;
        const auto before =
            std::count_if(window.oldStarts().cbegin(), window.oldStarts().cend(),
                          [offset = *it](qsizetype start) { return start < offset; });
        if (!editing) {
            cursor.joinPreviousEditBlock();
            editing = true;
        }
        cursor.setPosition(first.position() + int(*it + before));
        for (qsizetype i = newCount; i < oldCount; ++i)
            cursor.deleteChar();
        if (newCount > oldCount)
            cursor.insertBlock();
    }
    if (editing)
        cursor.endEditBlock();
    if (cutLine < 0)
        return -1;
    // Before the cut line lie its own offset and one new separator per new line start.
    return first.position() + int(cutLine)
        + int(std::count_if(newStarts.cbegin(), newStarts.cend(),
                            [cutLine](qsizetype start) { return start <= cutLine; }));
}

} // namespace softbreaks
