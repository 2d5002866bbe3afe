// SPDX-License-Identifier: MIT
// Prints lunar-javascript's solar terms and lunar months of the given years, for the calendar
// check to compare with ours:
//     term <TAB> Julian day in Beijing time        (小寒 .. 冬至 of each year in turn)
//     month <TAB> first day <TAB> lunar year <TAB> month, negative for a leap month
// node lunar_javascript_calendar.js PACKAGE_DIR FIRST_YEAR LAST_YEAR
const path = require('path');
const { LunarYear, Solar } = require(path.resolve(process.argv[2]));
const first = Number(process.argv[3]);
const last = Number(process.argv[4]);
const out = [];
const seen = new Set();
for (let year = first; year <= last; ++year) {
    const lunarYear = LunarYear.fromYear(year);
    // From 大雪 of the year before: 小寒 of this year is the third.
    lunarYear.getJieQiJulianDays().slice(2, 26).forEach(day => out.push(`term\t${day}`));
    for (const month of lunarYear.getMonths()) {
        const start = month.getFirstJulianDay();
        if (seen.has(start))
            continue;
        seen.add(start);
        const date = Solar.fromJulianDay(start).toYmd();
        out.push(`month\t${date}\t${month.getYear()}\t${month.getMonth()}`);
    }
}
process.stdout.write(out.join('\n') + '\n');
