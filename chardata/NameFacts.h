// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/ClassicSources.h"
#include "chardata/Luck.h"
#include "chardata/NameAnalysis.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace chardata {

// How the two characters of a given name stand in a line of the classics, best last.
enum class SourceMark : std::uint8_t {
    None, // no line holds them
    Clause, // 同句: in one clause, apart
    Adjacent, // 相连: side by side
    Word, // 成词: side by side, and a word of the line as it is read
};

struct SourceFacts {
    SourceMark mark = SourceMark::None;
    bool sad = false; // 伤感: a line of grief, parting or death
};

// The luck of the figures the score weighs; 天格, fixed by the surname, is not among them.
struct FigureFacts {
    Luck person = Luck::Bad;
    Luck earth = Luck::Bad;
    Luck outer = Luck::Bad;
    Luck total = Luck::Bad;
    Luck talents = Luck::Bad; // 三才
};

// How one character of the name is read.
struct SoundFacts {
    int tone = 0; // 1 to 4; a neutral reading by its character's first toned one; 0 unknown
    std::string_view initial; // as Syllable gives them; empty: none, or unknown
    std::string_view final;
};

// What the 推荐 score weighs of a name, gathered once from its analysis.
struct NameFacts {
    SourceFacts source; // of the best line
    int sourceBookRank = 0; // of the best line's book, 1 for 诗经; 0 without a line
    std::optional<FigureFacts> figures; // none where the figures do not apply
    std::vector<SoundFacts> sounds; // every character, the surname's first
    std::size_t surnameLength = 0;
    int rarestGivenLevel = 0; // of the given name's characters: 1 to 3, 4 outside the table
    bool unsuitableMeaning = false; // a given character's gloss holds an unsuitable sense
    bool popular = false; // 热门: among the names most given in the published national lists
    bool homophoneWarning = false; // 谐音: sounds like an unwelcome word
};

// How the characters of the given name stand in one of its lines (成词, 相连 or 同句), and
// whether the line is 伤感, as the sources mark them.
SourceFacts sourceFacts(const ClassicSource &source);

// The rank of a line's book in the order of sources: 1 for 诗经 … 8 for the rest.
int bookRank(const ClassicSource &source);

NameFacts nameFacts(const NameAnalysis &analysis);

} // namespace chardata
