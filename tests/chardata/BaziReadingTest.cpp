// SPDX-License-Identifier: MIT
#include "chardata/BaziReading.h"

#include <gtest/gtest.h>

using namespace chardata;

namespace {

BaziChart chartOf(int year, int month, int day, std::optional<ClockTime> time,
                  const BaziOptions &options = {})
{
    const auto birth = birthTimeOfClock(year, month, day, time);
    EXPECT_TRUE(std::holds_alternative<BirthTime>(birth));
    const auto chart = baziChart(std::get<BirthTime>(birth), options);
    EXPECT_TRUE(std::holds_alternative<BaziChart>(chart));
    return std::get<BaziChart>(chart);
}

std::string counted(const BaziReading &reading)
{
    std::string text;
    for (const auto element : allElements)
        text += std::string(elementName(element))
            + std::to_string(reading.counts[std::size_t(element)]);
    return text;
}

std::string joined(const std::vector<Element> &elements)
{
    std::string text;
    for (const auto element : elements)
        text += elementName(element);
    return text;
}

struct ReadingCase {
    std::string_view what;
    BaziChart chart;
    std::string_view counts;
    std::string_view missing;
    std::string_view dayMaster;
    std::string_view suggested;
};

TEST(BaziReading, CountsTheElementsAndSuggests)
{
    const ReadingCase cases[] = {
        // 己卯 丁丑 甲子 庚午: 土木 火土 木水 金火.
        { "none missing: the fewest", chartOf(2000, 1, 7, ClockTime { 12, 0 }), "金1木2水1火2土2",
          "", "甲", "金水" },
        // 戊辰 己未 辛未 癸巳: 土土 土土 金土 水火.
        { "one missing", chartOf(1988, 7, 15, ClockTime { 9, 20 }), "金1木0水1火1土5", "木", "辛",
          "木" },
        // 甲辰 丙寅 甲辰: 木土 火木 木土.
        { "three pillars", chartOf(2024, 2, 10, std::nullopt), "金0木3水0火1土2", "金水", "甲",
          "金水" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const auto reading = readBazi(c.chart);
        EXPECT_EQ(counted(reading), c.counts);
        EXPECT_EQ(joined(reading.missing), c.missing);
        EXPECT_EQ(stemName(reading.dayMaster), c.dayMaster);
        EXPECT_EQ(joined(reading.suggested), c.suggested);
    }
}

// The copied text: its parts in order, and each note where it applies.
TEST(BaziText, HoldsThePillarsInOrderThenCountsMissingAndMethod)
{
    const auto text = baziText(chartOf(1988, 7, 15, ClockTime { 9, 20 }));
    std::size_t at = 0;
    for (const std::string_view part :
         { "公历：1988年7月15日 09:20", "农历：戊辰年六月初二 巳时", "年柱：戊辰（土土）",
           "月柱：己未（土土）", "日柱：辛未（金土）", "时柱：癸巳（水火）",
           "五行个数：金1 木0 水1 火1 土5", "缺木", "日主：辛（金）", "建议用字五行：木", "方法：",
           "说明：" }) {
        const auto found = text.find(part, at);
        ASSERT_NE(found, std::string::npos) << part << "\n" << text;
        at = found + part.size();
    }
    EXPECT_EQ(text.find("注意"), std::string::npos);
    EXPECT_EQ(text.find("晚子时"), std::string::npos);
}

TEST(BaziText, SaysEachNoteWhereItApplies)
{
    const std::pair<BaziChart, std::string_view> cases[] = {
        { chartOf(1988, 7, 15, ClockTime { 9, 20 },
                  { LateZiRule::NextDay, std::nullopt, ChinaClock::summer }),
          "夏令时：" },
        { chartOf(1988, 9, 11, ClockTime { 1, 30 },
                  { LateZiRule::NextDay, std::nullopt, ChinaClock::repeated }),
          "01:30 "
          "出现了两次，已按第二次（北京标准时间）计算。如出生在第一次（夏令时，合北京标准时间 "
          "00:30，子时）" },
        { chartOf(2024, 2, 10, std::nullopt), "时辰不详" },
        { chartOf(2000, 1, 6, ClockTime { 23, 30 }), "按“次日”算" },
        { chartOf(2000, 1, 6, ClockTime { 23, 30 },
                  { LateZiRule::SameDay, std::nullopt, ChinaClock::standard }),
          "按“当日”算" },
        { chartOf(2000, 3, 5, ClockTime { 14, 43 }), "离惊蛰（2000年3月5日 14:42:35）很近" },
        { chartOf(2000, 2, 4, ClockTime { 20, 41 }), "年柱、月柱可能" },
        { chartOf(2000, 1, 7, ClockTime { 12, 0 },
                  { LateZiRule::NextDay, 87.6, ChinaClock::standard }),
          "比北京时间晚2小时" },
    };
    for (const auto &[chart, note] : cases) {
        const auto text = baziText(chart);
        EXPECT_NE(text.find(note), std::string::npos) << note << "\n" << text;
    }
}

} // namespace
