// SPDX-License-Identifier: MIT
#include "chardata/Meanings.h"

#include "chardata/MeaningRecords.h"

#include <algorithm>

namespace chardata {

std::string_view meaningOf(char32_t character)
{
    const auto records = detail::meaningRecords();
    const auto found =
        std::ranges::lower_bound(records, character, {}, &detail::MeaningRecord::character);
    return found != records.end() && found->character == character ? found->meaning
                                                                   : std::string_view();
}

} // namespace chardata
