# SPDX-License-Identifier: MIT
"""The top names' table is refused unless well formed, and embeds sorted by name, the most
recent year first."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import embed_top_names  # noqa: E402

HEADER = "# comment\nyear\tsex\trank\tname\tread_in\n"
WHERE = "http://example.org/report"


def table(*rows):
    return HEADER + "".join("\t".join(row + (WHERE,)) + "\n" for row in rows)


class Parsing(unittest.TestCase):
    def test_a_well_formed_table(self):
        rows = embed_top_names.parse(table(("2020", "男", "1", "浩宇"), ("2020", "男", "2", "子墨"),
                                           ("2020", "女", "1", "一诺")))
        self.assertEqual(rows, [(2020, "男", 1, "浩宇"), (2020, "男", 2, "子墨"),
                                (2020, "女", 1, "一诺")])

    def test_refusals(self):
        cases = {
            "no column line": "2020\t男\t1\t浩宇\t" + WHERE + "\n",
            "not a year": table(("20", "男", "1", "浩宇")),
            "another sex": table(("2020", "中", "1", "浩宇")),
            "a rank left out": table(("2020", "男", "1", "浩宇"), ("2020", "男", "3", "子墨")),
            "ranks not from 1": table(("2020", "男", "2", "浩宇")),
            "not Chinese characters": table(("2020", "男", "1", "Hao")),
            "twice in one list": table(("2020", "男", "1", "浩宇"), ("2020", "男", "2", "浩宇")),
            "not read anywhere": HEADER + "2020\t男\t1\t浩宇\t\n",
        }
        for name, text in cases.items():
            with self.subTest(name), self.assertRaises(ValueError):
                embed_top_names.parse(text)

    def test_source_orders_by_name_then_the_latest_year(self):
        source = embed_top_names.source([(2018, "男", 1, "浩宇"), (2021, "男", 2, "浩宇"),
                                         (2021, "女", 1, "一诺")])
        order = [source.index(line) for line in ('{U"一诺", 2021, Lean::Girl, 1},',
                                                 '{U"浩宇", 2021, Lean::Boy, 2},',
                                                 '{U"浩宇", 2018, Lean::Boy, 1},')]
        self.assertEqual(order, sorted(order))
        self.assertIn("std::span<const TopNameRecord> topNameRecords()", source)


if __name__ == "__main__":
    unittest.main()
