// SPDX-License-Identifier: MIT
#include "chardata/CharInfo.h"

#include "chardata/CodePointIndex.h"
#include "chardata/HanziRecords.h"

#include <algorithm>

namespace chardata {

namespace {

const CodePointIndex &hanziIndex()
{
    static const CodePointIndex index = [] {
        std::vector<char32_t> codes;
        for (const auto &record : detail::hanziRecords())
            codes.push_back(record.code);
        return CodePointIndex(std::move(codes));
    }();
    return index;
}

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
    : m_numbers(numbers)
{
}

CharInfo lookup(char32_t character)
{
    CharInfo info;
    info.character = character;
    const auto position = hanziIndex().find(character);
    if (!position)
        return info;
    const auto found = &detail::hanziRecords()[*position];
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

std::string_view levelName(int tableLevel)
{
    switch (tableLevel) {
    case 1:
        return "一级";
    case 2:
        return "二级";
    case 3:
        return "三级";
    default:
        return "表外";
    }
}

} // namespace chardata
