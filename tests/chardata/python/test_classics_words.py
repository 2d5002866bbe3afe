# SPDX-License-Identifier: MIT
"""The words of the classics: those of the word list that stand in a clause, and the
classical words of our own list."""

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


WORKS = [("诗经·国风·郑风·子衿", 0, [["青青子衿，", "悠悠我心。"]], []),
         ("唐诗三百首·王维《杂诗》", 1, [["寒梅著花未？"]], [])]


class ClassicalWords(unittest.TestCase):
    def kept(self, rows, listed=()):
        text = "# a comment\nword\tkind\twork\treview\n" + "".join(
            "\t".join(row) + "\n" for row in rows)
        return classics_words.classical_words(text, WORKS, set(listed))

    def test_kept_words_that_stand_in_their_work_and_not_those_left_out(self):
        self.assertEqual(self.kept([("子衿", "名物", "诗经·国风·郑风·子衿", "收"),
                                    ("悠我", "情志", "诗经·国风·郑风·子衿", "不收：两词之间"),
                                    ("寒梅", "景物", "唐诗三百首·王维《杂诗》", "收")]),
                         ["子衿", "寒梅"])

    def test_a_word_not_in_its_work_or_already_listed_or_badly_reviewed_stops_the_run(self):
        for row, listed in ((("寒梅", "景物", "诗经·国风·郑风·子衿", "收"), ()),
                            (("子衿", "名物", "诗经·国风·郑风·无此", "收"), ()),
                            (("子衿", "名物", "诗经·国风·郑风·子衿", "收"), ("子衿",)),
                            (("子", "名物", "诗经·国风·郑风·子衿", "收"), ()),
                            (("子衿", "名物", "诗经·国风·郑风·子衿", "留"), ()),
                            (("子衿", "", "诗经·国风·郑风·子衿", "收"), ())):
            with self.subTest(row=row, listed=listed):
                with self.assertRaises(ValueError):
                    self.kept([row], listed)


if __name__ == "__main__":
    unittest.main()
