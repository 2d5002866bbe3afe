// SPDX-License-Identifier: MIT
#include "core/DoubleByteChars.h"

#include <cstdint>
#include <cstring>

int CountDoubleByteChars(std::string_view text)
{
    const auto *bytes = reinterpret_cast<const unsigned char *>(text.data());
    const std::size_t size = text.size();
    int count = 0;
    std::size_t pos = 0;
    while (pos < size) {
        // Skip ASCII eight bytes at a time; lists are mostly double-byte, results mostly
        // spaces between names.
        while (pos + 8 <= size) {
            std::uint64_t word;
            std::memcpy(&word, bytes + pos, sizeof word);
            if (word & 0x8080808080808080ULL)
                break;
            pos += 8;
        }
        if (pos >= size)
            break;
        const std::size_t length = gbk::charLengthAt(text, pos);
        count += length == 2;
        pos += length;
    }
    return count;
}
