// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/BeijingTime.h"

#include <optional>
#include <string_view>

namespace chardata {

// Terms are numbered in calendar order: 0 小寒, 1 大寒, 2 立春 .. 23 冬至. The even ones are
// the 节 that start the months of the four pillars, the odd ones the 中气 of the lunar months.
constexpr int solarTermCount = 24;
constexpr int springStartTerm = 2; // 立春
constexpr int winterSolsticeTerm = 23; // 冬至

struct SolarTerm {
    int index = 0;
    BeijingTime moment;
};

std::string_view solarTermName(int index);

constexpr bool isSectionTerm(int index)
{
    return index % 2 == 0;
}

// The term of a calendar year (1899 to 2101, the years of the embedded table).
SolarTerm solarTermOf(int year, int index);

// The last 节 at or before the moment, a moment between 1899's 小寒 and 2101's 冬至.
SolarTerm sectionTermAtOrBefore(BeijingTime moment);

// The first 节 from `from` to `to`, both included, if there is one.
std::optional<SolarTerm> sectionTermBetween(BeijingTime from, BeijingTime to);

} // namespace chardata
