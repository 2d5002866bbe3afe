# SPDX-License-Identifier: MIT
"""The build step that indexes the lines of the classics."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import embed_classic_index  # noqa: E402


def row(made, table, character):
    starts = made[f"{table[:-1]}Starts"]
    return made[table][starts[character]:starts[character + 1]]


class Index(unittest.TestCase):
    # Characters 0-3; clause 1 holds 0 twice, apart, and clause 2 holds 3 doubled.
    CLAUSES = [[0, 1, 2], [1, 0, 2, 0], [3, 3, 1], [2]]

    def test_each_clause_once_for_each_character_it_holds(self):
        made = embed_classic_index.index(self.CLAUSES, 4)
        self.assertEqual([row(made, "holders", c) for c in range(4)],
                         [[0, 1], [0, 1, 2], [0, 1, 3], [2]])

    def test_followers_after_the_first_place_itself_only_doubled(self):
        made = embed_classic_index.index(self.CLAUSES, 4)
        self.assertEqual([row(made, "followers", c) for c in range(4)],
                         [[1, 2], [0, 2], [0], [1, 3]])

    def test_bits_only_for_characters_in_many_clauses(self):
        # 0 in every clause; 1 in one of 200, short of one in 128.
        clauses = [[0, 1]] + [[0]] * 199
        made = embed_classic_index.index(clauses, 2)
        self.assertEqual(made["bitRows"], [1, 0])
        self.assertEqual(made["unitsPerRow"], 7)
        self.assertEqual(made["bits"], [0xFFFFFFFF] * 6 + [0xFF])

    def test_a_character_in_no_clause_has_empty_rows(self):
        made = embed_classic_index.index([[0]], 2)
        self.assertEqual((row(made, "holders", 1), row(made, "followers", 1)), ([], []))


if __name__ == "__main__":
    unittest.main()
