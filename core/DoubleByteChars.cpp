// SPDX-License-Identifier: MIT
#include "core/DoubleByteChars.h"

#include "core/DoubleByteScan.h"

int CountDoubleByteChars(std::string_view text)
{
    int count = 0;
    gbk::forEachDoubleByteChar(text, [&count](std::size_t) { ++count; });
    return count;
}
