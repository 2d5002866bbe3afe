// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The embedded lines of the classics, generated at build time from data/classics.tsv
// (tools/embed_classics.py): works in the order of the books and of the texts, their
// sentences in text order, and each sentence's clauses as stretches of it.
namespace chardata::detail {

struct ClassicSentence {
    std::u32string_view text;
    std::uint16_t work;
};

struct ClassicClause {
    std::uint32_t sentence;
    std::uint16_t start; // in the sentence's text
    std::uint16_t length;
};

std::span<const std::string_view> classicWorks(); // citations, "诗经·国风·郑风·子衿"
std::span<const ClassicSentence> classicSentences();
std::span<const ClassicClause> classicClauses(); // in sentence order

} // namespace chardata::detail
