# SPDX-License-Identifier: MIT
"""The comparison with other stroke tables: reading them and matching forms."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import compare_kangxi  # noqa: E402


class Reference(unittest.TestCase):
    def test_formats(self):
        cases = [
            ('\ufeff{"節": 15, "节": [15, "木"]}', {"節": 15, "节": 15}),
            ('{"万": ["萬", 13, 114, "wàn"], "ab": 3, "丁": "2"}', {"万": 13}),
            ("節 15\n节15\t郑\t19", {"節": 15, "节": 15, "郑": 19}),
        ]
        for text, counts in cases:
            with self.subTest(text=text):
                self.assertEqual(compare_kangxi.parse_reference(text), counts)


class Compare(unittest.TestCase):
    def test_the_counted_form_is_looked_up_before_the_character(self):
        table = {"节": (15, "節"), "范": (11, "范"), "郑": (19, "鄭"), "李": (7, "李")}
        reference = {"節": 15, "节": 13, "范": 15, "郑": 19}
        compared, differ = compare_kangxi.compare("节范郑李王", table, reference)
        # 李 is missing there, 王 here; 郑 falls back to the character itself.
        self.assertEqual((compared, differ), (3, [("范", 11, 15)]))

    def test_counted_forms_take_the_overrides_form(self):
        table = ("code\tchar\treadings\treading_source\tstrokes\tkangxi\tkangxi_basis\n"
                 "U+8282\t节\tjié\tkTGHZ2013\t5\t15\toverride\n"
                 "U+9648\t陈\tchén\tkTGHZ2013\t7\t16\t陳\n")
        overrides = "# comment\n节\t15\t節\tprinted among 竹 + 9\n"
        self.assertEqual(compare_kangxi.counted_forms(table, overrides),
                         {"节": (15, "節"), "陈": (16, "陳")})

    def test_checked_characters_are_the_lists_then_the_surnames_once_each(self):
        lists = "[五行]\r\n属金=铭王\r\n属木=林\r\n".encode("cp936")
        chars = compare_kangxi.checked_characters(lists, "# c\n曾\tzēng\n尉迟\tyù chí\n")
        # 王 comes from the list, so the common surnames go on with 李; 曾 is one of them.
        self.assertEqual(chars[:4], "铭王林李")
        self.assertTrue(chars.endswith("尉迟"))
        self.assertEqual(len(chars), len(set(chars)))


if __name__ == "__main__":
    unittest.main()
