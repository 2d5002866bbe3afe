// SPDX-License-Identifier: MIT
#include "chardata/ChinaSummerTime.h"

#include <array>

namespace chardata {
namespace {

using namespace std::chrono;

struct SummerTime {
    year_month_day first; // the clocks went forward at 02:00
    year_month_day last; // the clocks went back at 02:00 summer time
};

// 1986 from 4 May; 1987-1991 from the first Sunday from 11 April; all to the first Sunday
// from 11 September.
constexpr std::array<SummerTime, 6> summerTimes { {
    { 1986y / May / 4, 1986y / September / 14 },
    { 1987y / April / 12, 1987y / September / 13 },
    { 1988y / April / 17, 1988y / September / 11 },
    { 1989y / April / 16, 1989y / September / 17 },
    { 1990y / April / 15, 1990y / September / 16 },
    { 1991y / April / 14, 1991y / September / 15 },
} };

} // namespace

ChinaClock chinaClock(local_seconds clockTime)
{
    for (const SummerTime &summer : summerTimes) {
        const local_seconds forward = local_days(summer.first) + 2h;
        const local_seconds back = local_days(summer.last) + 2h;
        if (clockTime >= forward && clockTime < forward + 1h)
            return ChinaClock::skipped;
        if (clockTime >= back - 1h && clockTime < back)
            return ChinaClock::repeated;
        if (clockTime >= forward + 1h && clockTime < back)
            return ChinaClock::summer;
    }
    return ChinaClock::standard;
}

} // namespace chardata
