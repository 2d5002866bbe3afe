# SPDX-License-Identifier: MIT
"""The starting element lists' rules, on a small hand-made table."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import starting_lists  # noqa: E402

TABLE = """# a header line
code\tchar\treadings\treading_source\tstrokes\tkangxi\tkangxi_basis\tradical\tradical_char\tgb_level\ttgh_number\ttgh_level\tkangxi_radical
U+91D1\t金\tjīn\tkTGHZ2013\t8\t8\t金\t167\t金\t1\t1166\t1\t167
U+94ED\t铭\tmíng\tkTGHZ2013\t11\t14\t銘\t167'\t金\t1\t2307\t1\t167
U+9489\t钉\tdīng\tkTGHZ2013\t7\t10\t釘\t167'\t金\t1\t758\t1\t167
U+93CA\t鏊\tào\tkTGHZ2013\t18\t18\t鏊\t167\t金\t0\t6601\t3\t167
U+7389\t玉\tyù\tkTGHZ2013\t5\t5\t玉\t96\t玉\t1\t190\t1\t96
U+6797\t林\tlín\tkTGHZ2013\t8\t8\t林\t75\t木\t1\t1018\t1\t75
U+8367\t荧\tyíng\tkTGHZ2013\t9\t16\t熒\t140\t艸\t1\t1530\t1\t86
U+79CB\t秋\tqiū\tkTGHZ2013\t9\t9\t秋\t115\t禾\t1\t1550\t1\t115
U+6D77\t海\thǎi\tkTGHZ2013\t10\t11\t海\t85\t水\t1\t2074\t1\t85
"""

RULES = """# comment
金\tradical\t167\tnote
金\tcharacters\t秋\tthe metal season, though 禾 is wood's
木\tradical\t75
木\tradical\t115
木\tradical\t140
水\tradical\t85
火\tradical\t86
"""


def lists(left_out="器具\t钉\n", low=0, preferred=""):
    starting_lists.MIN_COUNT = low
    radicals, chars = starting_lists.parse_rules(RULES)
    return starting_lists.build_lists(starting_lists.parse_table(TABLE), radicals, chars,
                                      starting_lists.parse_left_out(left_out),
                                      starting_lists.parse_preferred(preferred))


class StartingLists(unittest.TestCase):
    def tearDown(self):
        starting_lists.MIN_COUNT = 100

    def test_lists_follow_the_rules_most_common_first(self):
        # 金: simplified radicals count (铭), 秋 goes by its named element, 钉 is left out,
        # 鏊 is level 3, 玉's radical has no rule here; 荧 goes by 熒's 火, not 艹.
        self.assertEqual(lists(), {"金": "金秋铭", "木": "林", "水": "海", "火": "荧", "土": ""})

    def test_preferred_characters_come_first_in_their_order(self):
        self.assertEqual(lists(preferred="# comment\n金\t铭秋\n")["金"], "铭秋金")

    def test_file_is_code_page_936_with_cr_lf(self):
        data = starting_lists.settings_bytes(lists())
        self.assertEqual(data.decode("cp936").split("\r\n"),
                         ["[五行]", "属金=金秋铭", "属木=林", "属水=海", "属火=荧", "属土=", ""])
        self.assertNotIn(b"\n", data.replace(b"\r\n", b""))

    def test_inconsistent_inputs_are_refused(self):
        cases = {
            "preferred but left out": ("器具\t钉\n", RULES, "金\t钉\n"),
            "preferred in another element's list": ("器具\t钉\n", RULES, "金\t林\n"),
            "preferred twice": ("器具\t钉\n", RULES, "金\t铭铭\n"),
            "preferred of an unknown element": ("器具\t钉\n", RULES, "铁\t铭\n"),
            "left out twice": ("器具\t钉\n负面\t钉\n", RULES),
            "left out but never offered": ("器具\t钉鏊\n", RULES),
            "radical given to two elements": ("", RULES + "水\tradical\t167\n"),
            "character given to two elements": ("", RULES + "木\tcharacters\t秋\n"),
            "unknown element": ("", "铁\tradical\t1\n"),
            "unknown rule kind": ("", "金\tsound\tj\n"),
        }
        for name, (left_out, rules, *preferred) in cases.items():
            with self.subTest(name):
                with self.assertRaises(starting_lists.RulesError):
                    radicals, chars = starting_lists.parse_rules(rules)
                    starting_lists.build_lists(starting_lists.parse_table(TABLE), radicals,
                                               chars, starting_lists.parse_left_out(left_out),
                                               starting_lists.parse_preferred(*preferred or [""]))

    def test_a_list_outside_the_wanted_size_is_refused(self):
        with self.assertRaises(starting_lists.RulesError):
            lists(low=2)


if __name__ == "__main__":
    unittest.main()
