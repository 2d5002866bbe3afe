// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

#include <bit>
#include <cstdint>
#include <cstring>

namespace gbk {
namespace scan {

static_assert(std::endian::native == std::endian::little, "byte lanes assume little endian");

constexpr std::uint64_t highBits = 0x8080808080808080ULL;
constexpr std::uint64_t lowSeven = 0x7F7F7F7F7F7F7F7FULL;
constexpr std::uint64_t evenBytes = 0x0080008000800080ULL; // bytes 0, 2, 4, 6 of the word
constexpr std::uint64_t oddBytes = 0x8000800080008000ULL;

// The high bit of every byte of word that equals byte, exactly (no carry between bytes).
constexpr std::uint64_t bytesEqual(std::uint64_t word, unsigned char byte)
{
    const std::uint64_t v = word ^ (0x0101010101010101ULL * byte);
    return ~(((v & lowSeven) + lowSeven) | v) & highBits;
}

// True when the eight bytes are four whole characters: a lead byte 81-FE, then a trail
// byte 40-FE other than 7F, four times.
constexpr bool fourPairs(std::uint64_t word)
{
    const std::uint64_t notLead = ~word | bytesEqual(word, 0x80) | bytesEqual(word, 0xFF);
    const std::uint64_t notTrail =
        ~(word | (word << 1)) | bytesEqual(word, 0x7F) | bytesEqual(word, 0xFF);
    return ((notLead & evenBytes) | (notTrail & oddBytes)) == 0;
}

} // namespace scan

// Calls visit(offset) for each double-byte character of text, in order, with the same
// characters as a scan by charLengthAt. Lists are runs of characters and results runs of
// spaces, so eight bytes are taken at once while they are four characters or all ASCII.
template<typename Visit> void forEachDoubleByteChar(std::string_view text, Visit &&visit)
{
    const std::size_t size = text.size();
    std::size_t pos = 0;
    while (pos < size) {
        while (pos + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + pos, sizeof word);
            if (word & scan::highBits) {
                if (!scan::fourPairs(word))
                    break;
                visit(pos);
                visit(pos + 2);
                visit(pos + 4);
                visit(pos + 6);
            }
            pos += 8;
        }
        if (pos >= size)
            break;
        const std::size_t length = charLengthAt(text, pos);
        if (length == 2)
            visit(pos);
        pos += length;
    }
}

} // namespace gbk
