// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The lines of the classics, unpacked from the embedded tables when first asked for: books
// in the order of sources, works in that order and each book's text order, their sentences
// in text order, and each sentence's clauses as stretches of it. The text is kept as
// numbers into the table of its characters: half the room of UTF-32, one element a
// character all the same.
namespace chardata::detail {

using ClassicText = std::span<const std::uint16_t>;

struct ClassicBook {
    std::string_view name; // "诗经", UTF-8
    std::uint8_t rank;
};

struct ClassicWork {
    std::string_view citation; // "诗经·国风·郑风·子衿", UTF-8
    std::string_view alsoIn; // the other books that hold the same poem, "花间集"; UTF-8
    std::uint16_t book;
};

struct ClassicSentence {
    ClassicText text;
    std::uint16_t work;
    bool sad; // speaks of death, mourning, illness, exile or bitter parting (伤感)
};

struct ClassicClause {
    std::uint32_t sentence;
    std::uint16_t start; // in the sentence's text
    std::uint16_t length;
};

// The tables together, for code that reads many of their rows.
struct ClassicTables {
    std::span<const ClassicBook> books; // their ranks never fall
    std::span<const ClassicWork> works;
    std::span<const ClassicSentence> sentences;
    std::span<const ClassicClause> clauses; // in sentence order

    ClassicText textOf(std::uint32_t clause) const
    {
        const ClassicClause &stretch = clauses[clause];
        return sentences[stretch.sentence].text.subspan(stretch.start, stretch.length);
    }
    std::uint16_t workOf(std::uint32_t clause) const
    {
        return sentences[clauses[clause].sentence].work;
    }
    std::uint16_t bookOf(std::uint32_t clause) const { return works[workOf(clause)].book; }
};

const ClassicTables &classicTables();

// Every character of the text, in code point order: a text's numbers stand for these.
std::span<const char32_t> classicCharacters();
// The number a character has in the text; none for one the text never uses.
std::optional<std::uint16_t> classicCharacterNumber(char32_t character);
std::u32string classicString(ClassicText text);
// Whether the text is a word of the word list that stands in the classics (俊杰, 淑女).
bool isClassicWord(ClassicText text);

} // namespace chardata::detail
