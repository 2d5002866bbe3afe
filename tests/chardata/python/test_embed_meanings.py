# SPDX-License-Identifier: MIT
"""The glosses' table is refused unless well formed, and embeds as it stands."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import embed_meanings  # noqa: E402

HEADER = "# comment\nchar\tmeaning\n"


class Parsing(unittest.TestCase):
    def test_a_well_formed_table(self):
        rows = embed_meanings.parse(HEADER + "婉\t柔顺，美好\n楠\t楠木，一种良材\n")
        self.assertEqual(rows, [("婉", "柔顺，美好"), ("楠", "楠木，一种良材")])

    def test_refusals(self):
        cases = {
            "no column line": "婉\t柔顺\n",
            "two characters": HEADER + "婉楠\t柔顺\n",
            "no gloss": HEADER + "婉\t\n",
            "a third field": HEADER + "婉\t柔顺\t美好\n",
            "a blank in the gloss": HEADER + "婉\t柔顺 美好\n",
            "too long": HEADER + "婉\t" + "美" * (embed_meanings.LONGEST + 1) + "\n",
            "out of order": HEADER + "楠\t楠木\n婉\t柔顺\n",
            "twice": HEADER + "婉\t柔顺\n婉\t美好\n",
        }
        for name, text in cases.items():
            with self.subTest(name), self.assertRaises(ValueError):
                embed_meanings.parse(text)

    def test_longest_gloss_is_taken(self):
        gloss = "美" * embed_meanings.LONGEST
        self.assertEqual(embed_meanings.parse(HEADER + f"婉\t{gloss}\n"), [("婉", gloss)])

    def test_source_holds_each_row(self):
        source = embed_meanings.source([("婉", "柔顺，美好"), ("楠", "楠木\"材")])
        self.assertIn("{U'婉', \"柔顺，美好\"},", source)
        self.assertIn("{U'楠', \"楠木\\\"材\"},", source)
        self.assertIn("std::span<const MeaningRecord> meaningRecords()", source)


if __name__ == "__main__":
    unittest.main()
