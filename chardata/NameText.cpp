// SPDX-License-Identifier: MIT
#include "chardata/NameText.h"

namespace chardata {

namespace {

// The run's names: itself, or equal pieces of nameLength when it holds several.
std::size_t pieceLength(std::size_t runLength, std::size_t nameLength)
{
    const bool touching = nameLength > 0 && runLength > nameLength && runLength % nameLength == 0;
    return touching ? nameLength : runLength;
}

} // namespace

std::optional<TextSpan> nameAt(std::u16string_view text, std::size_t index, std::size_t nameLength)
{
    if (index >= text.size() || isBlank(text[index]))
        return std::nullopt;
    std::size_t start = index;
    while (start > 0 && !isBlank(text[start - 1]))
        --start;
    std::size_t end = index;
    while (end < text.size() && !isBlank(text[end]))
        ++end;
    const std::size_t piece = pieceLength(end - start, nameLength);
    return TextSpan { start + (index - start) / piece * piece, piece };
}

std::vector<TextSpan> splitNames(std::u16string_view text, std::size_t nameLength)
{
    std::vector<TextSpan> names;
    for (std::size_t pos = 0; pos < text.size();) {
        if (isBlank(text[pos])) {
            ++pos;
            continue;
        }
        std::size_t end = pos;
        while (end < text.size() && !isBlank(text[end]))
            ++end;
        const std::size_t piece = pieceLength(end - pos, nameLength);
        for (std::size_t start = pos; start < end; start += piece)
            names.push_back({ start, piece });
        pos = end;
    }
    return names;
}

} // namespace chardata
