// SPDX-License-Identifier: MIT
#include "chardata/CharInfo.h"

#include "chardata/HanziRecords.h"

#include <algorithm>

namespace chardata {

std::vector<std::string_view> splitReadings(std::string_view readings)
{
    std::vector<std::string_view> result;
    while (!readings.empty()) {
        const auto space = readings.find(' ');
        result.push_back(readings.substr(0, space));
        readings.remove_prefix(space == std::string_view::npos ? readings.size() : space + 1);
    }
    return result;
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
    info.readings = splitReadings(found->readings);
    info.strokes = found->strokes;
    info.kangxiStrokes = found->kangxiStrokes;
    info.radical = found->radical;
    info.gbLevel = found->gbLevel;
    info.tableNumber = found->tableNumber;
    info.tableLevel = found->tableLevel;
    return info;
}

} // namespace chardata
