// SPDX-License-Identifier: MIT
#pragma once

// The one meaning of "blank" in a box's text (UTF-16): what separates names, and where the
// result box may wrap a line. Control characters, every space of Unicode (U+0020, U+00A0,
// U+1680, U+2000-U+200A, U+202F, U+205F, the ideographic space U+3000), U+0085 and the
// line and paragraph separators.
constexpr bool isBlank(char16_t character)
{
    return character <= 0x20 || character == 0x85 || character == 0xA0 || character == 0x1680
        || (character >= 0x2000 && character <= 0x200A) || character == 0x2028
        || character == 0x2029 || character == 0x202F || character == 0x205F
        || character == 0x3000;
}
