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
    def tables(self, words=WORDS):
        return embed_classics.tables(embed_classics.parse(TABLE), sad_lines.SadList(SAD),
                                     embed_classics.word_list(words))

    def test_sentences_and_clauses_as_numbers_of_the_text_in_order(self):
        made = self.tables()
        characters = "".join(map(chr, made["characters"]))
        self.assertEqual(characters, "".join(sorted(set(characters))))
        self.assertEqual("".join(characters[n] for n in made["text"]),
                         "青青子衿，悠悠我心。纵我不往，子宁不嗣音？明月几时有？")
        self.assertEqual(made["sentenceStarts"], [0, 10, 21, 27])
        self.assertEqual(made["sentenceWorks"], [0, 0, 1])
        self.assertEqual(made["clauseSentences"], [0, 0, 1, 1, 2])
        self.assertEqual(made["clauseStarts"], [0, 5, 0, 5, 0])
        self.assertEqual(made["clauseLengths"], [5, 5, 5, 6, 6])
        self.assertEqual(made["sadSentences"], [2])

    def test_words_as_numbers_only_when_the_text_holds_all_their_characters(self):
        made = self.tables("# header\n子衿\n明月\n淑女\n")
        characters = "".join(map(chr, made["characters"]))
        self.assertEqual(made["wordStarts"], [0, 2, 4])
        self.assertEqual("".join(characters[n] for n in made["wordText"]), "子衿明月")

    def test_books_and_works_with_their_citations_and_other_books(self):
        made = self.tables()
        self.assertEqual(made["workBooks"], [0, 1])
        citations = "诗经·国风·郑风·子衿宋词三百首·苏轼《水调歌头》".encode()
        self.assertEqual(made["citationStarts"], [0, len("诗经·国风·郑风·子衿".encode()),
                                                  len(citations)])
        self.assertEqual(made["alsoStarts"], [0, 0, len("宋词".encode())])
        text = embed_classics.source(embed_classics.parse(TABLE), sad_lines.SadList(SAD),
                                     embed_classics.word_list(WORDS))
        self.assertIn('{"诗经", 0},\n    {"宋词三百首", 4},', text)
        self.assertIn('citationText[] =\n    "诗经·国风·郑风·子衿"\n    "宋词三百首·苏轼《水调歌头》"\n',
                      text)
        self.assertIn('alsoText[] =\n    ""\n    "宋词"\n', text)

    def test_numbers_as_literals_of_one_unit_each(self):
        self.assertEqual(embed_classics.units("t", "char16_t", [0, 10, 0xFFFF], 16),
                         ["constexpr char16_t t[] =", '    u"\\x0\\xa\\xffff"', "    ;",
                          ""])
        self.assertEqual(embed_classics.units("t", "char32_t", [], 32)[1], '    U""')
        with self.assertRaises(ValueError):
            embed_classics.units("t", "char16_t", [0x10000], 16)

    def test_words_out_of_order_are_refused(self):
        with self.assertRaises(ValueError):
            embed_classics.word_list("明月\n子衿\n")

    def test_a_work_of_no_book_is_refused(self):
        with self.assertRaises(ValueError):
            embed_classics.parse("@诗经\t0\n子衿\t1\n")

    def test_sentence_before_any_citation_is_refused(self):
        with self.assertRaises(ValueError):
            embed_classics.parse("\t青青子衿，\n")


if __name__ == "__main__":
    unittest.main()
