// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/CalendarError.h"

#include <chrono>
#include <span>
#include <string>

namespace chardata {

// A day of the Chinese lunar calendar (农历). The year is the one its 正月 starts in, so the
// 腊月 of 己亥 (1899) runs into January 1900.
struct LunarDate {
    int year = 0;
    int month = 1; // 1 正月 .. 12 腊月
    bool leap = false;
    int day = 1; // 1 .. 30

    friend bool operator==(const LunarDate &, const LunarDate &) = default;
};

// One lunar month: the day of its new moon, and its place in the lunar year.
struct LunarMonth {
    std::chrono::local_days start;
    int year = 0;
    int month = 0;
    bool leap = false;
};

// Every lunar month from the one holding 1899's winter solstice to the one before 2101's, in
// order: a month starts on the day of a new moon, the month holding the winter solstice is the
// eleventh, and in a year of 13 months from one such month to the next the first month
// without a 中气 is the leap month, named after the month before it. Days are counted in
// Beijing time, before 1929 in Beijing's local mean time (116°25′E), as China's almanacs did.
std::span<const LunarMonth> lunarMonths();

// The lunar date of a day of the Gregorian calendar, from 1900-01-01 to 2100-12-31.
Checked<LunarDate> lunarDateOf(std::chrono::year_month_day date);

// The Gregorian day of a lunar date; refuses a month or leap month the year lacks, a day past
// the month's end, and a day outside 1900 to 2100.
Checked<std::chrono::year_month_day> gregorianDateOf(const LunarDate &date);

// 己亥年腊月初一, 庚子年闰四月初八: the year by its pillar.
std::string lunarDateText(const LunarDate &date);

} // namespace chardata
