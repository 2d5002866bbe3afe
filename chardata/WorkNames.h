// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/ClassicSources.h"

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace chardata {

// Which characters a name may be made of.
using CharacterAllowed = std::function<bool(char32_t)>;

// A pair of characters found side by side in one clause, in the clause's order, with the
// number of the clause it was first found in.
struct ClausePair {
    std::u32string characters;
    std::size_t clause;
};

// Every pair of allowed characters standing side by side in a clause, each once, in the
// order first met; never one across the end of a clause, and so never across a line's end.
std::vector<ClausePair> pairsInClauses(std::span<const std::u32string_view> clauses,
                                       const CharacterAllowed &allowed);

// A given name made from a work, with the line it stands in.
struct WorkName {
    std::u32string given;
    ClassicSource source;
};

// The given names that the chosen books (numbers into classicBookNames()) hold side by
// side, of allowed characters, each once, in the order of the books and their texts.
std::vector<WorkName> namesFromWorks(std::span<const std::size_t> books,
                                     const CharacterAllowed &allowed);

} // namespace chardata
