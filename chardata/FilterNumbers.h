// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/NameFilter.h"

#include <span>

namespace chardata {

// A part of the filter that a number sets: the level (0 any, 1, 2), a switch (0 off, 1 on),
// a choice (its item, 不限 first). The filter bar sets these parts through this table only,
// and the fuzz target tries every value of each.
struct NumberPart {
    FilterPart part;
    int values; // 0 to values - 1; 0 leaves the part out, every other value narrows it
    void (*set)(NameFilter &filter, int value);
};

std::span<const NumberPart> numberParts();

// The part's row; none for a part set by text or a range (the characters, the tones, the
// strokes).
const NumberPart *numberPart(FilterPart part);

} // namespace chardata
