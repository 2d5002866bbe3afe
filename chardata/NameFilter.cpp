// SPDX-License-Identifier: MIT
#include "chardata/NameFilter.h"

#include <algorithm>

namespace chardata {

namespace {

bool inGivenName(const NameAnalysis &name, std::u32string_view characters)
{
    const std::u32string_view given = name.name.view().substr(name.surnameLength);
    return std::any_of(given.begin(), given.end(), [&](char32_t character) {
        return characters.find(character) != std::u32string_view::npos;
    });
}

bool tonesMatch(const NameAnalysis &name, const std::vector<ToneClass> &tones)
{
    if (tones.size() != name.characters.size())
        return false;
    for (std::size_t i = 0; i < tones.size(); ++i) {
        if (toneClass(name.characters[i]) != tones[i])
            return false;
    }
    return true;
}

bool strokesWithin(const NameAnalysis &name, const NameFilter &filter)
{
    for (std::size_t i = name.surnameLength; i < name.characters.size(); ++i) {
        const CharInfo &info = name.characters[i].info;
        const int strokes =
            filter.strokeCounting == StrokeCounting::Kangxi ? info.kangxiStrokes : info.strokes;
        if ((filter.minimumStrokes && strokes < filter.minimumStrokes)
            || (filter.maximumStrokes && strokes > filter.maximumStrokes))
            return false;
    }
    return true;
}

bool figuresGood(const NameAnalysis &name, FigureChoice figures)
{
    const auto &grids = name.grids;
    return grids && grids->person.luck == Luck::Good && grids->earth.luck == Luck::Good
        && grids->total.luck == Luck::Good
        && (figures != FigureChoice::GoodWithOuter || grids->outer.luck == Luck::Good);
}

bool talentsGood(const NameAnalysis &name)
{
    return name.grids && name.grids->talents->luck == Luck::Good;
}

bool fitsGender(const NameAnalysis &name, GenderChoice gender)
{
    const Lean lean = name.lean.lean;
    return gender == GenderChoice::Boy ? lean != Lean::Girl
        : gender == GenderChoice::Girl ? lean != Lean::Boy
                                       : true;
}

} // namespace

bool NameFilter::isActive(FilterPart part) const
{
    switch (part) {
    case FilterPart::Avoided:
        return !avoided.empty();
    case FilterPart::Required:
        return !required.empty();
    case FilterPart::Tones:
        return !tones.empty();
    case FilterPart::Strokes:
        return minimumStrokes || maximumStrokes;
    case FilterPart::Level:
        return highestLevel > 0;
    case FilterPart::GoodFigures:
        return figures != FigureChoice::Any;
    case FilterPart::GoodTalents:
        return goodTalents;
    case FilterPart::WithSource:
        return source != SourceChoice::Any;
    case FilterPart::NoHomophoneWarning:
        return noHomophoneWarning;
    case FilterPart::Gender:
        return gender != GenderChoice::Any;
    }
    return false;
}

std::vector<FilterPart> NameFilter::activeParts() const
{
    std::vector<FilterPart> active;
    for (const FilterPart part : allFilterParts) {
        if (isActive(part))
            active.push_back(part);
    }
    return active;
}

bool NameFilter::passes(FilterPart part, const NameAnalysis &name) const
{
    switch (part) {
    case FilterPart::Avoided:
        return !inGivenName(name, avoided);
    case FilterPart::Required:
        return inGivenName(name, required);
    case FilterPart::Tones:
        return tonesMatch(name, tones);
    case FilterPart::Strokes:
        return strokesWithin(name, *this);
    case FilterPart::Level:
        return name.rarestLevel <= highestLevel;
    case FilterPart::GoodFigures:
        return figuresGood(name, figures);
    case FilterPart::GoodTalents:
        return talentsGood(name);
    case FilterPart::WithSource:
        // The best line comes first: a name has a fine line when its first one is.
        return !name.sources.empty()
            && (source != SourceChoice::FineLine || name.sources.front().fine());
    case FilterPart::NoHomophoneWarning:
        return !name.hasHomophoneWarning();
    case FilterPart::Gender:
        return fitsGender(name, gender);
    }
    return true;
}

bool NameFilter::accepts(const NameAnalysis &name) const
{
    return std::ranges::all_of(
        allFilterParts, [&](FilterPart part) { return !isActive(part) || passes(part, name); });
}

int weighedTone(const CharAnalysis &character)
{
    const int tone = character.reading().tone;
    if (tone != 0)
        return tone;
    const auto &readings = character.info.readings;
    const auto toned =
        std::ranges::find_if(readings, [](const Syllable &reading) { return reading.tone != 0; });
    return toned == readings.end() ? 0 : (*toned).tone;
}

std::optional<ToneClass> toneClass(const CharAnalysis &character)
{
    const int tone = weighedTone(character);
    if (tone == 0)
        return std::nullopt;
    return tone <= 2 ? ToneClass::Level : ToneClass::Oblique;
}

std::vector<std::vector<ToneClass>> tonePatterns(std::size_t length)
{
    constexpr auto L = ToneClass::Level;
    constexpr auto O = ToneClass::Oblique;
    std::vector<std::vector<ToneClass>> patterns;
    if (length == 3)
        patterns = { { L, O, L }, { L, L, O }, { O, L, L }, { O, O, L }, { L, O, O } };
    else if (length == 2)
        patterns = { { L, O }, { O, L } };
    // Then every other pattern, 平 before 仄 from the first character on.
    for (std::size_t bits = 0; length < 16 && bits < (std::size_t(1) << length); ++bits) {
        std::vector<ToneClass> pattern;
        for (std::size_t i = 0; i < length; ++i)
            pattern.push_back((bits >> (length - 1 - i)) & 1 ? O : L);
        if (std::find(patterns.begin(), patterns.end(), pattern) == patterns.end())
            patterns.push_back(pattern);
    }
    return patterns;
}

std::string tonePatternText(const std::vector<ToneClass> &pattern)
{
    std::string text;
    for (const ToneClass tone : pattern)
        text += tone == ToneClass::Level ? "平" : "仄";
    return text;
}

} // namespace chardata
