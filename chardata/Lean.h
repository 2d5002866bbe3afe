// SPDX-License-Identifier: MIT
#pragma once

#include <cstdint>
#include <string_view>

namespace chardata {

// How a character, or a whole given name, reads in a given name in mainland China today:
// as a boy's, as a girl's, or as either (which includes no lean at all).
enum class Lean : std::uint8_t { Either, Boy, Girl };

// What the card and the table say: 偏男, 偏女, 中性.
std::string_view leanName(Lean lean);

} // namespace chardata
