# SPDX-License-Identifier: MIT
"""The build step that compiles the lines of the classics in."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import embed_classics  # noqa: E402
import sad_lines  # noqa: E402

TABLE = """# header
@诗经\t0
@宋词三百首\t4
诗经·国风·郑风·子衿\t0
\t青青子衿，\t悠悠我心。
\t纵我不往，\t子宁不嗣音？
宋词三百首·苏轼《水调歌头》\t1\t宋词
\t明月几时有？
"""

SAD = """kind\ttext\treason
词\t泪\t眼泪
作品\t宋词三百首·苏轼《水调歌头》\t为测试
"""

WORDS = "# header\n子衿\n明月\n"


class Embed(unittest.TestCase):
    def test_books_works_sentences_and_clauses_packed_in_order(self):
        text = embed_classics.source(embed_classics.parse(TABLE), sad_lines.SadList(SAD),
                                     embed_classics.word_list(WORDS))
        self.assertIn('{"诗经", 0},\n    {"宋词三百首", 4},', text)
        self.assertLess(text.index('"诗经·国风·郑风·子衿\\n"'),
                        text.index('"宋词三百首·苏轼《水调歌头》\\n"'))

        def numbers(name):
            start = text.index(f"{name}[] = {{")
            body = text[text.index("\n", start):text.index("};", start)]
            return [int(value) for value in body.replace(",", " ").split()]

        self.assertEqual(numbers("workBooks"), [0, 1])
        self.assertEqual(numbers("sentenceCounts"), [2, 1])
        self.assertEqual(numbers("clauseCounts"), [2, 2, 1])
        self.assertEqual(numbers("clauseLengths"), [5, 5, 5, 6, 6])
        sentences = text[text.index("sentenceText[] ="):]
        self.assertLess(sentences.index('u"青青子衿，悠悠我心。"'), sentences.index('u"明月几时有？"'))

    def test_sad_sentences_other_books_and_words_go_with_the_lines(self):
        text = embed_classics.source(embed_classics.parse(TABLE), sad_lines.SadList(SAD),
                                     embed_classics.word_list(WORDS))
        self.assertIn("sadSentences[1] = {\n    2,\n};", text)
        self.assertIn('constexpr char alsoText[] =\n    "\\n"\n    "宋词\\n"\n', text)
        self.assertIn('wordText[] =\n    u"子衿\\n"\n    u"明月\\n"\n', text)

    def test_words_out_of_order_or_outside_the_bmp_are_refused(self):
        for words in ("明月\n子衿\n", "𫛞舌\n"):
            with self.assertRaises(ValueError):
                embed_classics.word_list(words)

    def test_a_work_of_no_book_is_refused(self):
        with self.assertRaises(ValueError):
            embed_classics.parse("@诗经\t0\n子衿\t1\n")

    def test_sentence_before_any_citation_is_refused(self):
        with self.assertRaises(ValueError):
            embed_classics.parse("\t青青子衿，\n")


if __name__ == "__main__":
    unittest.main()
