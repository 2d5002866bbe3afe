// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/Syllable.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <string_view>

namespace chardata {

// 一级, 二级, 三级 for a level of the 2013 table; 表外 for any other.
std::string_view levelName(int tableLevel);

// A syllable's place in the embedded table of readings.
using SyllableNumber = std::uint16_t;
constexpr SyllableNumber noSyllable = UINT16_MAX;

// The syllable of that number; a default Syllable for noSyllable.
Syllable syllable(SyllableNumber number);

// A character's readings, read in place from the embedded table: the name table looks up
// every character of 20,000 names at once and keeps them all.
// (A hand-made iterator rather than a transform_view: clang 14, which builds the fuzzers,
// cannot compile libstdc++ 12's.)
class Readings {
public:
    // Gives each number's syllable as it is visited.
    class Iterator {
    public:
        using value_type = Syllable;
        using difference_type = std::ptrdiff_t;
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::input_iterator_tag;

        Iterator() = default;
        explicit Iterator(const SyllableNumber *at)
            : m_at(at)
        {
        }
        Syllable operator*() const { return syllable(*m_at); }
        Iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        Iterator operator++(int)
        {
            const Iterator before = *this;
            ++m_at;
            return before;
        }
        friend bool operator==(Iterator, Iterator) = default;

    private:
        const SyllableNumber *m_at = nullptr;
    };

    Readings() = default;
    explicit Readings(std::span<const SyllableNumber> numbers);

    Iterator begin() const { return Iterator(m_numbers.data()); }
    Iterator end() const { return Iterator(m_numbers.data() + m_numbers.size()); }
    std::size_t size() const { return m_numbers.size(); }
    bool empty() const { return m_numbers.empty(); }
    Syllable operator[](std::size_t i) const { return syllable(m_numbers[i]); }
    Syllable front() const { return syllable(m_numbers.front()); }
    SyllableNumber number(std::size_t i) const { return m_numbers[i]; }

private:
    std::span<const SyllableNumber> m_numbers;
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
    std::string_view levelName() const { return chardata::levelName(tableLevel); }
};

CharInfo lookup(char32_t character);

// How a surname in the surname table is read, one syllable per character (曾 zēng,
// 尉迟 yù chí); empty for any other surname.
Readings surnameReadings(std::u32string_view surname);

} // namespace chardata
