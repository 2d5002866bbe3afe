# SPDX-License-Identifier: MIT
"""The words of the classics: those of the word list that stand in a clause."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import classics_words  # noqa: E402

DICTIONARY = """---
name: test
...
俊杰\tjun jie\t212
在位\tzai wei\t300
一诺千金\tyi nuo qian jin\t50
千金\tqian jin\t900
天下太平无事\ttian xia tai ping wu shi\t1
湖\thu\t10
"""


class Words(unittest.TestCase):
    def test_words_of_two_to_four_characters_found_in_a_clause(self):
        clauses = ["俊杰在位，", "一诺千金重。", "湖青", "天下太平无事"]
        self.assertEqual(classics_words.words_in(DICTIONARY, clauses),
                         ["一诺千金", "俊杰", "千金", "在位"])

    def test_a_word_across_two_clauses_is_not_found(self):
        self.assertEqual(classics_words.words_in(DICTIONARY, ["俊", "杰"]), [])


if __name__ == "__main__":
    unittest.main()
