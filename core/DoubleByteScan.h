// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

#include <cstdint>
#include <cstring>

namespace gbk {
namespace scan {

constexpr std::size_t blockSize = 16;
// Sixteen bytes as lanes of one vector; the compiler maps the lane operations to SSE2 or
// NEON where it can and to plain code elsewhere.
using Block = unsigned char __attribute__((vector_size(blockSize)));

inline Block load(const char *bytes)
{
    Block block;
    std::memcpy(&block, bytes, sizeof block);
    return block;
}

inline bool allLanes(Block lanes)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &lanes, sizeof halves);
    return (halves[0] & halves[1]) == ~std::uint64_t(0);
}

inline bool noHighBit(Block block)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &block, sizeof halves);
    return ((halves[0] | halves[1]) & 0x8080808080808080ULL) == 0;
}

// True when the sixteen bytes are eight whole characters: a lead byte 81-FE, then a trail
// byte 40-FE other than 7F, eight times.
inline bool eightPairs(Block block)
{
    constexpr Block leadLanes = { 0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0,
                                  0xFF, 0, 0xFF, 0, 0xFF, 0, 0xFF, 0 };
    const Block lead = Block(block >= 0x81) & Block(block != 0xFF);
    const Block trail = Block(block >= 0x40) & Block(block != 0x7F) & Block(block != 0xFF);
    return allLanes((lead & leadLanes) | (trail & ~leadLanes));
}

} // namespace scan

// Calls visit(offset) for each double-byte character of text, in order, with the same
// characters as a scan by charLengthAt. Lists are runs of characters and results runs of
// spaces, so sixteen bytes are taken at once while they are eight characters or all ASCII.
template<typename Visit> void forEachDoubleByteChar(std::string_view text, Visit &&visit)
{
    const std::size_t size = text.size();
    std::size_t pos = 0;
    while (pos < size) {
        while (pos + scan::blockSize <= size) {
            const scan::Block block = scan::load(text.data() + pos);
            if (!scan::noHighBit(block)) {
                if (!scan::eightPairs(block))
                    break;
                for (std::size_t pair = 0; pair < scan::blockSize; pair += 2)
                    visit(pos + pair);
            }
            pos += scan::blockSize;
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
