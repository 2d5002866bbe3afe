// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/CharInfo.h"
#include "chardata/Lean.h"
#include "chardata/Syllable.h"

#include <string>
#include <string_view>

namespace chardata {

// One character of a name, with the reading the name is read with. Kept small: the name
// table holds every character of 20,000 names.
struct CharAnalysis {
    CharInfo info;
    SyllableNumber readingNumber = noSyllable; // none when the character is unknown
    bool surnameReading = false; // fixed by the surname table

    Syllable reading() const { return syllable(readingNumber); } // no text when unknown

    // What the card and the table show; unknownMark for a character the table lacks.
    std::string readingText() const; // "zǐ"
    std::string toneText() const; // "3"
    // The reading as pinyin with a tone number, as speech synthesis takes it: "zi3", "nv3",
    // 5 for the neutral tone ("me5"); the character itself when the table lacks it.
    std::string numberedReading() const;
    std::string countText(int count) const; // a stroke count of this character
    std::string_view meaning() const; // "柔顺，美好"; empty when we have no gloss
    Lean lean() const; // how it reads in a given name
};

constexpr std::string_view unknownMark = "?";

} // namespace chardata
