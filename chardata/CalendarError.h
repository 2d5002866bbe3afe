// SPDX-License-Identifier: MIT
#pragma once

#include "core/Result.h"

#include <chrono>

namespace chardata {

// Why a date, time or place cannot be used, as a sentence for the window ("农历2023年没有闰四月").
using CalendarError = Failure;

// A value, or the failure saying why there is none: bad input is an answer, not an exception.
template<class T> using Checked = Result<T>;

// The days the calendar data answers for, in both calendars.
constexpr std::chrono::year_month_day firstCalendarDay { std::chrono::year(1900) / 1 / 1 };
constexpr std::chrono::year_month_day lastCalendarDay { std::chrono::year(2100) / 12 / 31 };

inline CalendarError outOfCalendarRange()
{
    return { "日期超出范围：只能计算1900年1月1日至2100年12月31日" };
}

} // namespace chardata
