// SPDX-License-Identifier: MIT
// Prints the lunar months the program works with, one a line: first day, lunar year, month
// (negative for a leap month), for the check against a second calendar source.
#include "chardata/LunarCalendar.h"

#include <cstdio>

int main()
{
    for (const auto &month : chardata::lunarMonths()) {
        const std::chrono::year_month_day day(month.start);
        std::printf("%04d-%02u-%02u\t%d\t%d\n", int(day.year()), unsigned(day.month()),
                    unsigned(day.day()), month.year, month.leap ? -month.month : month.month);
    }
    return 0;
}
