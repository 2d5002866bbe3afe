// SPDX-License-Identifier: MIT
#pragma once

#include "core/CombineNames.h"
#include "core/GbkText.h"

#include <optional>

// 两字组合: names of a surname and two free characters.
struct PairRequest {
    GbkText surname;
    GbkText first; // the candidate list: its character comes first
    // The reference list; none when that panel has no element chosen, and then the
    // characters of the first list are paired with one another, in both orders.
    std::optional<GbkText> second;
    bool bothOrders = false; // with two lists, each pair in either order
    bool doubled = false; // 叠字 as well (思思), for a character the pairs meet twice
    int spaces = 0;
};

// Each list's double-byte characters, each once, in list order; ASCII, blanks and line
// breaks are no characters. The names run by the first character, then the second: with
// two lists, a b for every a of the first and b of the second, then (both orders) b a; with
// one list, a b for every two different characters, then a a when doubled. A pair of one
// character twice is a 叠字 name and made only when doubled, and never twice. Joined by
// `spaces` ASCII spaces, captioned as CombineNames captions its result.
CombineResult CombinePairs(const PairRequest &request);
