// SPDX-License-Identifier: MIT
#include "chardata/CharInfo.h"

#include "chardata/HanziRecords.h"

#include <algorithm>

namespace chardata {

namespace {

std::vector<Syllable> readingsAt(std::size_t first, std::size_t count)
{
    std::vector<Syllable> result;
    result.reserve(count);
    for (const std::uint16_t number : detail::readingSyllables().subspan(first, count))
        result.push_back(detail::syllables()[number]);
    return result;
}

} // namespace

CharInfo lookup(char32_t character)
{
    CharInfo info;
    info.character = character;
    const auto records = detail::hanziRecords();
    const auto found = std::lower_bound(
        records.begin(), records.end(), character,
        [](const detail::HanziRecord &record, char32_t code) { return record.code < code; });
    if (found == records.end() || found->code != character)
        return info;
    info.readings = readingsAt(found->firstReading, found->readingCount);
    info.strokes = found->strokes;
    info.kangxiStrokes = found->kangxiStrokes;
    info.tableLevel = found->tableLevel;
    return info;
}

std::vector<Syllable> surnameReadings(std::u32string_view surname)
{
    const auto records = detail::surnameRecords();
    const auto found =
        std::lower_bound(records.begin(), records.end(), surname,
                         [](const detail::SurnameRecord &record, std::u32string_view key) {
                             return record.surname < key;
                         });
    if (found == records.end() || found->surname != surname)
        return {};
    return readingsAt(found->firstReading, surname.size());
}

} // namespace chardata
