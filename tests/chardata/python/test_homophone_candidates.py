# SPDX-License-Identifier: MIT
"""The generator of the words names can sound like, the set the unwelcome list is
reviewed from."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import homophone_candidates  # noqa: E402

DICTIONARY = """...
饭桶\tfan tong\t500
范统\tfan tong\t10
桶饭\ttong fan\t20
肚子疼\tdu zi teng\t300
神经病\tshen jing bing\t900
欧阳子\tou yang zi\t5
范\tfan\t9000
饭桶店\tfan tong dian\t5
"""


class Candidates(unittest.TestCase):
    def test_words_a_name_can_sound_like_and_how(self):
        given = {"fan", "tong", "zi", "teng"}
        self.assertEqual(
            homophone_candidates.candidates(DICTIONARY, given, {"du", "fan"}, {("ou", "yang")}),
            {
                # A given name in either order, and surname plus first given character.
                "fan tong": (["饭桶", "范统"], ["名", "姓名"]),
                "tong fan": (["桶饭"], ["名"]),
                "du zi teng": (["肚子疼"], ["全名"]),
                "ou yang zi": (["欧阳子"], ["姓名"]),
                # 神经病: shen is no surname here and jing no character of the lists.
            })

    def test_starting_characters_of_every_list_once(self):
        settings = "[五行]\r\n属金=金鑫\r\n属木=林鑫\r\n".encode("cp936")
        self.assertEqual(homophone_candidates.starting_characters(settings),
                         ["金", "鑫", "林"])

    def test_surnames_read_as_the_program_reads_them(self):
        readings = {"曾": ["céng", "zēng"], "吕": ["lǚ"], "欧": ["ōu"], "阳": ["yáng"]}
        self.assertEqual(
            homophone_candidates.surname_readings(["曾", "吕", "欧阳", "㐀"], readings,
                                                  {"曾": ["zēng"]}),
            {"曾": ("zeng",), "吕": ("lv",), "欧阳": ("ou", "yang")})


if __name__ == "__main__":
    unittest.main()
