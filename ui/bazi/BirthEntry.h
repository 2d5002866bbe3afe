// SPDX-License-Identifier: MIT
#pragma once

#include "chardata/FourPillars.h"
#include "core/Result.h"

#include <QString>
#include <optional>

// A birth as the 生辰八字 window's fields give it, typed text included, before it is checked.
struct BirthEntry {
    bool lunar = false; // 农历 date and 时辰, else 公历 date and clock time
    QString year;
    QString month;
    QString day;
    bool leapMonth = false; // 农历 only
    // 公历: the clock time in China as typed, none when unknown.
    std::optional<std::pair<QString, QString>> hourAndMinute;
    std::optional<int> hourBranch; // 农历: the 时辰, 0 子 .. 11 亥, none when unknown
    chardata::LateZiRule lateZi = chardata::LateZiRule::NextDay;
    std::optional<QString> longitude; // as typed, when 真太阳时 is on
};

// A birth that passed every check: its chart, and how 出生时间 keeps it.
struct CheckedBirth {
    chardata::BaziChart chart;
    QString storedTime; // yyyy-MM-dd HH:mm, or yyyy-MM-dd when the hour is unknown
};

// Checks the entry and works out the chart, or says in a word what is wrong. A clock time of
// China's summer time (1986-1991, by the rules of chardata/ChinaSummerTime.h) is taken an hour
// back; one that the clocks skipped is refused; one they showed twice is taken as standard
// time, its second showing. A 农历 birth is kept as its 公历 day and the middle
// of its 时辰.
Result<CheckedBirth> checkBirth(const BirthEntry &entry);
