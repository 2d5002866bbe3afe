// SPDX-License-Identifier: MIT
#include "chardata/LunarCalendar.h"

#include "chardata/CalendarRecords.h"
#include "chardata/Ganzhi.h"
#include "chardata/SolarTerms.h"

#include <algorithm>
#include <array>
#include <vector>

namespace chardata {

namespace {

using std::chrono::local_days;

// Until the end of 1928 China's calendar was reckoned in Beijing's local mean time, 116°25′E,
// 14 minutes 20 seconds behind UTC+8.
constexpr BeijingTime meridianChange { local_days(std::chrono::year(1929) / 1 / 1) };
constexpr std::chrono::seconds oldMeridianLag { 14 * 60 + 20 };

local_days calendarDay(BeijingTime moment)
{
    return dayOf(moment < meridianChange ? moment - oldMeridianLag : moment);
}

std::vector<local_days> newMoonDays()
{
    std::vector<local_days> days;
    for (const auto seconds : detail::newMoonRecords())
        days.push_back(calendarDay(BeijingTime(std::chrono::seconds(seconds))));
    return days;
}

// The days of the odd terms, the 中气, of the embedded years.
std::vector<local_days> principalTermDays(int firstYear, int lastYear)
{
    std::vector<local_days> days;
    for (int year = firstYear; year <= lastYear; ++year)
        for (int index = 1; index < solarTermCount; index += 2)
            days.push_back(calendarDay(solarTermOf(year, index).moment));
    return days;
}

// The place in `starts` of the month holding the day.
std::size_t monthHolding(const std::vector<local_days> &starts, local_days day)
{
    return std::size_t(std::ranges::upper_bound(starts, day) - starts.begin() - 1);
}

std::vector<LunarMonth> computeMonths()
{
    constexpr int firstYear = 1899;
    constexpr int lastYear = 2101;
    const auto starts = newMoonDays();
    const auto principal = principalTermDays(firstYear, lastYear);
    const auto holdsPrincipalTerm = [&](std::size_t place) {
        const auto first = std::ranges::lower_bound(principal, starts[place]);
        return first != principal.end() && *first < starts[place + 1];
    };
    std::vector<LunarMonth> months;
    for (int year = firstYear; year < lastYear; ++year) {
        const auto eleventh =
            monthHolding(starts, calendarDay(solarTermOf(year, winterSolsticeTerm).moment));
        const auto next =
            monthHolding(starts, calendarDay(solarTermOf(year + 1, winterSolsticeTerm).moment));
        bool leapToCome = next - eleventh == 13;
        LunarMonth month { starts[eleventh], year, 11, false };
        months.push_back(month);
        for (auto place = eleventh + 1; place < next; ++place) {
            month.start = starts[place];
            if (leapToCome && !holdsPrincipalTerm(place)) {
                month.leap = true;
                leapToCome = false;
            } else {
                month.leap = false;
                month.month = month.month % 12 + 1;
                if (month.month == 1)
                    month.year = year + 1;
            }
            months.push_back(month);
        }
    }
    // The month after the last holds its end.
    months.push_back({ starts[monthHolding(
                           starts, calendarDay(solarTermOf(lastYear, winterSolsticeTerm).moment))],
                       lastYear, 11, false });
    return months;
}

bool inRange(std::chrono::year_month_day date)
{
    return date.ok() && date >= firstCalendarDay && date <= lastCalendarDay;
}

std::string monthName(int month)
{
    constexpr std::array<std::string_view, 12> names = {
        "正", "二", "三", "四", "五", "六", "七", "八", "九", "十", "冬", "腊",
    };
    return std::string(names.at(std::size_t(month - 1))) + "月";
}

std::string dayName(int day)
{
    constexpr std::array<std::string_view, 10> units = {
        "十", "一", "二", "三", "四", "五", "六", "七", "八", "九",
    };
    if (day == 10)
        return "初十";
    if (day == 20)
        return "二十";
    if (day == 30)
        return "三十";
    constexpr std::array<std::string_view, 3> tens = { "初", "十", "廿" };
    return std::string(tens.at(std::size_t(day / 10)))
        + std::string(units.at(std::size_t(day % 10)));
}

std::string lunarMonthText(int year, int month, bool leap)
{
    return std::to_string(year) + "年" + (leap ? "闰" : "") + monthName(month);
}

// The months, and after them the start of the next, which ends the last.
const std::vector<LunarMonth> &monthTable()
{
    static const std::vector<LunarMonth> months = computeMonths();
    return months;
}

} // namespace

std::span<const LunarMonth> lunarMonths()
{
    return std::span(monthTable()).first(monthTable().size() - 1);
}

Checked<LunarDate> lunarDateOf(std::chrono::year_month_day date)
{
    if (!date.ok())
        return CalendarError { "日期不存在" };
    if (!inRange(date))
        return outOfCalendarRange();
    const auto months = lunarMonths();
    const local_days day(date);
    const auto month = std::ranges::upper_bound(months, day, {}, &LunarMonth::start) - 1;
    return LunarDate { month->year, month->month, month->leap,
                       int((day - month->start).count()) + 1 };
}

Checked<std::chrono::year_month_day> gregorianDateOf(const LunarDate &date)
{
    if (date.month < 1 || date.month > 12 || date.day < 1 || date.day > 30)
        return CalendarError { "农历日期不存在：月份为1至12，日为1至30" };
    const auto months = lunarMonths();
    const auto found = std::ranges::find_if(months, [&](const LunarMonth &month) {
        return month.year == date.year && month.month == date.month && month.leap == date.leap;
    });
    if (found == months.end()) {
        const bool yearKnown = std::ranges::any_of(
            months, [&](const LunarMonth &month) { return month.year == date.year; });
        if (!date.leap || !yearKnown)
            return outOfCalendarRange();
        return CalendarError { "农历" + std::to_string(date.year) + "年没有闰"
                               + monthName(date.month) };
    }
    const auto end = monthTable()[std::size_t(found - months.begin()) + 1].start;
    const auto length = int((end - found->start).count());
    if (date.day > length)
        return CalendarError { "农历" + lunarMonthText(date.year, date.month, date.leap) + "只有"
                               + std::to_string(length) + "天" };
    const std::chrono::year_month_day result(found->start + std::chrono::days(date.day - 1));
    if (!inRange(result))
        return outOfCalendarRange();
    return result;
}

std::string lunarDateText(const LunarDate &date)
{
    return pillarName(pillarAt(date.year - 4)) + "年" + (date.leap ? "闰" : "")
        + monthName(date.month) + dayName(date.day);
}

} // namespace chardata
