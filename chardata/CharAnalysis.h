// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/CharInfo.h"
#include "chardata/Syllable.h"

namespace chardata {

// One character of a name, with the reading the name is read with. Kept small: the name
// table holds every character of 20,000 names.
struct CharAnalysis {
    CharInfo info;
    SyllableNumber readingNumber = noSyllable; // none when the character is unknown
    bool surnameReading = false; // fixed by the surname table

    Syllable reading() const { return syllable(readingNumber); } // no text when unknown
};

} // namespace chardata
