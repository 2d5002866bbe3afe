# SPDX-License-Identifier: MIT
"""The build step that compiles the lines of the classics in."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import embed_classics  # noqa: E402

TABLE = """# header
诗经·国风·郑风·子衿
\t青青子衿，\t悠悠我心。
\t纵我不往，\t子宁不嗣音？
宋词三百首·苏轼《水调歌头》
\t明月几时有？
"""


class Embed(unittest.TestCase):
    def test_sentences_whole_and_clauses_as_stretches_of_them(self):
        text = embed_classics.source(embed_classics.parse(TABLE))
        self.assertLess(text.index('"诗经·国风·郑风·子衿"'), text.index('"宋词三百首·苏轼《水调歌头》"'))
        for record in ('{U"青青子衿，悠悠我心。", 0},', '{U"纵我不往，子宁不嗣音？", 0},',
                       '{U"明月几时有？", 1},'):
            self.assertIn(record, text)
        clauses = text[text.index("clauseTable"):]
        self.assertIn("{0, 0, 5},\n    {0, 5, 5},\n    {1, 0, 5},\n    {1, 5, 6},\n"
                      "    {2, 0, 6},", clauses)

    def test_sentence_before_any_citation_is_refused(self):
        with self.assertRaises(ValueError):
            embed_classics.parse("\t青青子衿，\n")


if __name__ == "__main__":
    unittest.main()
