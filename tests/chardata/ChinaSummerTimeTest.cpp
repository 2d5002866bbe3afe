// SPDX-License-Identifier: MIT
#include "chardata/ChinaSummerTime.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;
using chardata::ChinaClock;

struct ClockCase {
    const char *name;
    year_month_day date;
    minutes timeOfDay;
    ChinaClock shown;
};

void PrintTo(const ClockCase &c, std::ostream *os)
{
    *os << c.name;
}

class ChinaSummerTimeTest : public testing::TestWithParam<ClockCase> { };

TEST_P(ChinaSummerTimeTest, ClockTimeIsStandardSummerSkippedOrRepeated)
{
    const ClockCase &c = GetParam();
    EXPECT_EQ(chardata::chinaClock(local_days(c.date) + c.timeOfDay), c.shown);
}

// The moments the time zone data of Linux (Asia/Shanghai) gives for every change.
const ClockCase clockCases[] = {
    { "Before1986", 1985y / July / 1, 12h, ChinaClock::standard },
    { "JustBeforeTheFirstStart", 1986y / May / 4, 1h + 59min, ChinaClock::standard },
    { "TheFirstSkippedHour", 1986y / May / 4, 2h, ChinaClock::skipped },
    { "TheSkippedHoursEnd", 1986y / May / 4, 2h + 59min, ChinaClock::skipped },
    { "TheFirstSummerMinute", 1986y / May / 4, 3h, ChinaClock::summer },
    { "TheLastSummerMinuteShownOnce", 1986y / September / 14, 59min, ChinaClock::summer },
    { "TheRepeatedHourBegins", 1986y / September / 14, 1h, ChinaClock::repeated },
    { "TheRepeatedHourEnds", 1986y / September / 14, 1h + 59min, ChinaClock::repeated },
    { "AfterTheClocksWentBack", 1986y / September / 14, 2h, ChinaClock::standard },
    { "ABirthIn1988", 1988y / June / 1, 10h + 30min, ChinaClock::summer },
    { "TheDayBeforeThe1987Start", 1987y / April / 11, 12h, ChinaClock::standard },
    { "The1987Start", 1987y / April / 12, 2h + 30min, ChinaClock::skipped },
    { "The1988RepeatedHour", 1988y / September / 11, 1h + 30min, ChinaClock::repeated },
    { "The1989RepeatedHour", 1989y / September / 17, 1h, ChinaClock::repeated },
    { "TheDayBeforeThe1989End", 1989y / September / 16, 1h + 30min, ChinaClock::summer },
    { "AfterThe1989End", 1989y / September / 17, 3h, ChinaClock::standard },
    { "The1990Start", 1990y / April / 15, 2h, ChinaClock::skipped },
    { "The1991LastSummerDay", 1991y / September / 14, 23h, ChinaClock::summer },
    { "The1991RepeatedHour", 1991y / September / 15, 1h + 45min, ChinaClock::repeated },
    { "After1991", 1992y / July / 1, 12h, ChinaClock::standard },
    // Shanghai's summer times of the 1940s were no national rule: not taken back.
    { "The1940s", 1946y / July / 1, 12h, ChinaClock::standard },
};

INSTANTIATE_TEST_SUITE_P(Clocks, ChinaSummerTimeTest, testing::ValuesIn(clockCases),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
