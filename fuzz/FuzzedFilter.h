// SPDX-License-Identifier: MIT
#pragma once
// The name filter fuzz target's filters, and its own check of each part on a kept name, apart
// from the filter's code. Both go over every part of the filter: FilterPartsTest holds them to
// every row of the filter bar's table.

#include "chardata/FilterNumbers.h"
#include "chardata/NameAnalysis.h"
#include "chardata/NameFilter.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace fuzzed {

// Input: libFuzzer's FuzzedDataProvider, or anything with its ConsumeBool and
// ConsumeIntegralInRange.

// A few characters, mostly Han ones, so that they meet the names' characters.
template<typename Input> std::u32string someCharacters(Input &input)
{
    std::u32string characters;
    for (int n = input.ConsumeIntegralInRange(0, 4); n > 0; --n)
        characters += input.ConsumeBool()
            ? input.template ConsumeIntegralInRange<char32_t>(0x4E00, 0x9FFF)
            : input.template ConsumeIntegralInRange<char32_t>(0, 0x10FFFF);
    return characters;
}

// Any filter: the parts set by text or a range here, every part a number sets by its row.
template<typename Input> chardata::NameFilter anyFilter(Input &input, std::size_t nameLength)
{
    chardata::NameFilter filter;
    filter.avoided = someCharacters(input);
    filter.required = someCharacters(input);
    if (input.ConsumeBool()) {
        const auto patterns = chardata::tonePatterns(nameLength);
        if (!patterns.empty())
            filter.tones = patterns[input.template ConsumeIntegralInRange<std::size_t>(
                0, patterns.size() - 1)];
    }
    filter.strokeCounting = input.ConsumeBool() ? chardata::StrokeCounting::Kangxi
                                                : chardata::StrokeCounting::Simplified;
    filter.minimumStrokes = input.ConsumeIntegralInRange(0, 64);
    filter.maximumStrokes = input.ConsumeIntegralInRange(0, 64);
    for (const chardata::NumberPart &part : chardata::numberParts())
        part.set(filter, input.ConsumeIntegralInRange(0, part.values - 1));
    return filter;
}

inline bool anyOf(std::u32string_view given, std::u32string_view characters)
{
    return std::ranges::any_of(given, [&](char32_t character) {
        return characters.find(character) != std::u32string_view::npos;
    });
}

// What the part asks of a name it keeps, stated again from the analysis; true where the
// filter leaves the part out.
inline bool holds(chardata::FilterPart part, const chardata::NameFilter &filter,
                  const chardata::NameAnalysis &name)
{
    using chardata::FilterPart;
    using chardata::Luck;
    const std::u32string_view given = name.name.view().substr(name.surnameLength);
    const auto &grids = name.grids;
    switch (part) {
    case FilterPart::Avoided:
        return !anyOf(given, filter.avoided);
    case FilterPart::Required:
        return filter.required.empty() || anyOf(given, filter.required);
    case FilterPart::Tones:
        for (std::size_t i = 0; i < filter.tones.size(); ++i) {
            if (filter.tones.size() != name.characters.size()
                || chardata::toneClass(name.characters[i]) != filter.tones[i])
                return false;
        }
        return true;
    case FilterPart::Strokes:
        return std::all_of(name.characters.begin() + std::ptrdiff_t(name.surnameLength),
                           name.characters.end(), [&](const chardata::CharAnalysis &character) {
                               const int strokes =
                                   filter.strokeCounting == chardata::StrokeCounting::Kangxi
                                   ? character.info.kangxiStrokes
                                   : character.info.strokes;
                               return (!filter.minimumStrokes || strokes >= filter.minimumStrokes)
                                   && (!filter.maximumStrokes || strokes <= filter.maximumStrokes);
                           });
    case FilterPart::Level:
        return !filter.highestLevel || name.rarestLevel <= filter.highestLevel;
    case FilterPart::GoodFigures:
        return filter.figures == chardata::FigureChoice::Any
            || (grids && grids->person.luck == Luck::Good && grids->earth.luck == Luck::Good
                && grids->total.luck == Luck::Good
                && (filter.figures != chardata::FigureChoice::GoodWithOuter
                    || grids->outer.luck == Luck::Good));
    case FilterPart::GoodTalents:
        return !filter.goodTalents || (grids && grids->talents->luck == Luck::Good);
    case FilterPart::WithSource:
        // A fine line (side by side, not 伤感) is one of the name's lines.
        return filter.source == chardata::SourceChoice::Any
            || (filter.source == chardata::SourceChoice::WithSource && !name.sources.empty())
            || std::ranges::any_of(name.sources, [](const auto &s) { return s.fine(); });
    case FilterPart::NoHomophoneWarning:
        return !filter.noHomophoneWarning || name.homophoneWarnings.empty();
    case FilterPart::Gender:
        return filter.gender == chardata::GenderChoice::Any
            || name.lean.lean
            != (filter.gender == chardata::GenderChoice::Boy ? chardata::Lean::Girl
                                                             : chardata::Lean::Boy);
    }
    return false; // a part this check does not know
}

} // namespace fuzzed
