// SPDX-License-Identifier: MIT
#include "chardata/CharAnalysis.h"

#include "chardata/Meanings.h"

namespace chardata {

std::string CharAnalysis::readingText() const
{
    return std::string(reading().text.empty() ? unknownMark : reading().text);
}

std::string CharAnalysis::toneText() const
{
    return reading().text.empty() ? std::string(unknownMark) : std::to_string(reading().tone);
}

std::string CharAnalysis::countText(int count) const
{
    return info.known() ? std::to_string(count) : std::string(unknownMark);
}

std::string_view CharAnalysis::meaning() const
{
    return meaningOf(info.character);
}

} // namespace chardata
