// SPDX-License-Identifier: MIT
#include "ui/export/PdfCharacterText.h"

#include "ui/widgets/CjkFonts.h"

#include <QFont>
#include <QHash>
#include <QList>
#include <QRawFont>
#include <algorithm>
#include <vector>

namespace namecard {

namespace {

// The radicals' blocks, and the characters they may stand in for.
constexpr char32_t firstRadical = 0x2E80;
constexpr char32_t lastRadical = 0x2FDF;
constexpr char32_t firstIdeograph = 0x3400;
constexpr char32_t lastIdeograph = 0x9FFF;

QString codePoints(char32_t first, char32_t last)
{
    QString text;
    for (char32_t c = first; c <= last; ++c)
        text += QChar(char16_t(c));
    return text;
}

// Each radical the font draws with a character's glyph, and that character.
QHash<char32_t, char32_t> radicalCharacters(const QFont &font)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QList<quint32> ideographs =
        raw.glyphIndexesForString(codePoints(firstIdeograph, lastIdeograph));
    QHash<quint32, char32_t> byGlyph;
    for (qsizetype i = 0; i < ideographs.size(); ++i)
        if (ideographs[i] != 0 && !byGlyph.contains(ideographs[i]))
            byGlyph.insert(ideographs[i], firstIdeograph + char32_t(i));
    const QList<quint32> radicals =
        raw.glyphIndexesForString(codePoints(firstRadical, lastRadical));
    QHash<char32_t, char32_t> characters;
    for (qsizetype i = 0; i < radicals.size(); ++i)
        if (const auto found = byGlyph.constFind(radicals[i]); found != byGlyph.cend())
            characters.insert(firstRadical + char32_t(i), *found);
    return characters;
}

QByteArray hex(unsigned value, int digits)
{
    return '<' + QByteArray::number(value, 16).toUpper().rightJustified(digits, '0') + '>';
}

// The "<...>" tokens of a line of a character map, in order.
QList<QByteArray> tokens(const QByteArray &line)
{
    QList<QByteArray> found;
    for (qsizetype at = line.indexOf('<'); at >= 0; at = line.indexOf('<', at + 1)) {
        const qsizetype end = line.indexOf('>', at);
        if (end < 0)
            break;
        found << line.mid(at + 1, end - at - 1);
    }
    return found;
}

class MapFixer {
public:
    explicit MapFixer(const QHash<char32_t, char32_t> &characters)
        : m_characters(characters)
    {
    }

    // One line of a bfrange section, "<a> <b> <u>" or "<a> <b> [<u> ...]", as an array of
    // what each glyph stands for when a radical is among them; else as it was.
    QByteArray rangeLine(const QByteArray &line) const
    {
        const QList<QByteArray> parts = tokens(line);
        if (parts.size() < 3)
            return line;
        const unsigned first = parts[0].toUInt(nullptr, 16);
        const unsigned last = parts[1].toUInt(nullptr, 16);
        QList<QByteArray> targets = parts.mid(2);
        if (!line.contains('[')) {
            // One code point counting up from u, glyph by glyph.
            const unsigned start = parts[2].toUInt(nullptr, 16);
            if (parts[2].size() != 4 || last < first)
                return line;
            targets.clear();
            for (unsigned i = 0; i <= last - first; ++i)
                targets << QByteArray::number(start + i, 16).toUpper().rightJustified(4, '0');
        }
        bool changed = false;
        for (QByteArray &target : targets)
            changed |= fixTarget(target);
        if (!changed)
            return line;
        QByteArray fixed = hex(first, 4) + ' ' + hex(last, 4) + " [";
        for (const QByteArray &target : targets)
            fixed += '<' + target + "> ";
        return fixed + ']';
    }

    // One line of a bfchar section, "<a> <u>".
    QByteArray charLine(const QByteArray &line) const
    {
        QList<QByteArray> parts = tokens(line);
        if (parts.size() != 2 || !fixTarget(parts[1]))
            return line;
        return '<' + parts[0] + "> <" + parts[1] + '>';
    }

private:
    bool fixTarget(QByteArray &target) const
    {
        if (target.size() != 4)
            return false; // a pair of surrogates, or several characters
        const auto found = m_characters.constFind(char32_t(target.toUInt(nullptr, 16)));
        if (found == m_characters.cend())
            return false;
        target = QByteArray::number(unsigned(*found), 16).toUpper().rightJustified(4, '0');
        return true;
    }

