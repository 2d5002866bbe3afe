// SPDX-License-Identifier: MIT
#pragma once

#include <chrono>

namespace chardata {

// What a clock in China showed, by the summer time China kept from 1986 to 1991: kept here
// rather than read from the system's time zones, which Windows' lack, so both builds agree.
enum class ChinaClock {
    standard, // Beijing standard time (UTC+8)
    summer, // an hour ahead of it
    skipped, // an hour the clocks jumped over when summer time began
    repeated, // an hour the clocks showed twice when summer time ended, taken as standard time
};

// Summer time began at 02:00 on its first day, when the clocks went to 03:00, and ended at
// 02:00 summer time on its last, when they went back to 01:00. The hour from 01:00 shown
// twice then is taken as its second showing, in standard time; the chart says so, and how
// to choose the first.
ChinaClock chinaClock(std::chrono::local_seconds clockTime);

} // namespace chardata
