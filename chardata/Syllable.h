// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

namespace chardata {

// One pinyin reading, taken apart when the table is generated (tools/pinyin.py). All
// text is UTF-8; a default Syllable stands for no reading.
struct Syllable {
    std::string_view text; // with its tone mark, as shown
    int tone = 0; // 1 to 4; 0 for the neutral tone
    // As schools teach it (the 23 including y and w); empty when the syllable starts
    // with a vowel or is m, n or ng alone.
    std::string_view initial;
    // With spelling rules undone, so syllables that rhyme compare equal: yu and lü both
    // give ü, you and liu give iou, wei and gui give uei.
    std::string_view final;
    // Without tones, as the word list spells it: nǚ gives nv, nüè gives nue.
    std::string_view spelling;
};

} // namespace chardata
