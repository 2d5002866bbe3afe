# SPDX-License-Identifier: MIT
"""The build step that compiles the word tables in, and its checks of the unwelcome list."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import embed_homophones  # noqa: E402

READINGS = {"饭": ["fàn"], "秦": ["qín"], "桧": ["huì", "guì"], "桶": ["tǒng"], "肚": ["dù", "dǔ"], "子": ["zǐ", "zi"],
            "疼": ["téng"], "疟": ["nüè", "yào"], "疾": ["jí"], "绿": ["lǜ", "lù"],
            "帽": ["mào"], "欸": ["ê̄", "ǎi"]}

HEADER = "# our list\nword\treading\tcategory\treason\n"


class Unwelcome(unittest.TestCase):
    def test_entries_carry_spelling_and_tones_in_reading_order(self):
        text = (HEADER + "饭桶\tfàn tǒng\t辱骂\t骂人无用\n肚子疼\tdù zi téng\t身体\t病痛\n"
                "疟疾\tnüè jí\t疾病\t传染病\n")
        self.assertEqual(embed_homophones.unwelcome([text], READINGS), [
            ("du zi teng", "肚子疼", "402", "身体"),
            ("fan tong", "饭桶", "43", "辱骂"),
            ("nue ji", "疟疾", "42", "疾病"),
        ])

    def test_refuses_what_a_reviewer_would_miss(self):
        for line in (
            "饭桶\tfán tǒng\t辱骂\t骂人无用",  # not a reading of 饭
            "饭\tfàn\t辱骂\t骂人无用",  # one character is never looked up
            "饭桶\tfàn\t辱骂\t骂人无用",  # a syllable short
            "饭桶\tfàn tǒng\t好笑\t骂人无用",  # no such category
            "饭桶\tfàn tǒng\t辱骂\t",  # no reason given
            "饭桶\tfàn tǒng\t辱骂",  # the reason's column missing
        ):
            with self.subTest(line=line):
                with self.assertRaises(ValueError):
                    embed_homophones.unwelcome([HEADER + line + "\n"], READINGS)

    def test_a_neutral_syllable_is_the_toneless_form_of_a_reading(self):
        text = HEADER + "饭桶\tfàn tong\t辱骂\t骂人无用\n"
        self.assertEqual(embed_homophones.unwelcome([text], READINGS),
                         [("fan tong", "饭桶", "40", "辱骂")])

    def test_refuses_a_word_listed_twice_and_a_missing_header(self):
        twice = HEADER + "饭桶\tfàn tǒng\t嘲笑\t骂人无用\n饭桶\tfàn tǒng\t辱骂\t骂人无用\n"
        for text in (twice, "饭桶\tfàn tǒng\t辱骂\t骂人无用\n"):
            with self.subTest(text=text):
                with self.assertRaises(ValueError):
                    embed_homophones.unwelcome([text], READINGS)


class Source(unittest.TestCase):
    def test_tables_hold_readings_words_tones_and_reasons(self):
        groups = embed_homophones.common_words("# h\nreading\twords\nlv mao\t绿帽\n")
        unwanted = embed_homophones.unwelcome([HEADER + "饭桶\tfàn tǒng\t辱骂\t骂人无用\n"],
                                              READINGS)
        text = embed_homophones.source(groups, unwanted)
        self.assertIn('{"lv mao", "绿帽"},', text)
        self.assertIn('{"fan tong", "饭桶", "43", "辱骂"},', text)

    def test_refuses_a_word_table_out_of_order(self):
        with self.assertRaises(ValueError):
            embed_homophones.common_words("reading\twords\nli ming\t黎明\nfan tong\t饭桶\n")


class SeveralLists(unittest.TestCase):
    def test_lists_are_read_together_and_a_word_in_two_is_refused(self):
        words = HEADER + "饭桶\tfàn tǒng\t辱骂\t骂人无用\n"
        villains = HEADER + "秦桧\tqín huì\t反面人物\t奸相\n"
        self.assertEqual([entry[1] for entry in embed_homophones.unwelcome([words, villains],
                                                                           READINGS)],
                         ["饭桶", "秦桧"])
        with self.assertRaises(ValueError):
            embed_homophones.unwelcome([words, words], READINGS)


if __name__ == "__main__":
    unittest.main()
