# SPDX-License-Identifier: MIT
"""The rules that mark a line of the classics 伤感."""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import sad_lines  # noqa: E402

LIST = """# header
kind\ttext\treason
词\t愁\t忧愁
词\t泪\t眼泪
非\t莫愁\t劝人勿愁
题\t祭\t祭文
非题\t祭酒\t官名
作品\t宋词·苏轼《江城子》\t悼念亡妻
"""


class Marks(unittest.TestCase):
    def setUp(self):
        self.sad = sad_lines.SadList(LIST)

    def test_a_sentence_with_a_word_of_the_list(self):
        self.assertTrue(self.sad.sentence_is_sad("揽镜无言泪欲流，"))
        self.assertFalse(self.sad.sentence_is_sad("青青子衿，悠悠我心。"))

    def test_a_phrase_that_is_no_grief_is_passed_over_but_not_the_rest(self):
        self.assertFalse(self.sad.sentence_is_sad("莫愁前路无知己，"))
        self.assertTrue(self.sad.sentence_is_sad("莫愁前路，愁煞人。"))

    def test_a_lament_by_its_title_or_by_name(self):
        self.assertTrue(self.sad.work_is_lament("古文观止·韩愈《祭十二郎文》"))
        self.assertTrue(self.sad.work_is_lament("楚辞·九章·祭某"))
        self.assertFalse(self.sad.work_is_lament("全唐诗·孟郊《上包祭酒》"))
        # The title, not the author: 哀长吉 is a poet.
        self.assertFalse(self.sad.work_is_lament("宋词·祭某《水调歌头》"))
        self.assertTrue(self.sad.work_is_lament("宋词·苏轼《江城子》"))

    def test_every_sentence_of_a_lament_is_marked(self):
        works = [("宋词·苏轼《江城子》", ["十年生死两茫茫。", "小轩窗。"]),
                 ("诗经·子衿", ["青青子衿，悠悠我心。", "一日不见，泪如三月兮。"])]
        self.assertEqual(self.sad.marks(works), [[True, True], [False, True]])

    def test_entries_that_the_texts_never_hold_are_named(self):
        works = [("宋词·某《水调歌头》", ["愁。"])]
        self.assertEqual(self.sad.unused(works), [
            ("词", "泪"), ("非", "莫愁"), ("题", "祭"), ("非题", "祭酒"),
            ("作品", "宋词·苏轼《江城子》")])

    def test_a_malformed_line_is_refused(self):
        for line in ("词\t泪", "类\t泪\t眼泪", "词\t\t眼泪"):
            with self.assertRaises(ValueError):
                sad_lines.SadList(line)


if __name__ == "__main__":
    unittest.main()
