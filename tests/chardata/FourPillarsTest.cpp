// SPDX-License-Identifier: MIT
#include "chardata/FourPillars.h"

#include "chardata/TrueSolarTime.h"

#include <gtest/gtest.h>

using namespace chardata;
using namespace std::chrono;

namespace {

std::string namesOf(const BaziChart &chart)
{
    std::string text =
        pillarName(chart.year) + " " + pillarName(chart.month) + " " + pillarName(chart.day);
    return chart.hour ? text + " " + pillarName(*chart.hour) : text;
}

BirthTime clockBirth(int year, int month, int day, std::optional<ClockTime> time)
{
    const auto birth = birthTimeOfClock(year, month, day, time);
    if (const auto *error = std::get_if<CalendarError>(&birth))
        ADD_FAILURE() << error->message;
    return std::get<BirthTime>(birth);
}

BaziChart chartOf(const BirthTime &birth, const BaziOptions &options)
{
    const auto chart = baziChart(birth, options);
    if (const auto *error = std::get_if<CalendarError>(&chart))
        ADD_FAILURE() << error->message;
    return std::get<BaziChart>(chart);
}

struct PillarsCase {
    std::string_view what;
    int year, month, day;
    std::optional<ClockTime> time;
    BaziOptions options;
    std::string_view pillars;
    bool nearSectionTerm;
};

void PrintTo(const PillarsCase &c, std::ostream *out)
{
    *out << c.what;
}

class PillarsOfBirths : public testing::TestWithParam<PillarsCase> { };

// The expected pillars are lunar-javascript's (its 晚子时 sect 1 is 次日), except for the
// true solar time and 当日 cases, worked out by hand.
TEST_P(PillarsOfBirths, AsTheRulesSay)
{
    const auto &c = GetParam();
    const auto chart = chartOf(clockBirth(c.year, c.month, c.day, c.time), c.options);
    EXPECT_EQ(namesOf(chart), c.pillars);
    EXPECT_EQ(chart.nearSectionTerm.has_value(), c.nearSectionTerm);
}

constexpr BaziOptions sameDay { LateZiRule::SameDay, std::nullopt, ChinaClock::standard };
// Urumqi, 87.6°E: true solar time about 2 h 16 min behind Beijing time in January.
constexpr BaziOptions urumqi { LateZiRule::NextDay, 87.6, ChinaClock::standard };
constexpr BaziOptions urumqiSameDay { LateZiRule::SameDay, 87.6, ChinaClock::standard };

INSTANTIATE_TEST_SUITE_P(
    Rules, PillarsOfBirths,
    testing::Values(
        // 立春 2000 is 2000-02-04 20:40:14: year and month change with it.
        PillarsCase { "a minute before 立春",
                      2000,
                      2,
                      4,
                      ClockTime { 20, 39 },
                      {},
                      "己卯 丁丑 壬辰 庚戌",
                      true },
        PillarsCase { "a minute after 立春",
                      2000,
                      2,
                      4,
                      ClockTime { 20, 41 },
                      {},
                      "庚辰 戊寅 壬辰 庚戌",
                      true },
        // 惊蛰 2000 is 2000-03-05 14:42:35.
        PillarsCase {
            "before 惊蛰", 2000, 3, 5, ClockTime { 14, 42 }, {}, "庚辰 戊寅 壬戌 丁未", true },
        PillarsCase {
            "after 惊蛰", 2000, 3, 5, ClockTime { 14, 43 }, {}, "庚辰 己卯 壬戌 丁未", true },
        PillarsCase { "three minutes after 惊蛰",
                      2000,
                      3,
                      5,
                      ClockTime { 14, 46 },
                      {},
                      "庚辰 己卯 壬戌 丁未",
                      false },
        PillarsCase {
            "a 甲子 day", 2000, 1, 7, ClockTime { 12, 0 }, {}, "己卯 丁丑 甲子 庚午", false },
        PillarsCase { "早子时 keeps its day",
                      2000,
                      1,
                      7,
                      ClockTime { 0, 30 },
                      {},
                      "己卯 丁丑 甲子 甲子",
                      false },
        PillarsCase {
            "晚子时 次日", 2000, 1, 6, ClockTime { 23, 30 }, {}, "己卯 丁丑 甲子 甲子", false },
        PillarsCase { "晚子时 当日", 2000, 1, 6, ClockTime { 23, 30 }, sameDay,
                      "己卯 丁丑 癸亥 甲子", false },
        PillarsCase { "an ordinary summer morning",
                      1988,
                      7,
                      15,
                      ClockTime { 9, 20 },
                      {},
                      "戊辰 己未 辛未 癸巳",
                      false },
        PillarsCase { "the table's first day",
                      1900,
                      1,
                      1,
                      ClockTime { 0, 0 },
                      {},
                      "己亥 丙子 甲戌 甲子",
                      false },
        PillarsCase { "the table's last minute",
                      2100,
                      12,
                      31,
                      ClockTime { 23, 59 },
                      {},
                      "庚申 戊子 戊申 壬子",
                      false },
        PillarsCase { "the hour unknown", 2024, 2, 10, std::nullopt, {}, "甲辰 丙寅 甲辰", false },
        PillarsCase { "the hour unknown on the day of 立春",
                      2000,
                      2,
                      4,
                      std::nullopt,
                      {},
                      "己卯 丁丑 壬辰",
                      true },
        PillarsCase { "true solar time moves the hour", 2000, 1, 7, ClockTime { 12, 0 }, urumqi,
                      "己卯 丁丑 甲子 己巳", false },
        PillarsCase { "true solar time back into 晚子时, 次日", 2000, 1, 8, ClockTime { 1, 30 },
                      urumqi, "己卯 丁丑 乙丑 丙子", false },
        PillarsCase { "true solar time back into 晚子时, 当日", 2000, 1, 8, ClockTime { 1, 30 },
                      urumqiSameDay, "己卯 丁丑 甲子 丙子", false }),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(LateZi, IsMarkedOnlyFrom23To24)
{
    EXPECT_TRUE(chartOf(clockBirth(2000, 1, 6, ClockTime { 23, 0 }), {}).lateZi);
    EXPECT_FALSE(chartOf(clockBirth(2000, 1, 6, ClockTime { 22, 59 }), {}).lateZi);
    EXPECT_FALSE(chartOf(clockBirth(2000, 1, 7, ClockTime { 0, 0 }), {}).lateZi);
}

TEST(LunarInput, GivesTheDayAndTheMiddleOfTheHour)
{
    // 2020 闰四月初八 is 2020-05-30; 午时 is 11:00-13:00.
    const auto birth = birthTimeOfLunar({ 2020, 4, true, 8 }, 6);
    ASSERT_TRUE(std::holds_alternative<BirthTime>(birth));
    const auto &time = std::get<BirthTime>(birth);
    EXPECT_EQ(time.date, year(2020) / 5 / 30);
    EXPECT_EQ(time.timeOfDay, hours(12));
    EXPECT_EQ(time.margin, hours(1));
}

struct RefusalCase {
    std::string_view what;
    Checked<BirthTime> birth;
    std::string_view word;
};

void PrintTo(const RefusalCase &c, std::ostream *out)
{
    *out << c.what;
}

class Refusals : public testing::TestWithParam<RefusalCase> { };

TEST_P(Refusals, SayWhy)
{
    const auto &c = GetParam();
    ASSERT_TRUE(std::holds_alternative<CalendarError>(c.birth));
    EXPECT_NE(std::get<CalendarError>(c.birth).message.find(c.word), std::string::npos)
        << std::get<CalendarError>(c.birth).message;
}

INSTANTIATE_TEST_SUITE_P(
    BadInput, Refusals,
    testing::Values(
        RefusalCase { "30 February", birthTimeOfClock(2000, 2, 30, ClockTime { 8, 0 }), "不存在" },
        RefusalCase { "29 February of a common year", birthTimeOfClock(2023, 2, 29, std::nullopt),
                      "不存在" },
        RefusalCase { "month 13", birthTimeOfClock(2000, 13, 1, std::nullopt), "不存在" },
        RefusalCase { "before 1900", birthTimeOfClock(1899, 12, 31, ClockTime { 23, 59 }),
                      "超出范围" },
        RefusalCase { "after 2100", birthTimeOfClock(2101, 1, 1, ClockTime { 0, 0 }), "超出范围" },
        RefusalCase { "24 o'clock", birthTimeOfClock(2000, 1, 1, ClockTime { 24, 0 }), "时间不对" },
        RefusalCase { "minute 60", birthTimeOfClock(2000, 1, 1, ClockTime { 8, 60 }), "时间不对" },
        RefusalCase { "a leap month the year lacks", birthTimeOfLunar({ 2023, 4, true, 1 }, 0),
                      "没有闰四月" },
        RefusalCase { "a 30th in a month of 29 days", birthTimeOfLunar({ 2023, 1, false, 30 }, 0),
                      "只有29天" },
        RefusalCase { "a 时辰 past 亥", birthTimeOfLunar({ 2023, 1, false, 1 }, 12), "时辰不对" },
        RefusalCase { "a lunar date before 1900", birthTimeOfLunar({ 1899, 11, false, 1 }, 0),
                      "超出范围" }),
    [](const auto &info) { return "case" + std::to_string(info.index); });

TEST(LongitudeOutsideChina, IsRefused)
{
    const auto birth = clockBirth(2000, 1, 7, ClockTime { 12, 0 });
    for (const double longitude : { 72.0, 136.0, -120.0 }) {
        const auto chart =
            baziChart(birth, { LateZiRule::NextDay, longitude, ChinaClock::standard });
        ASSERT_TRUE(std::holds_alternative<CalendarError>(chart)) << longitude;
        EXPECT_NE(std::get<CalendarError>(chart).message.find("经度"), std::string::npos);
    }
}

// Reference values from PyEphem's apparent sun (hour angle at Greenwich against UT).
TEST(EquationOfTime, AgreesWithTheApparentSunWithinFiveSeconds)
{
    const std::pair<year_month_day, int> cases[] = {
        { year(2000) / 1 / 7, -353 }, { year(2000) / 2 / 11, -854 }, { year(2000) / 11 / 3, 986 },
        { year(1900) / 6 / 1, 150 },  { year(2100) / 7 / 26, -403 },
    };
    for (const auto &[date, seconds] : cases)
        EXPECT_NEAR(equationOfTime(beijingTime(date, hours(12))).count(), seconds, 5)
            << int(date.year()) << "-" << unsigned(date.month()) << "-" << unsigned(date.day());
}

TEST(TrueSolarTimeOffset, IsFourMinutesADegreePlusTheEquationOfTime)
{
    const auto noon = beijingTime(year(2000) / 11 / 3, hours(12));
    EXPECT_EQ(trueSolarTimeOffset(120.0, noon), equationOfTime(noon));
    EXPECT_EQ(trueSolarTimeOffset(116.4, noon), equationOfTime(noon) - seconds(864));
}

} // namespace
