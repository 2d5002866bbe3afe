# SPDX-License-Identifier: MIT
"""Compares data/calendar.tsv and the program's lunar months with a second, independent
source, the npm package lunar-javascript (MIT), fetched with npm pack and run with node:
every solar term must agree within a minute, every lunar month start and leap month must
agree, except where our new moon lies within a minute of midnight, where the two
ephemerides can fall either side of it, or, until 1911, within half an hour of it: the Qing
时宪历, which lunar-javascript follows there, reckoned new moons by the older theory of the
历象考成后编, minutes off. Prints the differences it found.

Fails when npm or node is not installed: scripts/deps.sh installs them.

    python3 check_calendar_sources.py --lunar-months EXE [--cache DIR]
"""

import argparse
import collections
import datetime
import io
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

from regeneration import ROOT

sys.path.insert(0, os.path.join(ROOT, "tools"))

import embed_calendar  # noqa: E402
import npm_tarball  # noqa: E402

PACKAGE = "lunar-javascript"
PACKAGE_VERSION = "1.7.7"
PACKAGE_SHA512 = ("sha512-u/KYiwPIBo/0bT+WWfU7qO1d+aqeB90Tuy4ErXenr2Gam0QcWeezUvtiOIyXR7HbVnW2"
                  "I1DKfU0NBvzMZhbVQw==")
PRINTER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lunar_javascript_calendar.js")
TABLE = os.path.join(ROOT, "data", "calendar.tsv")
FIRST_YEAR, LAST_YEAR = 1899, 2101
FIRST_DAY, LAST_DAY = "1900-01-01", "2100-12-31"
TOLERANCE = 60  # seconds
# Julian day of 1970-01-01 00:00 in the same time scale.
EPOCH_JULIAN_DAY = 2440587.5
# Before 1929 the calendar's days are Beijing's local mean time, 14 min 20 s behind UTC+8.
MERIDIAN_CHANGE = datetime.datetime(1929, 1, 1)
OLD_MERIDIAN_LAG = datetime.timedelta(minutes=14, seconds=20)
# Until the end of the Qing, how far the almanac's new moons may lie from ours.
QING_END = datetime.datetime(1912, 1, 1)
QING_TOLERANCE = 30 * 60  # seconds


def their_calendar(cache):
    """(term moments in seconds from 1970-01-01 Beijing time, {first day: (year, month)})."""
    tarball = npm_tarball.fetch(cache, PACKAGE, PACKAGE_VERSION, PACKAGE_SHA512)
    with tempfile.TemporaryDirectory() as tmp:
        with tarfile.open(fileobj=io.BytesIO(tarball), mode="r:gz") as archive:
            archive.extractall(tmp, filter="data")
        out = subprocess.run(["node", PRINTER, os.path.join(tmp, "package"), str(FIRST_YEAR),
                              str(LAST_YEAR)], check=True, capture_output=True, text=True).stdout
    terms, months = [], {}
    for line in out.splitlines():
        fields = line.split("\t")
        if fields[0] == "term":
            terms.append((float(fields[1]) - EPOCH_JULIAN_DAY) * 86400)
        else:
            months[fields[1]] = (int(fields[2]), int(fields[3]))
    return terms, months


def our_months(printer):
    out = subprocess.run([printer], check=True, capture_output=True, text=True).stdout
    return {day: (int(year), int(month))
            for day, year, month in (line.split("\t") for line in out.splitlines())}


def compare_terms(ours, theirs):
    if len(ours) != len(theirs):
        print(f"terms: {len(ours)} here, {len(theirs)} in {PACKAGE}")
        return 1
    differences = [abs(their - our) for our, their in zip(ours, theirs)]
    histogram = collections.Counter(int(d // 10) * 10 for d in differences)
    print(f"solar terms {FIRST_YEAR}-{LAST_YEAR}: {len(ours)} compared, largest difference "
          f"{max(differences):.1f} s, mean {sum(differences) / len(differences):.1f} s")
    for start in sorted(histogram):
        print(f"  {start:2d}-{start + 10:2d} s: {histogram[start]}")
    beyond = [(our, d) for our, d in zip(ours, differences) if d > TOLERANCE]
    for our, difference in beyond:
        print(f"  term at {moment_text(our)} differs by {difference:.1f} s")
    return 1 if beyond else 0


def moment_text(seconds):
    return str(datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=seconds))


def near_midnight(new_moons):
    """The days (as text) whose new moon, as the calendar reckons it, lies within the
    tolerance of a midnight."""
    days = set()
    for seconds in new_moons:
        moment = datetime.datetime(1970, 1, 1) + datetime.timedelta(seconds=seconds)
        tolerance = QING_TOLERANCE if moment < QING_END else TOLERANCE
        if moment < MERIDIAN_CHANGE:
            moment -= OLD_MERIDIAN_LAG
        into_day = moment - datetime.datetime(moment.year, moment.month, moment.day)
        if into_day.total_seconds() < tolerance:
            days |= {str(moment.date()), str(moment.date() - datetime.timedelta(days=1))}
        if into_day.total_seconds() > 86400 - tolerance:
            days |= {str(moment.date()), str(moment.date() + datetime.timedelta(days=1))}
    return days


def compare_months(ours, theirs, new_moons):
    borderline = near_midnight(new_moons)
    days = sorted(day for day in set(ours) | set(theirs) if FIRST_DAY <= day <= LAST_DAY)
    differing = [day for day in days if ours.get(day) != theirs.get(day)]
    unexplained = [day for day in differing if day not in borderline]
    leaps = sum(1 for day in days if ours.get(day, (0, 0))[1] < 0)
    print(f"lunar months starting {FIRST_DAY} to {LAST_DAY}: {len(days)} first days compared, "
          f"{leaps} leap months here; {len(differing)} days differ, {len(unexplained)} of them "
          "not at a new moon close to midnight")
    for day in differing:
        note = "" if day in unexplained else " (new moon close to midnight)"
        print(f"  {day}: here {ours.get(day)}, {PACKAGE} {theirs.get(day)}{note}")
    return 1 if unexplained else 0


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lunar-months", required=True, help="the program's month printer")
    parser.add_argument("--cache", help="where the package tarball is kept between runs")
    args = parser.parse_args(argv)
    missing = [tool for tool in ("npm", "node") if shutil.which(tool) is None]
    if missing:
        print(f"{' and '.join(missing)} not installed: run scripts/deps.sh")
        return 1
    with open(TABLE, encoding="utf-8") as f:
        terms, new_moons = embed_calendar.parse(f.read())
    with tempfile.TemporaryDirectory() as tmp:
        their_terms, their_months = their_calendar(args.cache or os.path.join(tmp, "cache"))
    terms_result = compare_terms(terms, their_terms)
    months_result = compare_months(our_months(args.lunar_months), their_months, new_moons)
    return terms_result or months_result


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
