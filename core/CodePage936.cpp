// SPDX-License-Identifier: MIT
#include "core/CodePage936.h"

// What both builds share; encode() and decode() are the platform's (CodePage936Iconv.cpp,
// CodePage936Windows.cpp).
namespace gbk {

GbkText fromUtf16(std::u16string_view unicode)
{
    return encode(unicode).text;
}

bool isRepresentable(char32_t codePoint)
{
    std::u16string unit;
    if (codePoint >= 0x10000) {
        const char32_t offset = codePoint - 0x10000;
        unit = { char16_t(0xD800 + (offset >> 10)), char16_t(0xDC00 + (offset & 0x3FF)) };
    } else {
        unit = { char16_t(codePoint) };
    }
    return encode(unit).unrepresentable == 0;
}

} // namespace gbk
