# SPDX-License-Identifier: MIT
"""The build step that compiles the character table and the surname readings in."""

import os
import sys
import unittest
from unittest import mock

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
        self.readings = embed_chardata.readings_of(self.rows)

    def test_rows_become_records_in_order(self):
        text = embed_chardata.source(self.rows, embed_chardata.surnames("曾\tzēng\n", self.readings))
        # Syllables 0 céng, 1 mǎ, 2 zēng; 曾 reads 0 and 2, 马 reads 1, the surname 曾 2.
        for syllable in ('{"céng", 2, "c", "eng", "ceng"},', '{"mǎ", 3, "m", "a", "ma"},',
                         '{"zēng", 1, "z", "eng", "zeng"},'):
            self.assertIn(syllable, text)
        self.assertIn("    0, 2, 1, 2,\n", text)
        self.assertIn("{0x66FE, 0, 2, 12, 12, 1},", text)
        self.assertIn("{0x9A6C, 2, 1, 3, 10, 1},", text)
        self.assertLess(text.index("0x66FE"), text.index("0x9A6C"))
        self.assertIn('{U"曾", 3},', text)

    def test_more_readings_than_16_bits_hold_are_refused(self):
        # The example's four readings stand in for more than 65536.
        with mock.patch.object(embed_chardata, "MAX_READINGS", 3):
            with self.assertRaises(ValueError):
                embed_chardata.source(self.rows, embed_chardata.surnames("曾\tzēng\n",
                                                                         self.readings))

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
