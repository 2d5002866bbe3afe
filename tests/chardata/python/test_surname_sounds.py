# SPDX-License-Identifier: MIT
"""How the surname and the first given character are heard together."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import surname_sounds  # noqa: E402


class Heard(unittest.TestCase):
    def test_each_name_whose_syllables_read_as_a_word(self):
        readings = {"荷": ["hé"], "诗": ["shī"], "乐": ["lè", "yuè"]}
        names = surname_sounds.names_of({"陈": ("chen",), "欧阳": ("ou", "yang")}, "荷诗乐",
                                        readings)
        self.assertEqual(names[:3], [("陈荷", ("chen", "he")), ("陈诗", ("chen", "shi")),
                                     ("陈乐", ("chen", "le"))])
        words = [("chen he", "沉河", "22", "死亡"), ("chen shi", "陈尸", "21", "死亡"),
                 ("chen shi", "沉尸", "21", "死亡"), ("ou yang le", "某", "220", "嘲笑")]
        self.assertEqual(surname_sounds.heard(names, words),
                         {"沉河": ["陈荷"], "陈尸": ["陈诗"], "沉尸": ["陈诗"], "某": ["欧阳乐"]})


if __name__ == "__main__":
    unittest.main()
