// SPDX-License-Identifier: MIT
#pragma once

#include "core/GbkText.h"

#include <string>
#include <string_view>

// The one crossing between Unicode (UTF-16, as the window holds text) and GbkText,
// through the system's code page 936 converter.
namespace gbk {

struct Encoding {
    GbkText text;
    // Characters code page 936 cannot hold (䶮, 𠮷, emoji, lone surrogates). Each became
    // one "?" in text, as the Windows converter's default character does.
    std::size_t unrepresentable = 0;
};

Encoding encode(std::u16string_view unicode);

// Shorthand for text known to be representable, such as the program's own literals.
GbkText fromUtf16(std::u16string_view unicode);

// Bytes that are not code page 936 (a stray byte, a lead byte at the end) become
// U+FFFD each, so nothing is dropped silently and valid text converts back to itself.
std::u16string decode(std::string_view text);

bool isRepresentable(char32_t codePoint);

} // namespace gbk
