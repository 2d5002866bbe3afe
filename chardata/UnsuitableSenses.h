// SPDX-License-Identifier: MIT
#pragma once

#include <span>
#include <string_view>

namespace chardata {

// A sense of our glosses (data/meanings.tsv) that makes a character unsuitable for a name.
struct UnsuitableSense {
    std::string_view sense; // one sense of a gloss, whole: "疾病"
    // Counted wherever it stands in the gloss; otherwise only as the character's commonest
    // sense, which the gloss gives first (伤 is 伤害 first; 孝's 丧服 is not what 孝 says).
    bool anywhere;
};

// The reviewed list, grouped by what its senses name.
std::span<const UnsuitableSense> unsuitableSenses();

// Whether a gloss ("疾病，快速，痛恨") holds a sense of the list where it counts. Senses are
// parted by ， and ；.
bool hasUnsuitableSense(std::string_view gloss);

// Whether our gloss of the character holds one, looked up in a list made once from every
// gloss: a large name table asks for every character of every name.
bool hasUnsuitableMeaning(char32_t character);

} // namespace chardata
