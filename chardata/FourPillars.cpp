// SPDX-License-Identifier: MIT
#include "chardata/FourPillars.h"

#include "chardata/TrueSolarTime.h"

namespace chardata {

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::local_days jiaziDay { std::chrono::year(2000) / 1 / 7 };

Pillar dayPillar(std::chrono::local_days day)
{
    return pillarAt((day - jiaziDay).count());
}

// 甲子 was the year of 1984's 立春.
Pillar yearPillar(BeijingTime moment)
{
    const int year = int(std::chrono::year_month_day(dayOf(moment)).year());
    const bool beforeSpring = moment < solarTermOf(year, springStartTerm).moment;
    return pillarAt(year - (beforeSpring ? 1 : 0) - 1984);
}

// 五虎遁: the 寅 month of a 甲 or 己 year is 丙寅, of 乙 or 庚 戊寅, and so on.
Pillar monthPillar(BeijingTime moment, Pillar year)
{
    const int branch = (sectionTermAtOrBefore(moment).index / 2 + 1) % 12;
    const int fromTiger = (branch + 10) % 12;
    const int stem = ((year.stem % 5) * 2 + 2 + fromTiger) % 10;
    return { stem, branch };
}

// 五鼠遁: the 子 hour of a 甲 or 己 day is 甲子, of 乙 or 庚 丙子, and so on.
Pillar hourPillar(int branch, Pillar day)
{
    return { ((day.stem % 5) * 2 + branch) % 10, branch };
}

Checked<BirthTime> inRange(BirthTime birth)
{
    if (birth.date < firstCalendarDay || birth.date > lastCalendarDay)
        return outOfCalendarRange();
    return birth;
}

} // namespace

std::string_view lateZiRuleName(LateZiRule rule)
{
    return rule == LateZiRule::NextDay ? "次日" : "当日";
}

Checked<BirthTime> birthTimeOfClock(int year, int month, int day, std::optional<ClockTime> time)
{
    const std::chrono::year_month_day date { std::chrono::year(year),
                                             std::chrono::month(unsigned(month)),
                                             std::chrono::day(unsigned(day)) };
    if (month < 1 || month > 12 || day < 1 || !date.ok())
        return CalendarError { "日期不存在：" + std::to_string(year) + "年" + std::to_string(month)
                               + "月" + std::to_string(day) + "日" };
    if (!time)
        return inRange({ date, std::nullopt, 12h });
    if (time->hour < 0 || time->hour > 23 || time->minute < 0 || time->minute > 59)
        return CalendarError { "时间不对：时为0至23，分为0至59" };
    return inRange(
        { date, std::chrono::hours(time->hour) + std::chrono::minutes(time->minute), 2min });
}

Checked<BirthTime> birthTimeOfLunar(const LunarDate &date, std::optional<int> hourBranch)
{
    if (hourBranch && (*hourBranch < 0 || *hourBranch > 11))
        return CalendarError { "时辰不对：应为子至亥" };
    const auto gregorian = gregorianDateOf(date);
    if (const auto *error = std::get_if<CalendarError>(&gregorian))
        return *error;
    const auto day = std::get<std::chrono::year_month_day>(gregorian);
    if (!hourBranch)
        return BirthTime { day, std::nullopt, 12h };
    return BirthTime { day, std::chrono::hours(*hourBranch * 2), 1h };
}

Checked<BaziChart> baziChart(const BirthTime &birth, const BaziOptions &options)
{
    if (const auto checked = inRange(birth); std::holds_alternative<CalendarError>(checked))
        return std::get<CalendarError>(checked);
    if (options.longitude) {
        if (const auto longitude = checkedLongitude(*options.longitude);
            std::holds_alternative<CalendarError>(longitude))
            return std::get<CalendarError>(longitude);
    }
    const auto moment = beijingTime(birth.date, birth.timeOfDay.value_or(12h));
    BaziChart chart;
    chart.birth = birth;
    chart.options = options;
    chart.year = yearPillar(moment);
    chart.month = monthPillar(moment, chart.year);
    chart.lunarDate = std::get<LunarDate>(lunarDateOf(birth.date));
    chart.nearSectionTerm = sectionTermBetween(moment - birth.margin, moment + birth.margin);
    if (!birth.timeOfDay) {
        chart.day = dayPillar(std::chrono::local_days(birth.date));
        return chart;
    }
    auto local = moment;
    if (options.longitude) {
        chart.trueSolarOffset = trueSolarTimeOffset(*options.longitude, moment);
        local += *chart.trueSolarOffset;
    }
    const auto day = dayOf(local);
    const auto hourOfDay = std::chrono::floor<std::chrono::hours>(local - day).count();
    chart.lateZi = hourOfDay == 23;
    const auto nextDay = dayPillar(day + std::chrono::days(1));
    chart.day = chart.lateZi && options.lateZi == LateZiRule::NextDay ? nextDay : dayPillar(day);
    const int branch = int((hourOfDay + 1) / 2 % 12);
    chart.hour = hourPillar(branch, chart.lateZi ? nextDay : chart.day);
    return chart;
}

} // namespace chardata
