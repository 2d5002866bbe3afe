# SPDX-License-Identifier: MIT
"""Pinyin syllables taken apart for the embedded table."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import pinyin  # noqa: E402

# syllable, tone, toneless, initial, final
SYLLABLES = [
    ("zhāng", 1, "zhang", "zh", "ang"),
    ("zǐ", 3, "zi", "z", "i"),
    ("de", 0, "de", "d", "e"),
    ("lè", 4, "le", "l", "e"),
    ("xīn", 1, "xin", "x", "in"),
    ("hán", 2, "han", "h", "an"),
    ("lǘ", 2, "lü", "l", "ü"),
    ("yǔ", 3, "yu", "y", "ü"),
    ("jú", 2, "ju", "j", "ü"),
    ("yuè", 4, "yue", "y", "üe"),
    ("yī", 1, "yi", "y", "i"),
    ("yǒu", 3, "you", "y", "iou"),
    ("liú", 2, "liu", "l", "iou"),
    ("wéi", 2, "wei", "w", "uei"),
    ("guì", 4, "gui", "g", "uei"),
    ("wǔ", 3, "wu", "w", "u"),
    ("lùn", 4, "lun", "l", "uen"),
    ("ān", 1, "an", "", "an"),
    ("ér", 2, "er", "", "er"),
    ("ňg", 3, "ng", "", "ng"),
    ("ḿ", 2, "m", "", "m"),
    ("m̀", 4, "m", "", "m"),  # a combining mark: no precomposed letter
    ("ê̄", 1, "ê", "", "ê"),  # likewise, on ê
    ("ế", 2, "ê", "", "ê"),
]


class Syllables(unittest.TestCase):
    def test_parts_as_schools_teach_them(self):
        for syllable, tone, plain, initial, final in SYLLABLES:
            with self.subTest(syllable=syllable):
                self.assertEqual((pinyin.tone(syllable), pinyin.plain(syllable),
                                  pinyin.initial(syllable), pinyin.final(syllable)),
                                 (tone, plain, initial, final))

    def test_as_the_word_list_spells_them(self):
        for syllable, spelt in (("fàn", "fan"), ("lǜ", "lv"), ("nǚ", "nv"), ("nüè", "nue"),
                                ("lüè", "lue"), ("ê̄", "e"), ("zi", "zi"), ("ǹg", "ng")):
            with self.subTest(syllable=syllable):
                self.assertEqual(pinyin.word_list_spelling(syllable), spelt)


if __name__ == "__main__":
    unittest.main()
