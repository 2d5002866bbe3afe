// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/CharInfo.h"
#include "chardata/Syllable.h"

namespace chardata {

// One character of a name, with the reading the name is read with.
struct CharAnalysis {
    CharInfo info;
    Syllable reading; // no text when the character is unknown
    bool surnameReading = false; // fixed by the surname table
};

} // namespace chardata
