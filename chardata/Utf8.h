// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// The embedded readings and notes are UTF-8; names are handled as code points.
namespace chardata {

// Bytes that are not UTF-8 become U+FFFD each.
std::u32string fromUtf8(std::string_view text);
std::string toUtf8(std::u32string_view text);

} // namespace chardata
