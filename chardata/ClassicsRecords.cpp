// SPDX-License-Identifier: MIT
#include "chardata/ClassicsRecords.h"

#include "chardata/CodePointIndex.h"

#include <algorithm>
#include <vector>

namespace chardata::detail {

bool ClassicTables::sadAt(std::uint32_t clause) const
{
    return std::ranges::binary_search(sadSentences, clauseSentences[clause]);
}

std::span<const char32_t> classicCharacters()
{
    return classicTables().characters;
}

std::optional<std::uint16_t> classicCharacterNumber(char32_t character)
{
    // A few thousand code points, placed in a moment at the first lookup.
    static const CodePointIndex numbers({ classicCharacters().begin(), classicCharacters().end() });
    const auto number = numbers.find(character);
    return number ? std::optional<std::uint16_t>(std::uint16_t(*number)) : std::nullopt;
}

std::u32string classicString(ClassicText text)
{
    const auto characters = classicCharacters();
    std::u32string result;
    result.reserve(text.size());
    for (const char16_t number : text)
        result.push_back(characters[number]);
    return result;
}

bool isClassicWord(ClassicText text)
{
    const ClassicTables &tables = classicTables();
    const auto word = [&](std::size_t i) {
        return tables.wordText.subspan(tables.wordStarts[i],
                                       tables.wordStarts[i + 1] - tables.wordStarts[i]);
    };
    // The numbers follow the code points, so the words stay in order as numbers.
    // A search by index, not over an iota view: clang's fuzz build cannot use that view
    // with this standard library.
    std::size_t low = 0;
    std::size_t high = tables.wordStarts.size() - 1;
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (std::ranges::lexicographical_compare(word(middle), text))
            low = middle + 1;
        else
            high = middle;
    }
    return low < tables.wordStarts.size() - 1 && std::ranges::equal(word(low), text);
}

} // namespace chardata::detail
