// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

// One pinyin syllable with its tone mark, in UTF-8, as the character table gives it.
namespace chardata::pinyin {

// 1 to 4; 0 for the neutral tone (no mark).
int tone(std::string_view syllable);

// The syllable without its tone mark; ü and ê stay as they are.
std::string plain(std::string_view syllable);

// The initial as schools teach it (the 23 including y and w); empty when the syllable
// starts with a vowel or is m, n or ng alone.
std::string initialOf(std::string_view syllable);

// The final with spelling rules undone, so syllables that rhyme compare equal: yu and lü
// both give ü, you and liu give iou, wei and gui give uei, ju gives ü.
std::string finalOf(std::string_view syllable);

} // namespace chardata::pinyin
