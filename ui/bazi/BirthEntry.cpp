// SPDX-License-Identifier: MIT
#include "ui/bazi/BirthEntry.h"

#include "chardata/ChinaSummerTime.h"

#include <QDateTime>
#include <vector>

namespace {

const QString storedDateFormat = QStringLiteral("yyyy-MM-dd");

Failure error(const QString &message)
{
    return { message.toStdString() };
}

Result<int> number(const QString &text, const QString &what)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        return error(QStringLiteral("%1请填数字").arg(what));
    return value;
}

// The fields as numbers, or the word for the first that is none: (text, what it is) each.
Result<std::vector<int>> numbers(std::initializer_list<std::pair<QString, QString>> fields)
{
    std::vector<int> values;
    for (const auto &[text, what] : fields) {
        const Result<int> value = number(text, what);
        if (const auto *wrong = failureOf(value))
            return *wrong;
        values.push_back(std::get<int>(value));
    }
    return values;
}

// The entry's year, month and day, each named with the calendar's word ("农历" or none).
Result<std::vector<int>> dateOf(const BirthEntry &entry, const QString &calendar)
{
    return numbers({ { entry.year, calendar + QStringLiteral("年") },
                     { entry.month, calendar + QStringLiteral("月") },
                     { entry.day, calendar + QStringLiteral("日") } });
}

// Beijing standard time of a clock time in China: summer time is taken an hour back, the
// hour shown twice as standard time. (The moment is held as UTC only to count in it: no zone
// applies.)
struct StandardTime {
    QDateTime time;
    chardata::ChinaClock shown = chardata::ChinaClock::standard;
};

Result<StandardTime> standardTimeOf(QDate date, QTime clock)
{
    using namespace std::chrono;
    const local_seconds clockTime =
        local_days(year_month_day(year(date.year()), month(unsigned(date.month())),
                                  day(unsigned(date.day()))))
        + hours(clock.hour()) + minutes(clock.minute());
    const chardata::ChinaClock shown = chardata::chinaClock(clockTime);
    if (shown == chardata::ChinaClock::skipped)
        return error(QStringLiteral("%1 %2 不存在：这天夏令时开始，时钟从2点直接拨到3点")
                         .arg(date.toString(storedDateFormat), clock.toString(u"HH:mm")));
    const QDateTime local(date, clock, Qt::UTC);
    if (shown == chardata::ChinaClock::summer)
        return StandardTime { local.addSecs(-3600), shown };
    return StandardTime { local, shown };
}

Result<chardata::BirthTime> solarBirth(const BirthEntry &entry, chardata::BaziOptions &options)
{
    const Result<std::vector<int>> date = dateOf(entry, QString());
    if (const auto *wrong = failureOf(date))
        return *wrong;
    const std::vector<int> &ymd = std::get<std::vector<int>>(date);
    const int year = ymd[0], month = ymd[1], day = ymd[2];
    std::optional<chardata::ClockTime> clock;
    if (entry.hourAndMinute) {
        const Result<std::vector<int>> time =
            numbers({ { entry.hourAndMinute->first, QStringLiteral("时") },
                      { entry.hourAndMinute->second, QStringLiteral("分") } });
        if (const auto *wrong = failureOf(time))
            return *wrong;
        const std::vector<int> &hm = std::get<std::vector<int>>(time);
        clock = chardata::ClockTime { hm[0], hm[1] };
    }
    // The date and time as given are checked first, so that a 30 February is named as such.
    Result<chardata::BirthTime> birth = chardata::birthTimeOfClock(year, month, day, clock);
    if (!clock || std::holds_alternative<Failure>(birth))
        return birth;
    const Result<StandardTime> standard =
        standardTimeOf(QDate(year, month, day), QTime(clock->hour, clock->minute));
    if (const auto *wrong = failureOf(standard))
        return *wrong;
    const StandardTime &time = std::get<StandardTime>(standard);
    options.clock = time.shown;
    if (time.shown != chardata::ChinaClock::summer)
        return birth;
    const QDate standardDate = time.time.date();
    return chardata::birthTimeOfClock(
        standardDate.year(), standardDate.month(), standardDate.day(),
        chardata::ClockTime { time.time.time().hour(), time.time.time().minute() });
}

Result<chardata::BirthTime> lunarBirth(const BirthEntry &entry)
{
    const Result<std::vector<int>> date = dateOf(entry, QStringLiteral("农历"));
    if (const auto *wrong = failureOf(date))
        return *wrong;
    const std::vector<int> &ymd = std::get<std::vector<int>>(date);
    const int year = ymd[0], month = ymd[1], day = ymd[2];
    return chardata::birthTimeOfLunar({ year, month, entry.leapMonth, day }, entry.hourBranch);
}

QString storedTimeOf(const BirthEntry &entry, const chardata::BirthTime &birth)
{
    if (!entry.lunar) {
        // The clock time as entered, summer time included.
        QString text = QStringLiteral("%1-%2-%3")
                           .arg(entry.year.trimmed().toInt(), 4, 10, QLatin1Char('0'))
                           .arg(entry.month.trimmed().toInt(), 2, 10, QLatin1Char('0'))
                           .arg(entry.day.trimmed().toInt(), 2, 10, QLatin1Char('0'));
        if (entry.hourAndMinute)
            text +=
                QStringLiteral(" %1:%2")
                    .arg(entry.hourAndMinute->first.trimmed().toInt(), 2, 10, QLatin1Char('0'))
                    .arg(entry.hourAndMinute->second.trimmed().toInt(), 2, 10, QLatin1Char('0'));
        return text;
    }
    const QDate date(int(birth.date.year()), unsigned(birth.date.month()),
                     unsigned(birth.date.day()));
    if (!birth.timeOfDay)
        return date.toString(storedDateFormat);
    const auto minutes = int(birth.timeOfDay->count());
    return date.toString(storedDateFormat) + QLatin1Char(' ')
        + QTime(minutes / 60, minutes % 60).toString(u"HH:mm");
}

} // namespace

Result<CheckedBirth> checkBirth(const BirthEntry &entry)
{
    chardata::BaziOptions options;
    options.lateZi = entry.lateZi;
    if (entry.longitude) {
        bool ok = false;
        options.longitude = entry.longitude->trimmed().toDouble(&ok);
        if (!ok)
            return error(QStringLiteral("经度请填数字，如 116.40"));
    }
    const Result<chardata::BirthTime> birth =
        entry.lunar ? lunarBirth(entry) : solarBirth(entry, options);
    if (const auto *wrong = failureOf(birth))
        return *wrong;
    Result<chardata::BaziChart> chart =
        chardata::baziChart(std::get<chardata::BirthTime>(birth), options);
    if (const auto *wrong = failureOf(chart))
        return *wrong;
    return CheckedBirth { std::get<chardata::BaziChart>(std::move(chart)),
                          storedTimeOf(entry, std::get<chardata::BirthTime>(birth)) };
}
