// SPDX-License-Identifier: MIT
#include "chardata/SolarTerms.h"

#include "chardata/CalendarRecords.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace chardata {

namespace {

constexpr std::array<std::string_view, solarTermCount> names = {
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至",
};

SolarTerm termAtPlace(std::ptrdiff_t place)
{
    const auto records = detail::solarTermRecords();
    if (place < 0 || std::size_t(place) >= records.size())
        throw std::out_of_range("a solar term outside the embedded years");
    return { int(place % solarTermCount), BeijingTime(std::chrono::seconds(records[place])) };
}

int firstYear()
{
    const auto first = std::chrono::year_month_day(dayOf(termAtPlace(0).moment));
    return int(first.year());
}

// The place of the last term at or before the moment; -1 before the first.
std::ptrdiff_t placeAtOrBefore(BeijingTime moment)
{
    const auto records = detail::solarTermRecords();
    const auto after = std::ranges::upper_bound(records, moment.time_since_epoch().count());
    return after - records.begin() - 1;
}

// The 节 at or after a place: the place itself or the one after it.
std::ptrdiff_t sectionFrom(std::ptrdiff_t place)
{
    return isSectionTerm(int(place % solarTermCount)) ? place : place + 1;
}

} // namespace

std::string_view solarTermName(int index)
{
    return names.at(std::size_t(index));
}

SolarTerm solarTermOf(int year, int index)
{
    return termAtPlace(std::ptrdiff_t(year - firstYear()) * solarTermCount + index);
}

SolarTerm sectionTermAtOrBefore(BeijingTime moment)
{
    const auto place = placeAtOrBefore(moment);
    return termAtPlace(isSectionTerm(int(place % solarTermCount)) ? place : place - 1);
}

std::optional<SolarTerm> sectionTermBetween(BeijingTime from, BeijingTime to)
{
    const auto candidate =
        termAtPlace(sectionFrom(placeAtOrBefore(from - std::chrono::seconds(1)) + 1));
    if (candidate.moment > to)
        return std::nullopt;
    return candidate;
}

} // namespace chardata
