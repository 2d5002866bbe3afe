// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace chardata {

// What the character means in a name, in our own short words ("柔顺，美好"), for the
// characters of levels 1 and 2 of the 2013 table, which hold the starting lists; empty for
// any other, which shows nothing rather than a guess.
std::string_view meaningOf(char32_t character);

} // namespace chardata
