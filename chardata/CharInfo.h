// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/Syllable.h"

#include <cstdint>
#include <ranges>
#include <span>
#include <string_view>

namespace chardata {

// A syllable's place in the embedded table of readings.
using SyllableNumber = std::uint16_t;
constexpr SyllableNumber noSyllable = UINT16_MAX;

// The syllable of that number; a default Syllable for noSyllable.
Syllable syllable(SyllableNumber number);

struct SyllableOf {
    Syllable operator()(SyllableNumber number) const { return syllable(number); }
};

// A character's readings, read in place from the embedded table: the name table looks up
// every character of 20,000 names at once and keeps them all.
class Readings {
public:
    Readings() = default;
    explicit Readings(std::span<const SyllableNumber> numbers);

    auto begin() const { return m_syllables.begin(); }
    auto end() const { return m_syllables.end(); }
    std::size_t size() const { return m_syllables.size(); }
    bool empty() const { return m_syllables.empty(); }
    Syllable operator[](std::size_t i) const { return m_syllables[i]; }
    Syllable front() const { return m_syllables.front(); }
    SyllableNumber number(std::size_t i) const { return m_syllables.base()[i]; }

private:
    std::ranges::transform_view<std::span<const SyllableNumber>, SyllableOf> m_syllables;
};

// What the embedded table knows of one character of GB2312 or of the 2013 standard
// table (通用规范汉字表).
struct CharInfo {
    char32_t character = 0;
    int strokes = 0; // simplified
    int kangxiStrokes = 0; // traditional form, radicals in full, as naming books count
    int tableLevel = 0; // 2013 table level 1, 2 or 3; 0 outside
    Readings readings; // usual first; empty: the table does not hold the character

    bool known() const { return !readings.empty(); }
    bool common() const { return tableLevel == 1 || tableLevel == 2; }
};

CharInfo lookup(char32_t character);

// How a surname in the surname table is read, one syllable per character (曾 zēng,
// 尉迟 yù chí); empty for any other surname.
Readings surnameReadings(std::u32string_view surname);

} // namespace chardata
