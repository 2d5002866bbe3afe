// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/BeijingTime.h"
#include "chardata/CalendarError.h"
#include "chardata/ChinaSummerTime.h"
#include "chardata/Ganzhi.h"
#include "chardata/LunarCalendar.h"
#include "chardata/SolarTerms.h"

#include <optional>
#include <string_view>

namespace chardata {

// How a birth from 23:00 to midnight (晚子时) is counted; schools differ.
enum class LateZiRule {
    NextDay, // 次日: the day pillar is already the next day's
    SameDay, // 当日: the day pillar stays; the hour pillar is the next day's 子时
};

std::string_view lateZiRuleName(LateZiRule rule); // 次日, 当日

// A birth in Beijing standard time (UTC+8): clock times of China's summer time (1986-1991)
// are taken an hour back before they come here.
struct BirthTime {
    std::chrono::year_month_day date;
    std::optional<std::chrono::minutes> timeOfDay; // none when the hour is unknown
    std::chrono::minutes margin { 2 }; // how far the real moment may lie either side
};

struct ClockTime {
    int hour = 0;
    int minute = 0;
};

// A Gregorian date and, if known, the hour and minute; refuses a day that does not exist, a
// time outside 00:00-23:59 and a date outside 1900-2100.
Checked<BirthTime> birthTimeOfClock(int year, int month, int day, std::optional<ClockTime> time);

// A lunar date and, if known, its 时辰 (the branch, 0 子 .. 11 亥), taken at the middle of
// the 时辰 with the whole 时辰 as margin: 子时 is 23:00 of the day before to 01:00.
Checked<BirthTime> birthTimeOfLunar(const LunarDate &date, std::optional<int> hourBranch);

struct BaziOptions {
    LateZiRule lateZi = LateZiRule::NextDay;
    std::optional<double> longitude; // degrees east: day and hour in true solar time
    // What the clock time given was: summer time is taken an hour back, the repeated hour as
    // standard time; the chart's text says which.
    ChinaClock clock = ChinaClock::standard;
};

struct BaziChart {
    BirthTime birth;
    BaziOptions options;
    Pillar year;
    Pillar month;
    Pillar day;
    std::optional<Pillar> hour; // none when the hour is unknown
    LunarDate lunarDate; // of the birth's Gregorian date
    // True solar time less Beijing time, when a longitude was given.
    std::optional<std::chrono::seconds> trueSolarOffset;
    // A 节 within the birth's margin: the month (or, at 立春, the year) pillar may be the
    // one before or after.
    std::optional<SolarTerm> nearSectionTerm;
    bool lateZi = false; // born 23:00-24:00, in the time the hour is read in
};

// The four pillars: the year from the moment of 立春, the month from the moments of the
// 12 节, both in Beijing time; the day by counting days (2000-01-07 is 甲子) and the hour by
// its 时辰 with the stem of 五鼠遁, both in true solar time when a longitude is given.
Checked<BaziChart> baziChart(const BirthTime &birth, const BaziOptions &options = {});

} // namespace chardata
