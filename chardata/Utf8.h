// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace chardata {

// One code point in UTF-8, for notes that quote a character of a name, which may be any
// code point: one that is not a character (a surrogate, beyond U+10FFFF) becomes U+FFFD.
std::string utf8(char32_t character);

} // namespace chardata
