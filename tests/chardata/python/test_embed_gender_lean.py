# SPDX-License-Identifier: MIT
"""The leans' table is refused unless well formed, and embeds as it stands."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import embed_gender_lean  # noqa: E402

HEADER = "# comment\nchar\tlean\n"


class Parsing(unittest.TestCase):
    def test_a_well_formed_table(self):
        rows = embed_gender_lean.parse(HEADER + "婷\t女\n文\t中\n浩\t男\n")
        self.assertEqual(rows, [("婷", "女"), ("文", "中"), ("浩", "男")])

    def test_refusals(self):
        cases = {
            "no column line": "婷\t女\n",
            "another lean": HEADER + "婷\t少\n",
            "out of order": HEADER + "浩\t男\n婷\t女\n",
            "twice": HEADER + "婷\t女\n婷\t女\n",
            "a third field": HEADER + "婷\t女\t男\n",
        }
        for name, text in cases.items():
            with self.subTest(name), self.assertRaises(ValueError):
                embed_gender_lean.parse(text)

    def test_source_holds_each_row(self):
        source = embed_gender_lean.source([("文", "中"), ("浩", "男"), ("婷", "女")])
        for line in ("{U'文', Lean::Either},", "{U'浩', Lean::Boy},", "{U'婷', Lean::Girl},",
                     "std::span<const LeanRecord> leanRecords()"):
            self.assertIn(line, source)


if __name__ == "__main__":
    unittest.main()
