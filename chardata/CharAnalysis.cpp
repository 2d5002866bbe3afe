// SPDX-License-Identifier: MIT
#include "chardata/CharAnalysis.h"

#include "chardata/GenderLean.h"
#include "chardata/Meanings.h"
#include "chardata/Utf8.h"

namespace chardata {

std::string CharAnalysis::readingText() const
{
    return std::string(reading().text.empty() ? unknownMark : reading().text);
}

std::string CharAnalysis::toneText() const
{
    return reading().text.empty() ? std::string(unknownMark) : std::to_string(reading().tone);
}

std::string CharAnalysis::numberedReading() const
{
    constexpr int neutralToneNumber = 5;
    const Syllable syllable = reading();
    if (syllable.text.empty())
        return utf8(info.character);
    return std::string(syllable.spelling)
        + std::to_string(syllable.tone ? syllable.tone : neutralToneNumber);
}

std::string CharAnalysis::countText(int count) const
{
    return info.known() ? std::to_string(count) : std::string(unknownMark);
}

std::string_view CharAnalysis::meaning() const
{
    return meaningOf(info.character);
}

Lean CharAnalysis::lean() const
{
    return leanOf(info.character);
}

} // namespace chardata
