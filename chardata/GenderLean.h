// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/Lean.h"

#include <string>
#include <string_view>

namespace chardata {

// Our own judgement of how the character reads in a given name (data/gender-lean.tsv);
// Either for a character the table lacks.
Lean leanOf(char32_t character);

struct GivenNameLean {
    Lean lean = Lean::Either;
    // A boy's character beside a girl's: the name reads as either, and the card says why.
    bool mixed = false;
    char32_t boyCharacter = 0; // the first of each, when mixed
    char32_t girlCharacter = 0;

    // "“浩”偏男、“婷”偏女，合为中性"; empty unless mixed.
    std::string mixedText() const;
};

// A given name reads as a boy's when it holds a boy's character and no girl's (浩然, 浩宇),
// as a girl's likewise, and as either when it holds both or neither.
GivenNameLean givenNameLean(std::u32string_view givenName);

} // namespace chardata
