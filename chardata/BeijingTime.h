// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace chardata {

// A moment in Beijing standard time (UTC+8, no summer time), the time the calendar data
// and the pillars are reckoned in.
using BeijingTime = std::chrono::local_seconds;

inline BeijingTime beijingTime(std::chrono::year_month_day date, std::chrono::minutes timeOfDay)
{
    return BeijingTime(std::chrono::local_days(date)) + timeOfDay;
}

inline std::chrono::local_days dayOf(BeijingTime moment)
{
    return std::chrono::floor<std::chrono::days>(moment);
}

} // namespace chardata
