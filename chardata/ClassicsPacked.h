// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

// The lines of the classics as the build embeds them from data/classics.tsv
// (tools/embed_classics.py), packed small; ClassicsRecords unpacks them on first use.
namespace chardata::detail {

struct PackedBook {
    std::string_view name; // "诗经"
    std::uint8_t rank; // in the order of sources, lowest first; books may share one
};

struct PackedClassics {
    std::span<const PackedBook> books;
    std::span<const std::uint16_t> workBooks; // per work
    std::span<const std::uint16_t> sentenceCounts; // per work
    std::span<const std::uint16_t> clauseCounts; // per sentence
    std::span<const std::uint16_t> clauseLengths; // per clause, in characters
    std::span<const std::uint32_t> sadSentences; // the numbers of the 伤感 ones, rising
    std::string_view citations; // UTF-8, each ending with a line break
    std::string_view alsoIn; // per work, the other books that hold it, each ending likewise
    std::u16string_view text; // every sentence, one after another
    std::u16string_view words; // of the classics, in code point order, each ending likewise
};

PackedClassics packedClassics();

} // namespace chardata::detail
