# SPDX-License-Identifier: MIT
"""Turns data/calendar.tsv into a C++ source file with two static tables, the moments of the
solar terms and of the new moons, each in seconds from 1970-01-01 00:00 Beijing time, so the
program reads no file for them. Refuses a table that is not well formed: the terms one after
the other from a 小寒, every new moon 29 to 30 days after the one before.

    python3 tools/embed_calendar.py --table FILE --output FILE
"""

import datetime
import sys

from calendar_events import COLUMNS, MOMENT_FORMAT, NEW_MOON, TERMS
from embed_chardata import data_lines, embed_one_table, ending, opening

EPOCH = datetime.datetime(1970, 1, 1)
DAY = 86400


def parse(text):
    """(term moments, new moon moments) in seconds from EPOCH, checked."""
    lines = data_lines(text)
    if next(lines, None) != COLUMNS:
        raise ValueError("the first line after the comments must name the columns moment, event")
    terms, new_moons = [], []
    for fields in lines:
        if len(fields) != 2:
            raise ValueError(f"not a moment and an event: {fields}")
        moment = datetime.datetime.strptime(fields[0], MOMENT_FORMAT)
        seconds = int((moment - EPOCH).total_seconds())
        if fields[1] == NEW_MOON:
            if new_moons and not 29 * DAY <= seconds - new_moons[-1] <= 30 * DAY:
                raise ValueError(f"{fields[0]}: not a month after the new moon before")
            new_moons.append(seconds)
        elif fields[1] == TERMS[len(terms) % len(TERMS)]:
            if terms and not 14 * DAY <= seconds - terms[-1] <= 17 * DAY:
                raise ValueError(f"{fields[0]}: not about 15 days after the term before")
            terms.append(seconds)
        else:
            raise ValueError(f"{fields[0]}: {fields[1]} is out of order or no event")
    if not terms or len(terms) % len(TERMS) or not new_moons:
        raise ValueError("the terms must fill whole years and new moons must follow")
    return terms, new_moons


def source(terms, new_moons):
    out = opening("tools/embed_calendar.py from data/calendar.tsv", "CalendarRecords.h")
    out.append("constexpr std::int64_t termTable[] = {")
    out += [f"    {seconds}," for seconds in terms]
    out += ["};", "", "constexpr std::int64_t newMoonTable[] = {"]
    out += [f"    {seconds}," for seconds in new_moons]
    out += ending([("std::int64_t", "solarTermRecords", "termTable"),
                   ("std::int64_t", "newMoonRecords", "newMoonTable")])
    return "\n".join(out)


def main(argv):
    return embed_one_table(argv, __doc__.splitlines()[0], lambda text: source(*parse(text)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
