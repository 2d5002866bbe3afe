// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

namespace profile {

// One line of a settings file: its text, and where the line and its line break end.
struct Line {
    std::size_t begin = 0;
    std::size_t contentEnd = 0; // before the line break
    std::size_t end = 0; // after the line break
};

// Splits at CR LF, LF and a lone CR. A UTF-8 byte-order mark before the first line is
// skipped. No line break byte can be the second byte of a code page 936 character.
std::vector<Line> splitLines(std::string_view file);

// Blanks that the profile rules drop around keys and values.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

std::string_view trimBlanks(std::string_view text);

// ASCII letters fold; the second byte of a double-byte character never does.
bool equalNames(std::string_view a, std::string_view b);

} // namespace profile
