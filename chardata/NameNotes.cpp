// SPDX-License-Identifier: MIT
#include "chardata/NameNotes.h"

#include "chardata/Utf8.h"

#include <algorithm>

namespace chardata {

namespace {

std::string quoted(char32_t character)
{
    return "“" + utf8(character) + "”";
}

// Neutral-tone readings (家 jia beside jiā) are the same syllable unstressed, not a choice.
std::vector<Syllable> tonedReadings(const CharInfo &info)
{
    std::vector<Syllable> result;
    std::ranges::copy_if(info.readings, std::back_inserter(result),
                         [](const Syllable &reading) { return reading.tone != 0; });
    return result;
}

void addCharacterNotes(const CharAnalysis &character, std::vector<Note> &notes)
{
    const CharInfo &info = character.info;
    const auto readings = tonedReadings(info);
    if (!character.surnameReading && readings.size() > 1) {
        std::string list;
        for (const auto &reading : readings)
            list += (list.empty() ? "" : "、") + std::string(reading.text);
        notes.push_back(
            { NoteKind::Polyphonic, "多音字：" + utf8(info.character) + "（" + list + "）" });
    }
    if (info.tableLevel == 3)
        notes.push_back({ NoteKind::HardToEnter,
                          quoted(info.character) + "是三级字，可能难以在户籍、银行系统中录入" });
    else if (info.tableLevel == 0)
        notes.push_back(
            { NoteKind::OutsideTable, quoted(info.character) + "不在《通用规范汉字表》中" });
}

// The same value on every character, or empty when they differ or one has none.
template<typename Value>
std::string shared(const std::vector<CharAnalysis> &characters, Value value)
{
    const std::string first = value(characters.front());
    const bool same = std::all_of(characters.begin(), characters.end(),
                                  [&](const CharAnalysis &c) { return value(c) == first; });
    return same ? first : std::string();
}

void addSoundNotes(const std::vector<CharAnalysis> &characters, std::vector<Note> &notes)
{
    const bool allRead =
        std::all_of(characters.begin(), characters.end(),
                    [](const CharAnalysis &c) { return !c.reading().text.empty(); });
    if (characters.size() < 2 || !allRead)
        return;
    const std::string tone = shared(characters, [](const CharAnalysis &c) {
        return c.reading().tone ? std::to_string(c.reading().tone) : std::string();
    });
    if (characters.size() >= 3 && !tone.empty())
        notes.push_back({ NoteKind::SameTone,
                          std::string(characters.size() == 3 ? "三字同调" : "全名同调") + "（都是第"
                              + tone + "声）" });
    for (std::size_t i = 0; i + 2 < characters.size(); ++i) {
        if (characters[i].reading().tone == 3 && characters[i + 1].reading().tone == 3
            && characters[i + 2].reading().tone == 3) {
            notes.push_back({ NoteKind::ThreeThirdTones, "三个三声相连，读起来拗口" });
            break;
        }
    }
    const std::string initial =
        shared(characters, [](const CharAnalysis &c) { return std::string(c.reading().initial); });
    if (!initial.empty())
        notes.push_back({ NoteKind::SameInitial, "同声母（" + initial + "）" });
    const std::string final =
        shared(characters, [](const CharAnalysis &c) { return std::string(c.reading().final); });
    if (!final.empty())
        notes.push_back({ NoteKind::SameFinal, "同韵母（" + final + "）" });
}

} // namespace

std::vector<Note> nameNotes(const std::vector<CharAnalysis> &characters)
{
    std::vector<Note> notes;
    for (const auto &character : characters)
        addCharacterNotes(character, notes);
    addSoundNotes(characters, notes);
    return notes;
}

} // namespace chardata
