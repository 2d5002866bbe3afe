// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// A byte string in code page 936: ASCII bytes stand for themselves, every other
// character is a lead byte 0x81-0xFE followed by a trail byte. Lengths count bytes.
using GbkText = std::string;

namespace gbk {

constexpr bool isLeadByte(unsigned char byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

constexpr bool isTrailByte(unsigned char byte)
{
    return byte >= 0x40 && byte <= 0xFE && byte != 0x7F;
}

// Bytes taken by the character that starts at pos: 2 for a lead byte followed by a
// trail byte, else 1. A lead byte without its trail (stray, or at the very end) is one
// byte on its own, so scanning never reads past the end.
constexpr std::size_t charLengthAt(std::string_view text, std::size_t pos)
{
    return pos + 1 < text.size() && isLeadByte(static_cast<unsigned char>(text[pos]))
            && isTrailByte(static_cast<unsigned char>(text[pos + 1]))
        ? 2
        : 1;
}

} // namespace gbk
