// SPDX-License-Identifier: MIT
#include "chardata/ClassicsRecords.h"

#include "chardata/ClassicsPacked.h"
#include "chardata/CodePointIndex.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace chardata::detail {

namespace {

// Calls each with every character of UTF-16 text.
template<typename Each> void forEachCharacter(std::u16string_view text, Each each)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size()) {
            each(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            each(unit);
        }
    }
}

// Every character of the text, in code point order, found by marking: sorting the
// table's millions of characters would keep the first lookup waiting.
std::vector<char32_t> charactersOf(std::u16string_view text)
{
    std::vector<bool> seen(0x110000);
    forEachCharacter(text, [&](char32_t character) { seen[character] = true; });
    std::vector<char32_t> characters;
    for (char32_t code = 0; code < seen.size(); ++code) {
        if (seen[code])
            characters.push_back(code);
    }
    return characters;
}

// Unpacked once, at the first lookup rather than at start-up: tens of megabytes that a
// session without the name card never needs.
class Unpacked {
    PackedClassics m_packed;
    std::vector<std::uint16_t> m_text;

public:
    Unpacked()
        : m_packed(packedClassics())
        , m_numbers(charactersOf(m_packed.text))
    {
        m_text.reserve(m_packed.text.size());
        forEachCharacter(m_packed.text, [&](char32_t character) {
            m_text.push_back(std::uint16_t(*m_numbers.find(character)));
        });
        m_works.reserve(m_packed.workBooks.size());
        m_sentences.reserve(m_packed.clauseCounts.size());
        m_clauses.reserve(m_packed.clauseLengths.size());
        for (const auto &book : m_packed.books) {
            if (!m_books.empty() && book.rank < m_books.back().rank)
                throw std::logic_error("the embedded classics' books are out of order");
            m_books.push_back({ book.name, book.rank });
        }
        unpackWorks();
        unpackSentences();
        for (const std::uint32_t sentence : m_packed.sadSentences)
            m_sentences.at(sentence).sad = true;
        for (std::size_t from = 0; from < m_packed.words.size();) {
            const std::size_t end = m_packed.words.find(u'\n', from);
            m_words.push_back(m_packed.words.substr(from, end - from));
            from = end + 1;
        }
    }

    std::vector<ClassicBook> m_books;
    std::vector<ClassicWork> m_works;
    std::vector<ClassicSentence> m_sentences;
    std::vector<ClassicClause> m_clauses;
    std::vector<std::u16string_view> m_words; // in code point order, all in the BMP
    CodePointIndex m_numbers; // of every character, in code point order

private:
    void unpackWorks()
    {
        std::size_t from = 0;
        std::size_t alsoFrom = 0;
        for (const std::uint16_t book : m_packed.workBooks) {
            const std::size_t end = m_packed.citations.find('\n', from);
            const std::size_t alsoEnd = m_packed.alsoIn.find('\n', alsoFrom);
            m_works.push_back({ m_packed.citations.substr(from, end - from),
                                m_packed.alsoIn.substr(alsoFrom, alsoEnd - alsoFrom), book });
            from = end + 1;
            alsoFrom = alsoEnd + 1;
        }
    }

    void unpackSentences()
    {
        std::size_t at = 0;
        std::size_t sentence = 0;
        std::size_t clause = 0;
        for (std::uint16_t work = 0; work < m_packed.sentenceCounts.size(); ++work) {
            for (std::uint16_t n = 0; n < m_packed.sentenceCounts[work]; ++n, ++sentence) {
                std::uint16_t length = 0;
                for (std::uint16_t c = 0; c < m_packed.clauseCounts[sentence]; ++c, ++clause) {
                    m_clauses.push_back(
                        { std::uint32_t(sentence), length, m_packed.clauseLengths[clause] });
                    length = std::uint16_t(length + m_packed.clauseLengths[clause]);
                }
                if (at + length > m_text.size())
                    throw std::logic_error("the embedded classics do not add up");
                m_sentences.push_back({ ClassicText(m_text).subspan(at, length), work, false });
                at += length;
            }
        }
        if (at != m_text.size())
            throw std::logic_error("the embedded classics do not add up");
    }
};

const Unpacked &unpacked()
{
    static const Unpacked tables;
    return tables;
}

} // namespace

const ClassicTables &classicTables()
{
    static const ClassicTables tables { unpacked().m_books, unpacked().m_works,
                                        unpacked().m_sentences, unpacked().m_clauses };
    return tables;
}

std::span<const char32_t> classicCharacters()
{
    return unpacked().m_numbers.codes();
}

std::optional<std::uint16_t> classicCharacterNumber(char32_t character)
{
    const auto number = unpacked().m_numbers.find(character);
    return number ? std::optional<std::uint16_t>(std::uint16_t(*number)) : std::nullopt;
}

std::u32string classicString(ClassicText text)
{
    const auto characters = classicCharacters();
    std::u32string result;
    result.reserve(text.size());
    for (const std::uint16_t number : text)
        result.push_back(characters[number]);
    return result;
}

bool isClassicWord(ClassicText text)
{
    const auto characters = classicCharacters();
    std::u16string word;
    for (const std::uint16_t number : text) {
        if (characters[number] > 0xFFFF)
            return false;
        word.push_back(char16_t(characters[number]));
    }
    const auto &words = unpacked().m_words;
    return std::binary_search(words.begin(), words.end(), std::u16string_view(word));
}

} // namespace chardata::detail
