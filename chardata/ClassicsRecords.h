// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The lines of the classics, unpacked from the embedded tables when first asked for: books
// in the order of sources, works in that order and each book's text order, their sentences
// in text order, and each sentence's clauses as stretches of it.
namespace chardata::detail {

struct ClassicBook {
    std::string_view name; // "诗经", UTF-8
    std::uint8_t rank;
};

struct ClassicWork {
    std::string_view citation; // "诗经·国风·郑风·子衿", UTF-8
    std::uint16_t book;
};

struct ClassicSentence {
    std::u32string_view text;
    std::uint16_t work;
};

struct ClassicClause {
    std::uint32_t sentence;
    std::uint16_t start; // in the sentence's text
    std::uint16_t length;
};

std::span<const ClassicBook> classicBooks();
std::span<const ClassicWork> classicWorks();
std::span<const ClassicSentence> classicSentences();
std::span<const ClassicClause> classicClauses(); // in sentence order

} // namespace chardata::detail
