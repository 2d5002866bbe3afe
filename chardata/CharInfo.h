// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>
#include <vector>

namespace chardata {

// What the embedded table knows of one character of GB2312 or of the 2013 standard
// table (通用规范汉字表). Readings are pinyin with tone marks, in UTF-8, the usual first.
struct CharInfo {
    char32_t character = 0;
    std::vector<std::string_view> readings; // empty: the table does not hold the character
    int strokes = 0; // simplified
    int kangxiStrokes = 0; // traditional form, radicals in full, as naming books count
    char32_t radical = 0;
    int gbLevel = 0; // GB2312 level 1 or 2; 0 outside
    int tableNumber = 0; // number in the 2013 table; 0 outside
    int tableLevel = 0; // 2013 table level 1, 2 or 3; 0 outside

    bool known() const { return !readings.empty(); }
    bool common() const { return tableLevel == 1 || tableLevel == 2; }
};

CharInfo lookup(char32_t character);

// The readings of a space-separated list, in order.
std::vector<std::string_view> splitReadings(std::string_view readings);

} // namespace chardata
