// SPDX-License-Identifier: MIT
#include "settings/ProfileText.h"

#include "settings/ProfileLines.h"
#include "settings/ProfileValue.h"

namespace profile {
namespace {

std::string_view contentOf(std::string_view file, const Line &line)
{
    return file.substr(line.begin, line.contentEnd - line.begin);
}

// The name of a section header line, or nothing. The closing bracket is the last one
// that is a character of its own, never the second byte of a double-byte character.
std::optional<std::string_view> sectionName(std::string_view content)
{
    const std::string_view text = trimBlanks(content);
    if (!text.starts_with('['))
        return std::nullopt;
    std::optional<std::size_t> close;
    for (std::size_t pos = 1; pos < text.size(); pos += gbk::charLengthAt(text, pos)) {
        if (text[pos] == ']')
            close = pos;
    }
    if (!close)
        return std::nullopt;
    return trimBlanks(text.substr(1, *close - 1));
}

struct KeyLine {
    std::string_view key; // blanks dropped
    std::string_view keyText; // as written, up to "="
    std::string_view afterEquals; // the raw value
};

std::optional<KeyLine> keyLine(std::string_view content)
{
    if (trimBlanks(content).starts_with(';'))
        return std::nullopt;
    // "=" is never the second byte of a character, so a byte search is exact.
    const std::size_t equals = content.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    const std::string_view keyText = content.substr(0, equals);
    return KeyLine { trimBlanks(keyText), keyText, content.substr(equals + 1) };
}

// Lines [first, last) of the first section with that name; first is past the header.
struct SectionRange {
    std::size_t header;
    std::size_t first;
    std::size_t last;
};

std::optional<SectionRange> findSection(std::string_view file, const std::vector<Line> &lines,
                                        std::string_view section)
{
    const std::string_view wanted = trimBlanks(section);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(contentOf(file, lines[i]));
        if (!name || !equalNames(*name, wanted))
            continue;
        std::size_t last = i + 1;
        while (last < lines.size() && !sectionName(contentOf(file, lines[last])))
            ++last;
        return SectionRange { i, i + 1, last };
    }
    return std::nullopt;
}

struct Entry {
    std::size_t line; // the key line
    std::size_t afterLast; // past its continuation lines
    KeyLine key;
};

std::optional<Entry> findEntry(std::string_view file, const std::vector<Line> &lines,
                               const SectionRange &range, std::string_view key)
{
    const std::string_view wanted = trimBlanks(key);
    for (std::size_t i = range.first; i < range.last; ++i) {
        const auto parsed = keyLine(contentOf(file, lines[i]));
        if (!parsed || !equalNames(parsed->key, wanted))
            continue;
        std::size_t afterLast = i + 1;
        while (afterLast < range.last && readContinuation(contentOf(file, lines[afterLast])))
            ++afterLast;
        return Entry { i, afterLast, *parsed };
    }
    return std::nullopt;
}

bool endsWithLineBreak(const Line &line)
{
    return line.end > line.contentEnd;
}

} // namespace

std::optional<std::string> findValue(std::string_view file, std::string_view section,
                                     std::string_view key)
{
    const std::vector<Line> lines = splitLines(file);
    const auto range = findSection(file, lines, section);
    if (!range)
        return std::nullopt;
    const auto entry = findEntry(file, lines, *range, key);
    if (!entry)
        return std::nullopt;
    std::string value = readValue(entry->key.afterEquals);
    for (std::size_t i = entry->line + 1; i < entry->afterLast; ++i)
        value += *readContinuation(contentOf(file, lines[i]));
    return value;
}

std::string withValue(std::string_view file, std::string_view section, std::string_view key,
                      std::string_view value)
{
    const std::vector<Line> lines = splitLines(file);
    const auto range = findSection(file, lines, section);

    std::size_t cutBegin;
    std::size_t cutEnd;
    std::string insert;
    if (!range) {
        cutBegin = cutEnd = file.size();
        if (!lines.empty() && !endsWithLineBreak(lines.back()))
            insert = "\r\n";
        insert.append("[").append(trimBlanks(section)).append("]\r\n");
        insert += writeEntry(trimBlanks(key), value);
    } else if (const auto entry = findEntry(file, lines, *range, key)) {
        cutBegin = lines[entry->line].begin;
        cutEnd = lines[entry->afterLast - 1].end;
        insert = writeEntry(entry->key.keyText, value);
    } else {
        // After the section's last line that holds anything, so blank lines that
        // separate it from the next section stay where they are.
        std::size_t last = range->header;
        for (std::size_t i = range->first; i < range->last; ++i) {
            if (!trimBlanks(contentOf(file, lines[i])).empty())
                last = i;
        }
        cutBegin = cutEnd = lines[last].end;
        if (!endsWithLineBreak(lines[last]))
            insert = "\r\n";
        insert += writeEntry(trimBlanks(key), value);
    }

    std::string result;
    result.reserve(file.size() - (cutEnd - cutBegin) + insert.size());
    result.append(file.substr(0, cutBegin)).append(insert).append(file.substr(cutEnd));
    return result;
}

std::vector<KeyName> listKeys(std::string_view file)
{
    std::vector<KeyName> keys;
    std::optional<std::string_view> section;
    for (const Line &line : splitLines(file)) {
        const std::string_view content = contentOf(file, line);
        if (const auto name = sectionName(content))
            section = name;
        else if (const auto parsed = keyLine(content); parsed && section)
            keys.push_back({ *section, parsed->key });
    }
    return keys;
}

} // namespace profile
