// SPDX-License-Identifier: MIT
#include "chardata/CharInfo.h"

#include "chardata/HanziRecords.h"

#include <algorithm>

namespace chardata {

namespace {

Readings readingsAt(std::size_t first, std::size_t count)
{
    return Readings(detail::readingSyllables().subspan(first, count));
}

} // namespace

Syllable syllable(SyllableNumber number)
{
    return number == noSyllable ? Syllable {} : detail::syllables()[number];
}

Readings::Readings(std::span<const SyllableNumber> numbers)
    : m_syllables(numbers, SyllableOf {})
{
}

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

Readings surnameReadings(std::u32string_view surname)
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
