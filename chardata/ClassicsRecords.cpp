// SPDX-License-Identifier: MIT
#include "chardata/ClassicsRecords.h"

#include "chardata/ClassicsPacked.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace chardata::detail {

namespace {

// The whole text in UTF-32, so that a character is one element, as names are looked up.
std::u32string unpackedText(std::u16string_view text)
{
    std::u32string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < text.size()) {
            result.push_back(0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            result.push_back(unit);
        }
    }
    return result;
}

// Unpacked once, at the first lookup rather than at start-up: a few tens of megabytes that
// a session without the name card never needs.
class Unpacked {
public:
    Unpacked()
        : m_packed(packedClassics())
        , m_text(unpackedText(m_packed.text))
    {
        for (const auto &book : m_packed.books)
            m_books.push_back({ book.name, book.rank });
        unpackWorks();
        unpackSentences();
    }

    std::vector<ClassicBook> m_books;
    std::vector<ClassicWork> m_works;
    std::vector<ClassicSentence> m_sentences;
    std::vector<ClassicClause> m_clauses;

private:
    void unpackWorks()
    {
        std::size_t from = 0;
        for (const std::uint16_t book : m_packed.workBooks) {
            const std::size_t end = m_packed.citations.find('\n', from);
            m_works.push_back({ m_packed.citations.substr(from, end - from), book });
            from = end + 1;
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
                m_sentences.push_back({ std::u32string_view(m_text).substr(at, length), work });
                at += length;
            }
        }
        if (at != m_text.size())
            throw std::logic_error("the embedded classics do not add up");
    }

    PackedClassics m_packed;
    std::u32string m_text;
};

const Unpacked &unpacked()
{
    static const Unpacked tables;
    return tables;
}

} // namespace

std::span<const ClassicBook> classicBooks()
{
    return unpacked().m_books;
}

std::span<const ClassicWork> classicWorks()
{
    return unpacked().m_works;
}

std::span<const ClassicSentence> classicSentences()
{
    return unpacked().m_sentences;
}

std::span<const ClassicClause> classicClauses()
{
    return unpacked().m_clauses;
}

} // namespace chardata::detail
