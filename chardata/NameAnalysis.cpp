// SPDX-License-Identifier: MIT
#include "chardata/NameAnalysis.h"

#include "chardata/Homophones.h"
#include "chardata/NameNotes.h"
#include "chardata/TopNames.h"
#include "chardata/Utf8.h"

#include <algorithm>
#include <array>
#include <functional>
#include <iterator>

namespace chardata {

namespace {

constexpr int outsideTable = 4;

template<typename Field>
std::string joined(const std::vector<CharAnalysis> &characters, std::string_view separator,
                   Field field)
{
    std::string result;
    for (const auto &character : characters) {
        if (!result.empty())
            result += separator;
        result += std::invoke(field, character);
    }
    return result;
}

template<typename Count>
std::string sumText(const std::vector<CharAnalysis> &characters, int total, Count count)
{
    const std::string parts = joined(characters, "+", [&](const CharAnalysis &character) {
        return character.countText(count(character));
    });
    return characters.size() > 1 ? parts + "=" + std::to_string(total) : parts;
}

std::optional<FiveGrids> gridsOf(const std::vector<CharAnalysis> &characters,
                                 std::size_t surnameLength)
{
    // The figures take two characters at most on either side.
    std::array<int, 4> strokes {};
    if (surnameLength > characters.size() || characters.size() > strokes.size())
        return std::nullopt;
    for (std::size_t i = 0; i < characters.size(); ++i)
        strokes[i] = characters[i].info.kangxiStrokes;
    const std::span<const int> all(strokes.data(), characters.size());
    return fiveGrids(all.first(surnameLength), all.subspan(surnameLength));
}

} // namespace

NameAnalysis analyzeName(std::u32string_view name, std::size_t surnameLength)
{
    NameAnalysis analysis;
    analysis.name = InlineName(name);
    analysis.surnameLength = std::min(surnameLength, name.size());
    const auto surname = surnameReadings(name.substr(0, std::min(surnameLength, name.size())));
    analysis.characters.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        CharAnalysis character;
        character.info = lookup(name[i]);
        character.surnameReading = i < surname.size();
        if (character.surnameReading)
            character.readingNumber = surname.number(i);
        else if (character.info.known())
            character.readingNumber = character.info.readings.number(0);
        analysis.strokes += character.info.strokes;
        analysis.kangxiStrokes += character.info.kangxiStrokes;
        const int level = character.info.tableLevel ? character.info.tableLevel : outsideTable;
        analysis.rarestLevel = std::max(analysis.rarestLevel, level);
        analysis.characters.push_back(std::move(character));
    }
    auto sounds = soundsLike(analysis.characters, surnameLength);
    analysis.homophoneWarnings = std::move(sounds.warnings);
    analysis.soundsLike = std::move(sounds.words);
    analysis.grids = gridsOf(analysis.characters, surnameLength);
    const std::u32string_view given = name.substr(analysis.surnameLength);
    if (!given.empty())
        analysis.sources = classicSources(given);
    analysis.lean = givenNameLean(given);
    return analysis;
}

Utf8Text NameAnalysis::pinyin() const
{
    return Utf8Text(joined(characters, " ", &CharAnalysis::readingText));
}

Utf8Text NameAnalysis::toneNumbers() const
{
    return Utf8Text(joined(characters, " ", &CharAnalysis::toneText));
}

Utf8Text NameAnalysis::numberedPinyin() const
{
    return Utf8Text(joined(characters, " ", &CharAnalysis::numberedReading));
}

Utf8Text NameAnalysis::strokeList() const
{
    return Utf8Text(sumText(characters, strokes,
                            [](const CharAnalysis &character) { return character.info.strokes; }));
}

Utf8Text NameAnalysis::kangxiStrokeList() const
{
    return Utf8Text(sumText(characters, kangxiStrokes, [](const CharAnalysis &character) {
        return character.info.kangxiStrokes;
    }));
}

Utf8Text NameAnalysis::levelText() const
{
    return Utf8Text(rarestLevel ? std::string(levelName(rarestLevel)) : std::string());
}

Utf8Text NameAnalysis::meaningText() const
{
    std::string text;
    for (std::size_t i = surnameLength; i < characters.size(); ++i) {
        const char32_t character = characters[i].info.character;
        const std::string_view meaning = characters[i].meaning();
        const bool saidBefore = name.view().substr(surnameLength, i - surnameLength).find(character)
            != std::u32string_view::npos; // 思思: once
        if (meaning.empty() || saidBefore)
            continue;
        if (!text.empty())
            text += "；";
        text += utf8(character) + "：" + std::string(meaning);
    }
    return Utf8Text(std::move(text));
}

Utf8Text NameAnalysis::leanText() const
{
    return Utf8Text(surnameLength < characters.size() ? std::string(leanName(lean.lean))
                                                      : std::string());
}

std::vector<Note> NameAnalysis::notes() const
{
    // What the name sounds like matters more to a parent than how its characters look.
    std::vector<Note> all = homophoneWarnings;
    const std::u32string_view given = name.view().substr(surnameLength);
    if (auto popular = popularText(topNameListings(given)); !popular.empty())
        all.push_back({ NoteKind::Popular, std::move(popular) });
    if (lean.mixed)
        all.push_back({ NoteKind::MixedLean, lean.mixedText() });
    std::ranges::move(nameNotes(characters), std::back_inserter(all));
    return all;
}

Utf8Text NameAnalysis::notesText() const
{
    std::string result;
    for (const auto &note : notes()) {
        if (!result.empty())
            result += "；";
        result += note.text;
    }
    // Words a listener hears at once (英语 in 陈樱雨) are no fault, but a parent should
    // know them before the family does: last, after the notes.
    if (!soundsLike.empty()) {
        result += result.empty() ? "读音同：" : "；读音同：";
        for (std::size_t i = 0; i < soundsLike.size(); ++i)
            result += (i ? "、" : "") + soundsLike[i];
    }
    return Utf8Text(std::move(result));
}

} // namespace chardata
