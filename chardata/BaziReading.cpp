// SPDX-License-Identifier: MIT
#include "chardata/BaziReading.h"

#include <algorithm>
#include <cstdio>

namespace chardata {

namespace {

using namespace std::chrono;

std::vector<Pillar> pillarsOf(const BaziChart &chart)
{
    std::vector<Pillar> pillars = { chart.year, chart.month, chart.day };
    if (chart.hour)
        pillars.push_back(*chart.hour);
    return pillars;
}

std::string twoDigits(long long value)
{
    std::string text = std::to_string(value);
    if (text.size() < 2)
        text.insert(text.begin(), '0');
    return text;
}

std::string dateText(year_month_day date)
{
    return std::to_string(int(date.year())) + "年" + std::to_string(unsigned(date.month())) + "月"
        + std::to_string(unsigned(date.day())) + "日";
}

std::string clockText(minutes timeOfDay)
{
    return twoDigits(timeOfDay.count() / 60) + ":" + twoDigits(timeOfDay.count() % 60);
}

std::string momentText(BeijingTime moment)
{
    const auto day = dayOf(moment);
    const hh_mm_ss time(moment - day);
    return dateText(year_month_day(day)) + " " + twoDigits(time.hours().count()) + ":"
        + twoDigits(time.minutes().count()) + ":" + twoDigits(time.seconds().count());
}

std::string durationText(seconds length)
{
    const auto whole = hh_mm_ss(length < 0s ? -length : length);
    const auto hours = whole.hours().count();
    return (hours ? std::to_string(hours) + "小时" : std::string())
        + std::to_string(whole.minutes().count()) + "分" + std::to_string(whole.seconds().count())
        + "秒";
}

std::string longitudeText(double longitude)
{
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", longitude);
    return text;
}

std::string elementsText(const std::vector<Element> &elements, std::string_view between)
{
    std::string text;
    for (const auto element : elements)
        text += (text.empty() ? "" : std::string(between)) + std::string(elementName(element));
    return text;
}

// 金3 木1 水2 火1 土1
std::string countsText(const BaziReading &reading)
{
    std::string text;
    for (const auto element : allElements) {
        if (!text.empty())
            text += ' ';
        text.append(elementName(element))
            .append(std::to_string(reading.counts[std::size_t(element)]));
    }
    return text;
}

// 缺金 缺火, or 五行不缺
std::string missingText(const BaziReading &reading)
{
    return reading.missing.empty() ? "五行不缺" : "缺" + elementsText(reading.missing, " 缺");
}

std::string pillarLine(std::string_view label, Pillar pillar)
{
    return std::string(label) + "：" + pillarName(pillar) + "（"
        + std::string(elementName(stemElement(pillar.stem)))
        + std::string(elementName(branchElement(pillar.branch))) + "）\n";
}

std::string notesText(const BaziChart &chart)
{
    std::string text;
    if (chart.options.clock == ChinaClock::summer)
        text += "夏令时：出生时的钟表时间是夏令时，已减去一小时，按北京标准时间计算。\n";
    if (chart.options.clock == ChinaClock::repeated) {
        // The first showing was summer time: an hour earlier, always in 子时 of the same day.
        const minutes shown = *chart.birth.timeOfDay;
        text += "夏令时结束：这天时钟在夏令时2点拨回1点，" + clockText(shown)
            + " 出现了两次，已按第二次（北京标准时间）计算。如出生在第一次（夏令时，合北京标准时间 "
            + clockText(shown - 1h) + "，子时），请改选农历，填上面的农历日期，时辰选子时。\n";
    }
    if (!chart.hour)
        text += "时辰不详：只排年、月、日三柱，五行按六个字数。\n";
    if (chart.trueSolarOffset) {
        const auto local =
            beijingTime(chart.birth.date, *chart.birth.timeOfDay) + *chart.trueSolarOffset;
        text += "真太阳时：东经" + longitudeText(*chart.options.longitude) + "°，比北京时间"
            + (*chart.trueSolarOffset < 0s ? "晚" : "早") + durationText(*chart.trueSolarOffset)
            + "（经度差与均时差），日柱、时柱按真太阳时 "
            + clockText(floor<minutes>(local - dayOf(local)))
            + " 排；年柱、月柱按北京时间与节气时刻比较。\n";
    }
    if (chart.lateZi)
        text += "晚子时（23点至24点）：按“" + std::string(lateZiRuleName(chart.options.lateZi))
            + "”算，"
            + (chart.options.lateZi == LateZiRule::NextDay
                   ? "日柱已是次日的。\n"
                   : "日柱仍是当日的，时柱是次日的子时。\n");
    if (chart.nearSectionTerm) {
        const auto term = *chart.nearSectionTerm;
        text += "注意：出生时间离" + std::string(solarTermName(term.index)) + "（"
            + momentText(term.moment) + "）很近，"
            + (term.index == springStartTerm ? "年柱、月柱" : "月柱")
            + "可能是前后相邻的一个，请核对出生的准确时刻。\n";
    }
    return text;
}

} // namespace

BaziReading readBazi(const BaziChart &chart)
{
    BaziReading reading;
    for (const auto pillar : pillarsOf(chart)) {
        ++reading.counts[std::size_t(stemElement(pillar.stem))];
        ++reading.counts[std::size_t(branchElement(pillar.branch))];
    }
    for (const auto element : allElements)
        if (reading.counts[std::size_t(element)] == 0)
            reading.missing.push_back(element);
    reading.dayMaster = chart.day.stem;
    if (!reading.missing.empty()) {
        reading.suggested = reading.missing;
    } else {
        const auto fewest = *std::ranges::min_element(reading.counts);
        for (const auto element : allElements)
            if (reading.counts[std::size_t(element)] == fewest)
                reading.suggested.push_back(element);
    }
    return reading;
}

std::string baziText(const BaziChart &chart)
{
    const auto reading = readBazi(chart);
    std::string text = "生辰八字\n公历：" + dateText(chart.birth.date);
    // Appended piece by piece: GCC 12 warns wrongly on " " + std::string at -O2 and above.
    if (chart.birth.timeOfDay)
        text.append(" ").append(clockText(*chart.birth.timeOfDay)).append("（北京时间）");
    text += "\n农历：" + lunarDateText(chart.lunarDate);
    if (chart.hour)
        text.append(" ").append(branchName(chart.hour->branch)).append("时");
    text += "\n";
    text += pillarLine("年柱", chart.year) + pillarLine("月柱", chart.month)
        + pillarLine("日柱", chart.day);
    if (chart.hour)
        text += pillarLine("时柱", *chart.hour);
    text.append("五行个数：").append(countsText(reading)).append("\n");
    text.append(missingText(reading)).append("\n");
    text += "日主：" + std::string(stemName(reading.dayMaster)) + "（"
        + std::string(elementName(stemElement(reading.dayMaster))) + "）\n";
    text += "建议用字五行：" + elementsText(reading.suggested, "、")
        + (reading.missing.empty() ? "（五行不缺，取个数最少的）\n" : "（补所缺）\n");
    text += notesText(chart);
    text += std::string(baziMethod) + "\n" + std::string(baziCaveat) + "\n";
    return text;
}

std::string baziSummary(const BaziChart &chart)
{
    const auto reading = readBazi(chart);
    std::string text = "生辰八字：";
    for (const Pillar &pillar : pillarsOf(chart))
        text.append(pillarName(pillar)).append(" ");
    text.append(chart.hour ? "" : "（时辰不详） ");
    text.append(countsText(reading)).append("，").append(missingText(reading));
    text.append("，建议用字五行：").append(elementsText(reading.suggested, "、"));
    return text;
}

} // namespace chardata
