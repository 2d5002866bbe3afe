// SPDX-License-Identifier: MIT
#include "chardata/Utf8.h"

namespace chardata {

std::string utf8(char32_t character)
{
    if ((character >= 0xD800 && character <= 0xDFFF) || character > 0x10FFFF)
        character = 0xFFFD;
    if (character < 0x80)
        return std::string(1, char(character));
    const std::size_t tail = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    std::string bytes(tail + 1, '\0');
    for (std::size_t i = tail; i > 0; --i, character >>= 6)
        bytes[i] = char(0x80 | (character & 0x3F));
    constexpr unsigned char leads[] = { 0, 0xC0, 0xE0, 0xF0 };
    bytes[0] = char(leads[tail] | character);
    return bytes;
}

} // namespace chardata
