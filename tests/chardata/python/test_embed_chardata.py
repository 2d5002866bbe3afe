# SPDX-License-Identifier: MIT
"""The build step that compiles the character table and the surname readings in."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import embed_chardata  # noqa: E402

TABLE = """# header
code\tchar\treadings\treading_source\tstrokes\tkangxi\tkangxi_basis\tradical\tradical_char\tgb_level\ttgh_number\ttgh_level
U+66FE\t曾\tcéng zēng\tkTGHZ2013\t12\t12\t曾\t73\t曰\t1\t2747\t1
U+9A6C\t马\tmǎ\tkTGHZ2013\t3\t10\t馬\t187'\t马\t1\t101\t1
"""


class Embed(unittest.TestCase):
    def setUp(self):
        self.rows = embed_chardata.records(TABLE)
        self.readings = {row["char"]: row["readings"].split(" ") for row in self.rows}

    def test_rows_become_records_in_order(self):
        text = embed_chardata.source(self.rows, embed_chardata.surnames("曾\tzēng\n", self.readings))
        self.assertIn('{0x66FE, "céng zēng", 12, 12, 0x66F0, 1, 2747, 1},', text)
        self.assertLess(text.index("0x66FE"), text.index("0x9A6C"))
        self.assertIn('{U"曾", "zēng"},', text)

    def test_rows_out_of_order_are_refused(self):
        lines = TABLE.splitlines()
        with self.assertRaises(ValueError):
            embed_chardata.records("\n".join(lines[:2] + [lines[3], lines[2]]))

    def test_surname_readings_must_be_the_characters_own(self):
        for line in ("曾\tcēng\n", "曾马\tzēng\n", "司马\tsī mǎ\n"):
            with self.subTest(line=line):
                with self.assertRaises(ValueError):
                    embed_chardata.surnames(line, self.readings)


if __name__ == "__main__":
    unittest.main()
