# SPDX-License-Identifier: MIT
"""The calendar table is refused unless its terms and new moons come in order, and embeds as
seconds from 1970-01-01 00:00 Beijing time."""

import datetime
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import calendar_events  # noqa: E402
import embed_calendar  # noqa: E402

HEADER = "# comment\nmoment\tevent\n"


def year_of_terms(first, start=0):
    """Rows for the terms of a year from TERMS[start], the first at `first`, 15 days apart."""
    return [f"{first + datetime.timedelta(days=15 * number):%Y-%m-%d %H:%M:%S}\t{name}\n"
            for number, name in enumerate(calendar_events.TERMS[start:])]


JANUARY = datetime.datetime(1970, 1, 6)


class Parsing(unittest.TestCase):
    def test_a_well_formed_table(self):
        text = HEADER + "".join(year_of_terms(JANUARY)) \
            + "1970-01-07 20:35:00\t朔\n1970-02-06 07:13:00\t朔\n"
        terms, new_moons = embed_calendar.parse(text)
        self.assertEqual(terms[:2], [5 * 86400, 20 * 86400])
        self.assertEqual(len(terms), 24)
        self.assertEqual(new_moons, [6 * 86400 + 20 * 3600 + 35 * 60,
                                     36 * 86400 + 7 * 3600 + 13 * 60])

    def test_refusals(self):
        year = "".join(year_of_terms(JANUARY))
        moon = "1970-01-07 20:35:00\t朔\n"
        cases = {
            "no column line": year + moon,
            "a term missing": HEADER + "".join(year_of_terms(JANUARY)[:5]
                                               + year_of_terms(JANUARY)[6:]) + moon,
            "not starting at 小寒": HEADER + "".join(year_of_terms(JANUARY, 1)) + moon,
            "a new moon too soon": HEADER + year + moon + "1970-01-20 00:00:00\t朔\n",
            "no new moons": HEADER + year,
            "an unknown event": HEADER + year + moon + "1970-03-01 00:00:00\t望\n",
            "a bad moment": HEADER + year + "1970-01-07\t朔\n",
        }
        for name, text in cases.items():
            with self.subTest(name), self.assertRaises(ValueError):
                embed_calendar.parse(text)


if __name__ == "__main__":
    unittest.main()
