// SPDX-License-Identifier: MIT
#include "chardata/LunarCalendar.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace chardata;
using namespace std::chrono;

namespace {

// As lunar-javascript and the published almanacs give them.
TEST(BothCalendars, ConvertKnownDaysBothWays)
{
    const std::tuple<year_month_day, LunarDate, std::string_view> cases[] = {
        { year(1900) / 1 / 1, { 1899, 12, false, 1 }, "己亥年腊月初一" },
        { year(1900) / 1 / 31, { 1900, 1, false, 1 }, "庚子年正月初一" },
        // The new moon of 1914-11-18 00:01:42 was on the 17th in Beijing's local mean time.
        { year(1914) / 11 / 17, { 1914, 10, false, 1 }, "甲寅年十月初一" },
        { year(2020) / 5 / 30, { 2020, 4, true, 8 }, "庚子年闰四月初八" },
        { year(2023) / 3 / 22, { 2023, 2, true, 1 }, "癸卯年闰二月初一" },
        // A month without 中气 before the winter solstice month: the leap month of 2033.
        { year(2033) / 12 / 22, { 2033, 11, true, 1 }, "癸丑年闰冬月初一" },
        { year(2024) / 2 / 9, { 2023, 12, false, 30 }, "癸卯年腊月三十" },
        { year(2024) / 2 / 29, { 2024, 1, false, 20 }, "甲辰年正月二十" },
        { year(2100) / 12 / 31, { 2100, 12, false, 1 }, "庚申年腊月初一" },
    };
    for (const auto &[gregorian, lunar, text] : cases) {
        SCOPED_TRACE(text);
        const auto toLunar = lunarDateOf(gregorian);
        ASSERT_TRUE(std::holds_alternative<LunarDate>(toLunar));
        EXPECT_EQ(std::get<LunarDate>(toLunar), lunar);
        EXPECT_EQ(lunarDateText(lunar), text);
        const auto toGregorian = gregorianDateOf(lunar);
        ASSERT_TRUE(std::holds_alternative<year_month_day>(toGregorian));
        EXPECT_EQ(std::get<year_month_day>(toGregorian), gregorian);
    }
}

TEST(LunarMonths, HaveTwentyNineOrThirtyDaysAndOneLeapInALeapYear)
{
    const auto months = lunarMonths();
    for (std::size_t place = 0; place + 1 < months.size(); ++place) {
        const auto length = (months[place + 1].start - months[place].start).count();
        EXPECT_TRUE(length == 29 || length == 30) << place;
        const auto &next = months[place + 1];
        if (next.leap)
            EXPECT_EQ(next.month, months[place].month) << place;
        else
            EXPECT_EQ(next.month, months[place].month % 12 + 1) << place;
    }
}

TEST(LunarMonths, StartOnTheirFirstDay)
{
    for (const auto &month : lunarMonths()) {
        const year_month_day start(month.start);
        if (start < firstCalendarDay || start > lastCalendarDay)
            continue;
        const LunarDate first { month.year, month.month, month.leap, 1 };
        const auto day = gregorianDateOf(first);
        ASSERT_TRUE(std::holds_alternative<year_month_day>(day)) << lunarDateText(first);
        EXPECT_EQ(local_days(std::get<year_month_day>(day)), month.start);
    }
}

TEST(GregorianDays, OutsideTheTableOrNonexistentAreRefused)
{
    for (const auto day : { year(1899) / 12 / 31, year(2101) / 1 / 1, year(2023) / 2 / 29 })
        EXPECT_TRUE(std::holds_alternative<CalendarError>(lunarDateOf(day)));
}

} // namespace
