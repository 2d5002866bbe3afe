# SPDX-License-Identifier: MIT
"""Writes data/calendar.tsv, the moments of the 24 solar terms and of the new moons that the
four pillars and the lunar calendar are worked out from, computed with Debian's python3-ephem.
A term is the moment the sun's apparent geocentric ecliptic longitude (of date) reaches a
multiple of 15°; a new moon, the moment the moon's longitude equals the sun's. Moments are in
Beijing time (UTC+8) to the nearest second. Running it again gives the same bytes.

Runs under Debian's own interpreter, which the package installs ephem for:

    /usr/bin/python3 tools/calendar_table.py [--output FILE]
"""

import datetime
import math
import subprocess
import sys

import ephem

from calendar_events import COLUMNS, FIRST_LONGITUDE, MOMENT_FORMAT, NEW_MOON, TERMS
from table_io import arguments, data_file, write

VERSION = 1

# The program answers for 1900 to 2100; the lunar months of 1900's first weeks start in 1899,
# and the last months of 2100 need the winter solstice of 2101 and the new moon after it.
FIRST_YEAR = 1899
LAST_YEAR = 2101
NEW_MOONS_UNTIL = datetime.datetime(2102, 2, 1)

BEIJING = datetime.timedelta(hours=8)
# ephem's dates count days from this moment of Universal Time.
EPHEM_EPOCH = datetime.datetime(1899, 12, 31, 12)
# Newton's method stops within this many days (a hundredth of a second).
PRECISION = 1e-7

_sun = ephem.Sun()


def sun_longitude(date):
    """The sun's apparent geocentric ecliptic longitude of date, in radians."""
    _sun.compute(date)
    return ephem._libastro.eq_ecl(date, _sun.g_ra, _sun.g_dec)[0]


def term_moment(year, index):
    """The ephem date of the term TERMS[index] of the calendar year."""
    target = math.radians((FIRST_LONGITUDE + 15 * index) % 360)
    # The sun moves about a degree a day; 小寒 comes about 5 January.
    guess = ephem.Date(datetime.datetime(year, 1, 5)) + index * 15.2

    def offset(date):
        return (sun_longitude(date) - target + math.pi) % (2 * math.pi) - math.pi

    return ephem.newton(offset, guess, guess + 0.5, PRECISION)


def beijing(date):
    """An ephem date as Beijing time, rounded to the second."""
    seconds = round(float(date) * 86400)
    return EPHEM_EPOCH + datetime.timedelta(seconds=seconds) + BEIJING


def events():
    """[(moment, event)] in time order: each term by its name, each new moon as 朔."""
    found = []
    for year in range(FIRST_YEAR, LAST_YEAR + 1):
        for index, name in enumerate(TERMS):
            moment = beijing(term_moment(year, index))
            if moment.year != year:
                raise ValueError(f"{name} {year} computed as {moment}")
            found.append((moment, name))
    date = ephem.Date(datetime.datetime(FIRST_YEAR, 1, 1) - BEIJING)
    while True:
        date = ephem.next_new_moon(date)
        moment = beijing(date)
        if moment >= NEW_MOONS_UNTIL:
            break
        found.append((moment, NEW_MOON))
    return sorted(found)


def debian_version(package):
    out = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package], check=True,
                         capture_output=True, text=True).stdout
    return out.strip()


def table(header, rows):
    out = [f"# {line}" for line in header]
    out.append("\t".join(COLUMNS))
    out += [f"{moment.strftime(MOMENT_FORMAT)}\t{event}" for moment, event in rows]
    return "\n".join(out) + "\n"


def main(argv):
    args = arguments(argv, __doc__, output=data_file("calendar.tsv"))
    header = [
        f"Velquor solar terms and new moons, tools/calendar_table.py version {VERSION}",
        f"computed with PyEphem {ephem.__version__} (Debian python3-ephem "
        f"{debian_version('python3-ephem')})",
        "A term: the sun's apparent geocentric ecliptic longitude of date reaches a multiple of",
        "15 degrees (小寒 285, 立春 315, ... 冬至 270). 朔, a new moon: the moon's equals the sun's.",
        "Moments in Beijing time (UTC+8), rounded to the second; the terms of the years "
        f"{FIRST_YEAR} to {LAST_YEAR},",
        f"the new moons from {FIRST_YEAR}-01-01 until before {NEW_MOONS_UNTIL:%Y-%m-%d}.",
    ]
    write(args.output, table(header, events()))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