    const QHash<char32_t, char32_t> &m_characters;
};

QByteArray fixedMap(const QByteArray &map, const MapFixer &fixer)
{
    QList<QByteArray> lines = map.split('\n');
    enum { Other, Ranges, Chars } section = Other;
    for (QByteArray &line : lines) {
        if (line.endsWith("beginbfrange"))
            section = Ranges;
        else if (line.endsWith("beginbfchar"))
            section = Chars;
        else if (line.startsWith("end"))
            section = Other;
        else if (section == Ranges)
            line = fixer.rangeLine(line);
        else if (section == Chars)
            line = fixer.charLine(line);
    }
    return lines.join('\n');
}

struct Edit {
    qsizetype from;
    qsizetype length;
    QByteArray text;
};

// The character map streams, each rewritten with its length.
std::vector<Edit> mapEdits(const QByteArray &pdf, const MapFixer &fixer)
{
    static const QByteArray lengthKey = "<< /Length ";
    static const QByteArray streamStart = " >>\nstream\n";
    std::vector<Edit> edits;
    for (qsizetype at = pdf.indexOf(lengthKey); at >= 0; at = pdf.indexOf(lengthKey, at + 1)) {
        const qsizetype digits = at + lengthKey.size();
        const qsizetype digitsEnd = pdf.indexOf(streamStart, digits);
        bool isNumber = false;
        const qsizetype length = pdf.mid(digits, digitsEnd - digits).toLongLong(&isNumber);
        if (digitsEnd < 0 || !isNumber)
            continue;
        const qsizetype body = digitsEnd + streamStart.size();
        const QByteArray map = pdf.mid(body, length);
        if (!map.contains("begincmap"))
            continue;
        const QByteArray fixed = fixedMap(map, fixer);
        if (fixed == map)
            continue;
        edits.push_back({ digits, digitsEnd - digits, QByteArray::number(fixed.size()) });
        edits.push_back({ body, length, fixed });
    }
    return edits;
}

// Where a byte of the original file is after the edits before it.
qsizetype moved(qsizetype offset, const std::vector<Edit> &edits)
{
    qsizetype shift = 0;
    for (const Edit &edit : edits)
        if (edit.from < offset)
            shift += edit.text.size() - edit.length;
    return offset + shift;
}

// The cross-reference table and startxref, at the file's end, pointed at the moved objects;
// originalTable is where the table stood before the edits.
void moveIndex(QByteArray &pdf, qsizetype originalTable, const std::vector<Edit> &edits)
{
    const qsizetype table = pdf.lastIndexOf("\nxref\n");
    const qsizetype start = pdf.lastIndexOf("startxref\n");
    if (table < 0 || start < 0)
        return;
    constexpr qsizetype entrySize = 20; // "0000012345 00000 n \n"
    const qsizetype header = table + 6; // "0 30\n": the first object and how many
    const qsizetype firstEntry = pdf.indexOf('\n', header) + 1;
    const qsizetype count =
        pdf.mid(header, firstEntry - header).split(' ').value(1).trimmed().toLongLong();
    for (qsizetype i = 0; i < count; ++i) {
        const qsizetype entry = firstEntry + i * entrySize;
        if (pdf.at(entry + 17) != 'n')
            continue; // a free entry
        const qsizetype offset = pdf.mid(entry, 10).toLongLong();
        pdf.replace(entry, 10, QByteArray::number(moved(offset, edits)).rightJustified(10, '0'));
    }
    const qsizetype number = start + 10;
    const qsizetype numberEnd = pdf.indexOf('\n', number);
    pdf.replace(number, numberEnd - number, QByteArray::number(moved(originalTable, edits)) + ' ');
}

} // namespace

QByteArray withCharacterText(QByteArray pdf)
{
    // The CJK faces draw radicals alike; the serif one is what the cards are set in.
    static const QHash<char32_t, char32_t> characters =
        radicalCharacters(layoutFont(QStringLiteral("宋体"), 12));
    const MapFixer fixer(characters);
    const std::vector<Edit> edits = mapEdits(pdf, fixer);
    if (edits.empty())
        return pdf;
    const qsizetype originalTable = pdf.lastIndexOf("\nxref\n") + 1;
    // From the last edit back, so that the places of those before it still hold.
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit)
        pdf.replace(edit->from, edit->length, edit->text);
    moveIndex(pdf, originalTable, edits);
    return pdf;
}

} // namespace namecard
