// SPDX-License-Identifier: MIT
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

// The index of the lines of the classics, made at build time (tools/embed_classic_index.py)
// over the numbers of ClassicsRecords.h: for every character, the clauses that hold it and the
// characters that stand after it in one of them. Most names have no source, and the second
// table says so in one search; the others are looked up in the clauses that hold both their
// characters only.
namespace chardata::detail {

// The clauses that hold one character, in table order; for a character found in many, also
// as one bit per clause of the table.
struct Holders {
    std::span<const char32_t> clauses;
    std::span<const char32_t> bits; // 32 clauses a unit; empty for a character in few clauses

    bool holds(std::uint32_t clause) const { return (bits[clause / 32] >> (clause % 32)) & 1u; }
};

struct ClassicIndex {
    std::span<const char32_t> holderStarts; // per character where its clauses start, then the end
    std::span<const char32_t> holders;
    std::span<const char32_t> followerStarts; // likewise
    std::span<const char16_t> followers; // each character's rising
    std::span<const char16_t> bitRows; // per character, its row of bits counted from 1; 0: none
    std::span<const char32_t> bits;
    std::size_t unitsPerRow; // a row of bits holds one for every clause

    Holders holdersOf(std::uint16_t character) const
    {
        Holders found { holders.subspan(holderStarts[character],
                                        holderStarts[character + 1] - holderStarts[character]),
                        {} };
        if (const std::size_t row = bitRows[character])
            found.bits = bits.subspan((row - 1) * unitsPerRow, unitsPerRow);
        return found;
    }

    // Whether a clause holds x and after it y; a doubled character only side by side.
    bool standsBefore(std::uint16_t x, std::uint16_t y) const
    {
        const auto after =
            followers.subspan(followerStarts[x], followerStarts[x + 1] - followerStarts[x]);
        return std::binary_search(after.begin(), after.end(), char16_t(y));
    }
};

const ClassicIndex &classicIndex();

} // namespace chardata::detail
