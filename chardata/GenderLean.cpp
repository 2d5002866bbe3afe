// SPDX-License-Identifier: MIT
#include "chardata/GenderLean.h"

#include "chardata/LeanRecords.h"
#include "chardata/Utf8.h"

#include <algorithm>

namespace chardata {

std::string_view leanName(Lean lean)
{
    switch (lean) {
    case Lean::Boy:
        return "偏男";
    case Lean::Girl:
        return "偏女";
    case Lean::Either:
        break;
    }
    return "中性";
}

Lean leanOf(char32_t character)
{
    const auto records = detail::leanRecords();
    const auto found =
        std::ranges::lower_bound(records, character, {}, &detail::LeanRecord::character);
    return found != records.end() && found->character == character ? found->lean : Lean::Either;
}

GivenNameLean givenNameLean(std::u32string_view givenName)
{
    GivenNameLean result;
    for (const char32_t character : givenName) {
        const Lean lean = leanOf(character);
        if (lean == Lean::Boy && !result.boyCharacter)
            result.boyCharacter = character;
        else if (lean == Lean::Girl && !result.girlCharacter)
            result.girlCharacter = character;
    }
    result.mixed = result.boyCharacter && result.girlCharacter;
    if (!result.mixed && result.boyCharacter)
        result.lean = Lean::Boy;
    else if (!result.mixed && result.girlCharacter)
        result.lean = Lean::Girl;
    return result;
}

std::string GivenNameLean::mixedText() const
{
    if (!mixed)
        return {};
    return "“" + utf8(boyCharacter) + "”偏男、“" + utf8(girlCharacter) + "”偏女，合为中性";
}

} // namespace chardata
