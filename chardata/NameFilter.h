// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/Lean.h"
#include "chardata/NameAnalysis.h"

#include <optional>
#include <string>
#include <vector>

namespace chardata {

// 平 (tones 1 and 2) or 仄 (tones 3 and 4), as the sound of a name is weighed.
enum class ToneClass { Level, Oblique };

enum class StrokeCounting { Kangxi, Simplified };

// Which figures must be 吉 (半吉 is not): 不限, 人格地格总格吉, 人格地格外格总格吉. 天格, fixed by
// the surname, is never weighed.
enum class FigureChoice { Any, Good, GoodWithOuter };

// Which lines of the classics a name must have: 不限, 有出处 (any), 有佳句 (one a family is
// glad to read aloud: 成词 or 相连, and not 伤感).
enum class SourceChoice { Any, WithSource, FineLine };

// Whom the name is for: 不限, 男孩 (no name that reads as a girl's), 女孩 (none that reads as a
// boy's). A name that reads as either stays for both.
enum class GenderChoice { Any, Boy, Girl };

// The parts of a filter, each checked on its own, so that the table can say which part
// removed how many names.
enum class FilterPart {
    Avoided,
    Required,
    Tones,
    Strokes,
    Level,
    GoodFigures,
    GoodTalents,
    WithSource,
    NoHomophoneWarning,
    Gender,
};

inline constexpr FilterPart allFilterParts[] = {
    FilterPart::Avoided,     FilterPart::Required,   FilterPart::Tones,
    FilterPart::Strokes,     FilterPart::Level,      FilterPart::GoodFigures,
    FilterPart::GoodTalents, FilterPart::WithSource, FilterPart::NoHomophoneWarning,
    FilterPart::Gender,
};

// What a name must be to stay in the name table: it passes when it passes every part.
struct NameFilter {
    std::u32string avoided; // 避用字: none of them in the given name
    std::u32string required; // 必含字: at least one of them in the given name, when any
    std::vector<ToneClass> tones; // one per character of the whole name; empty: any
    StrokeCounting strokeCounting = StrokeCounting::Kangxi;
    int minimumStrokes = 0; // per given-name character; 0: no bound
    int maximumStrokes = 0;
    int highestLevel = 0; // of the 2013 table, for every character: 1 or 2; 0: any
    FigureChoice figures = FigureChoice::Any;
    bool goodTalents = false; // 三才 吉
    SourceChoice source = SourceChoice::Any;
    bool noHomophoneWarning = false; // sounds like no unwelcome word
    GenderChoice gender = GenderChoice::Any; // by the lean of the given name's characters

    bool isActive(FilterPart part) const;
    // The parts that narrow the table, in the order of allFilterParts.
    std::vector<FilterPart> activeParts() const;
    bool passes(FilterPart part, const NameAnalysis &name) const;
    bool accepts(const NameAnalysis &name) const;

    bool operator==(const NameFilter &) const = default;
};

// The tone a character is weighed with, 1 to 4: a neutral-tone reading counts by the first
// toned reading of the character; 0 when there is neither.
int weighedTone(const CharAnalysis &character);

// The tone class of that tone; none without one.
std::optional<ToneClass> toneClass(const CharAnalysis &character);

// The tone patterns of a name of this many characters, the ones parents use first
// (for three: 平仄平, 平平仄, 仄平平, 仄仄平, 平仄仄), then the rest.
std::vector<std::vector<ToneClass>> tonePatterns(std::size_t length);

std::string tonePatternText(const std::vector<ToneClass> &pattern); // "平仄平"

} // namespace chardata
