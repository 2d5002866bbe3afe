# SPDX-License-Identifier: MIT
"""The generator of the common-word table from rime's pinyin word list."""

import gzip
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import homophone_table  # noqa: E402

# As the package writes it: a YAML header ended by "...", then word, reading, weight.
DICTIONARY = """# Rime dictionary
---
name: pinyin_simp
sort: by_weight
...

黎明\tli ming\t1258
李明\tli ming\t408
立明\tli ming\t1258
明\tming\t90000
绿化带\tlv hua dai\t1500
女孩子们\tnv hai zi men\t5000
长大\tzhang da\t3000
长大\tchang da\t1200
"""

CHANGELOG = b"rime-pinyin-simp (0.0~git1-1) unstable; urgency=medium\n\n  * Upload.\n"


class CommonWords(unittest.TestCase):
    def test_keeps_frequent_words_of_two_and_three_characters(self):
        self.assertEqual(homophone_table.table(DICTIONARY), {
            # Equal weights in code point order: 立 U+7ACB before 黎 U+9ECE.
            "li ming": ["立明", "黎明"],
            "lv hua dai": ["绿化带"],
            # A word read two ways is found by either reading.
            "chang da": ["长大"],
            "zhang da": ["长大"],
        })

    def test_most_frequent_first(self):
        text = DICTIONARY.replace("立明\tli ming\t1258", "立明\tli ming\t1000")
        self.assertEqual(homophone_table.table(text)["li ming"], ["黎明", "立明"])

    def test_a_reading_must_have_a_syllable_per_character(self):
        for line in ("黎明\tliming\t1258", "黎明\tli ming"):
            with self.subTest(line=line):
                with self.assertRaises(ValueError):
                    homophone_table.table("...\n" + line + "\n")

    def test_header_records_package_version_and_checksum_then_sorted_rows(self):
        with tempfile.TemporaryDirectory() as tmp:
            dictionary = os.path.join(tmp, "pinyin_simp.dict.yaml")
            changelog = os.path.join(tmp, "changelog.Debian.gz")
            with open(dictionary, "w", encoding="utf-8") as f:
                f.write(DICTIONARY)
            with open(changelog, "wb") as f:
                f.write(gzip.compress(CHANGELOG, mtime=0))
            text = homophone_table.generate(dictionary, changelog)
            self.assertEqual(text, homophone_table.generate(dictionary, changelog))
        lines = text.splitlines()
        self.assertIn("# package rime-data-pinyin-simp 0.0~git1-1", lines)
        self.assertTrue(any(line.startswith("# source pinyin_simp.dict.yaml sha256 ")
                            for line in lines))
        self.assertEqual(lines[-5:], ["reading\twords", "chang da\t长大", "li ming\t立明 黎明",
                                      "lv hua dai\t绿化带", "zhang da\t长大"])


if __name__ == "__main__":
    unittest.main()
