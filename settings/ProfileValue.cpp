// SPDX-License-Identifier: MIT
#include "settings/ProfileValue.h"

#include "settings/ProfileLines.h"

namespace profile {
namespace {

constexpr std::string_view continuationMark = ";~";

struct LineBreak {
    char tag;
    std::string_view bytes;
};

// Longest first, so CR LF is one break and not CR then LF.
constexpr LineBreak lineBreaks[] = { { 'w', "\r\n" }, { 'u', "\n" }, { 'm', "\r" } };

bool isQuote(char c)
{
    return c == '"' || c == '\'';
}

bool isQuotedPair(std::string_view text)
{
    return text.size() >= 2 && isQuote(text.front()) && text.back() == text.front();
}

bool changesOnRead(std::string_view text)
{
    return !text.empty()
        && (isBlank(text.front()) || isBlank(text.back())
            || (isQuote(text.front()) && text.back() == text.front()));
}

} // namespace

std::string readValue(std::string_view afterEquals)
{
    std::string_view value = trimBlanks(afterEquals);
    if (isQuotedPair(value))
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

std::optional<std::string> readContinuation(std::string_view line)
{
    if (!line.starts_with(continuationMark) || line.size() < continuationMark.size() + 1)
        return std::nullopt;
    const char tag = line[continuationMark.size()];
    for (const LineBreak &lineBreak : lineBreaks) {
        if (lineBreak.tag == tag)
            return std::string(lineBreak.bytes).append(line.substr(continuationMark.size() + 1));
    }
    return std::nullopt;
}

std::string writeEntry(std::string_view keyText, std::string_view value)
{
    std::string entry(keyText);
    entry += '=';
    std::size_t pieceEnd = value.find_first_of("\r\n");
    const std::string_view first = value.substr(0, pieceEnd);
    if (changesOnRead(first))
        entry.append("\"").append(first).append("\"");
    else
        entry += first;
    entry += "\r\n";

    while (pieceEnd != std::string_view::npos) {
        const LineBreak *lineBreak = &lineBreaks[0];
        for (const LineBreak &candidate : lineBreaks) {
            if (value.substr(pieceEnd).starts_with(candidate.bytes)) {
                lineBreak = &candidate;
                break;
            }
        }
        const std::size_t pieceBegin = pieceEnd + lineBreak->bytes.size();
        pieceEnd = value.find_first_of("\r\n", pieceBegin);
        entry.append(continuationMark).append(1, lineBreak->tag);
        entry.append(value.substr(pieceBegin,
                                  pieceEnd == std::string_view::npos ? std::string_view::npos
                                                                     : pieceEnd - pieceBegin));
        entry += "\r\n";
    }
    return entry;
}

} // namespace profile
