// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

// The lines of the classics, made ready to read at build time from data/classics.tsv
// (tools/embed_classics.py): books in the order of sources, works in that order and each
// book's text order, their sentences in text order, and each sentence's clauses as stretches
// of it. The text is kept as numbers into the table of its characters: half the room of
// UTF-32, one element a character all the same. The tables of numbers are string literals,
// one code unit a number, which the compiler reads far faster than lists of integers.
namespace chardata::detail {

using ClassicText = std::span<const char16_t>;

struct ClassicBook {
    std::string_view name; // "诗经", UTF-8
    std::uint8_t rank;
};

// The tables together, for code that reads many of their rows.
struct ClassicTables {
    std::span<const ClassicBook> books; // their ranks never fall
    std::span<const char16_t> workBooks; // per work
    // Every work's citation, "诗经·国风·郑风·子衿", one after another in UTF-8: where each
    // starts, then the end.
    std::string_view citationText;
    std::span<const char32_t> citationStarts;
    // Likewise, the other books that hold the same poem, "花间集".
    std::string_view alsoText;
    std::span<const char32_t> alsoStarts;
    std::span<const char32_t> characters; // of the text, in code point order
    ClassicText text; // every sentence, one after another
    std::span<const char32_t> sentenceStarts; // per sentence where it starts, then the end
    std::span<const char16_t> sentenceWorks;
    // The numbers of the sentences that speak of death, mourning, illness, exile or bitter
    // parting (伤感), rising.
    std::span<const char32_t> sadSentences;
    std::span<const char32_t> clauseSentences; // per clause
    std::span<const char16_t> clauseStarts; // in the sentence
    std::span<const char16_t> clauseLengths;
    // The words of the word list that stands in the classics (俊杰, 淑女), as numbers in the
    // list's order, one after another: where each starts, then the end.
    std::span<const char32_t> wordStarts;
    ClassicText wordText;

    std::string_view citation(std::uint16_t work) const
    {
        return citationText.substr(citationStarts[work],
                                   citationStarts[work + 1] - citationStarts[work]);
    }
    std::string_view alsoIn(std::uint16_t work) const
    {
        return alsoText.substr(alsoStarts[work], alsoStarts[work + 1] - alsoStarts[work]);
    }
    std::size_t clauseCount() const { return clauseSentences.size(); }
    ClassicText sentenceText(std::uint32_t sentence) const
    {
        return text.subspan(sentenceStarts[sentence],
                            sentenceStarts[sentence + 1] - sentenceStarts[sentence]);
    }
    ClassicText textOf(std::uint32_t clause) const
    {
        return sentenceText(clauseSentences[clause])
            .subspan(clauseStarts[clause], clauseLengths[clause]);
    }
    std::uint16_t workOf(std::uint32_t clause) const
    {
        return sentenceWorks[clauseSentences[clause]];
    }
    std::uint16_t bookOf(std::uint32_t clause) const { return workBooks[workOf(clause)]; }
    bool sadAt(std::uint32_t clause) const; // whether the clause's sentence is 伤感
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
