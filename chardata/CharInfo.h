// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/Syllable.h"

#include <string_view>
#include <vector>

namespace chardata {

// What the embedded table knows of one character of GB2312 or of the 2013 standard
// table (通用规范汉字表).
struct CharInfo {
    char32_t character = 0;
    std::vector<Syllable> readings; // usual first; empty: the table does not hold the character
    int strokes = 0; // simplified
    int kangxiStrokes = 0; // traditional form, radicals in full, as naming books count
    int tableLevel = 0; // 2013 table level 1, 2 or 3; 0 outside

    bool known() const { return !readings.empty(); }
    bool common() const { return tableLevel == 1 || tableLevel == 2; }
};

CharInfo lookup(char32_t character);

// How a surname in the surname table is read, one syllable per character (曾 zēng,
// 尉迟 yù chí); empty for any other surname.
std::vector<Syllable> surnameReadings(std::u32string_view surname);

} // namespace chardata
