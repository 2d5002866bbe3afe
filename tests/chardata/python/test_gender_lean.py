# SPDX-License-Identifier: MIT
"""The two writers' leans are combined, 中 where they differ, with their agreement."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import gender_lean  # noqa: E402

HEADER = "# one writer\nchar\tlean\n"


class Combining(unittest.TestCase):
    def test_disagreements_become_either_in_code_point_order(self):
        first = gender_lean.judgements(HEADER + "婷\t女\n浩\t男\n文\t中\n涵\t女\n")
        second = gender_lean.judgements(HEADER + "婷\t女\n浩\t男\n文\t男\n涵\t中\n")
        text = gender_lean.combined(first, second)
        rows = [line for line in text.splitlines() if not line.startswith("#")]
        self.assertEqual(rows, ["char\tlean", "婷\t女", "文\t中", "浩\t男", "涵\t中"])
        self.assertIn("Agreement: 2 of 4 characters (50.0 %)", text)
        self.assertIn("here 男 1, 女 1, 中 2.", text)

    def test_kappa(self):
        # Agreement 0.5; by chance (2·1 + 1·1 + 1·2) / 16 = 5/16, so (1/2 - 5/16) / (11/16).
        self.assertAlmostEqual(gender_lean.kappa(list("女男中女"), list("女男男中")), 3 / 11)
        self.assertAlmostEqual(gender_lean.kappa(list("男女中"), list("男女中")), 1.0)

    def test_refusals(self):
        cases = {
            "no column line": "婷\t女\n",
            "another lean": HEADER + "婷\t少\n",
            "two characters": HEADER + "婷婷\t女\n",
            "no lean": HEADER + "婷\n",
        }
        for name, text in cases.items():
            with self.subTest(name), self.assertRaises(ValueError):
                gender_lean.judgements(text)
        one = gender_lean.judgements(HEADER + "婷\t女\n浩\t男\n")
        for name, other in {"other characters": HEADER + "婷\t女\n涵\t中\n",
                            "another order": HEADER + "浩\t男\n婷\t女\n"}.items():
            with self.subTest(name), self.assertRaises(ValueError):
                gender_lean.combined(one, gender_lean.judgements(other))
        twice = gender_lean.judgements(HEADER + "婷\t女\n婷\t女\n")
        with self.assertRaises(ValueError):
            gender_lean.combined(twice, twice)


if __name__ == "__main__":
    unittest.main()
