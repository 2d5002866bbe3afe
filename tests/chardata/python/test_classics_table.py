# SPDX-License-Identifier: MIT
"""How the classics are split into sentences and clauses, cited and fetched."""

import os
import sys
import tempfile
import unittest
from unittest import mock

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "..", "tools"))

import classics_table  # noqa: E402
import npm_tarball  # noqa: E402


class Splitting(unittest.TestCase):
    def test_clauses_end_at_each_mark_and_keep_it(self):
        cases = [
            ("关关雎鸠，在河之洲。", ["关关雎鸠，", "在河之洲。"]),
            ("惟是有、一波湘水，摇荡湘云。", ["惟是有、", "一波湘水，", "摇荡湘云。"]),
            ("女嬃之婵媛兮，申申其詈予，曰：", ["女嬃之婵媛兮，", "申申其詈予，", "曰："]),
            ("念奴娇！赤壁怀古；", ["念奴娇！", "赤壁怀古；"]),
            # A run of marks stays with the clause it closes.
            ("君将何以教之？”詹尹曰：", ["君将何以教之？”", "詹尹曰："]),
            # An opening quote starts a clause, even without a mark before it.
            ("佥曰“何忧，何不课而行之？”", ["佥曰", "“何忧，", "何不课而行之？”"]),
            ("‘乘我桴’", ["‘乘我桴’"]),
            # No clause is made of marks alone; the end without a mark closes the last one.
            ("。，恨依依", ["恨依依"]),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(classics_table.clauses(text), expected)

    def test_sentences_end_at_full_stops_questions_exclamations_and_semicolons(self):
        text = "我欲乘风归去，又恐琼楼玉宇，高处不胜寒。起舞弄清影；何似在人间？转朱阁、低绮户"
        self.assertEqual(classics_table.sentences(text), [
            ["我欲乘风归去，", "又恐琼楼玉宇，", "高处不胜寒。"],
            ["起舞弄清影；"],
            ["何似在人间？"],
            ["转朱阁、", "低绮户"],
        ])

    def test_colons_and_quotes_do_not_end_a_sentence(self):
        self.assertEqual(classics_table.sentences("屈原曰：“吾宁悃悃款款，朴以忠乎？”"),
                         [["屈原曰：", "“吾宁悃悃款款，", "朴以忠乎？”"]])

    def test_a_line_ends_its_clause_and_sentence_without_a_mark(self):
        # The lines of the 九歌 end without a mark: joined, 琼芳 and 蕙肴 would be
        # neighbours in one clause.
        text = classics_table.clean(["瑶席兮玉瑱，盍将把兮琼芳", "蕙肴蒸兮兰藉，奠桂酒兮椒浆",
                                     "陈竽瑟兮浩倡", "五音纷兮繁会，君欣欣兮乐康。"])
        self.assertEqual(classics_table.sentences(text), [
            ["瑶席兮玉瑱，", "盍将把兮琼芳"],
            ["蕙肴蒸兮兰藉，", "奠桂酒兮椒浆"],
            ["陈竽瑟兮浩倡"],
            ["五音纷兮繁会，", "君欣欣兮乐康。"],
        ])
        self.assertEqual(classics_table.clauses(text)[1:3], ["盍将把兮琼芳", "蕙肴蒸兮兰藉，"])

    def test_a_line_ending_in_a_comma_ends_its_sentence(self):
        self.assertEqual(classics_table.sentences("物其多矣，\n维其嘉矣！"),
                         [["物其多矣，"], ["维其嘉矣！"]])

    def test_a_quote_over_two_lines_is_cut_at_the_line(self):
        self.assertEqual(classics_table.sentences("曰“道可受兮，不可传\n其小无内兮，其大无垠。"),
                         [["曰", "“道可受兮，", "不可传"], ["其小无内兮，", "其大无垠。"]])


class Cleaning(unittest.TestCase):
    def test_editors_notes_go_even_over_a_line_break_which_stays(self):
        self.assertEqual(
            classics_table.clean(["春草明年綠，王孫歸不歸？(明年 一作：年年)", "回樂烽前沙似雪(回樂",
                                  "一作：回樂", "）白日"]),
            "春草明年綠，王孫歸不歸？\n回樂烽前沙似雪\n白日")
        self.assertEqual(classics_table.clean(["功蓋三分國。（名成 一作：名高）"]), "功蓋三分國。")
        self.assertEqual(classics_table.clean(["感此懷故人，中宵勞夢想。(", "宵 一作：終)"]),
                         "感此懷故人，中宵勞夢想。")

    def test_half_width_marks_and_blanks(self):
        self.assertEqual(classics_table.clean(["何不改乎此度?", " ", "孤帆远影 碧空尽, 唯见长江天际流!"]),
                         "何不改乎此度？\n孤帆远影碧空尽，唯见长江天际流！")

    def test_described_character_keeps_its_neighbours_apart(self):
        text = classics_table.clean(["袭英衣兮缇[糹習]芳，披华裳兮芳芬。"])
        self.assertEqual(text, "袭英衣兮缇□芳，披华裳兮芳芬。")
        self.assertNotIn("缇芳", "".join(classics_table.clauses(text)))


def fake_books(path):
    return {
        classics_table.SHIJING: [{"title": "子衿", "chapter": "国风", "section": "郑风",
                                  "content": ["青青子衿，悠悠我心。"]}],
        classics_table.CHUCI: [
            {"title": "离骚", "section": "离骚", "author": "屈原", "content": ["帝高阳之苗裔兮，"]},
            {"title": "怀沙", "section": "九章", "author": "屈原", "content": ["滔滔孟夏兮，"]},
        ],
        classics_table.TANGSHI: {"title": "唐詩三百首", "content": [{"type": "五言律詩", "content": [
            {"chapter": "山居秋暝", "subchapter": None, "author": "王維",
             "paragraphs": ["空山新雨後，", "天氣晚來秋。"]},
            {"chapter": "空", "subchapter": None, "author": "無名", "paragraphs": ["(一作：空)"]},
            {"chapter": "靜夜思", "subchapter": None, "author": "李白",
             "paragraphs": ["舉頭望明月"]}]}]},
        classics_table.SONGCI: [{"author": "苏轼", "rhythmic": "水调歌头", "tags": [],
                                 "paragraphs": ["明月几时有？"]}],
    }.get(path, empty_books.get(path))


# The books the example leaves empty, in the shape the package gives them.
empty_books = {
    classics_table.LUNYU: [],
    classics_table.MENGZI: [],
    classics_table.DAXUE: {"paragraphs": []},
    classics_table.ZHONGYONG: {"paragraphs": []},
    classics_table.QIANJIASHI: {"content": []},
    classics_table.QIANZIWEN: {"paragraphs": []},
    classics_table.GUWEN: {"content": []},
    classics_table.NANTANG: [],
    classics_table.NALAN: [],
}


# Stands in for OpenCC's t2s on the example's few characters.
def fake_t2s(strings):
    if any("\n" in s for s in strings):
        raise ValueError("a string to convert holds a line break")
    return [s.translate(str.maketrans("維後氣來無靜舉頭", "维后气来无静举头")) for s in strings]


class Citations(unittest.TestCase):
    def test_each_book_cites_its_own_way_in_order(self):
        works = classics_table.read_works(fake_books, [])
        classics_table.convert(works, fake_t2s, {})
        self.assertEqual([(work.book, work.citation, "\n".join(work.lines)) for work in works], [
            ("诗经", "诗经·国风·郑风·子衿", "青青子衿，悠悠我心。"),
            ("楚辞", "楚辞·离骚", "帝高阳之苗裔兮，"),
            ("楚辞", "楚辞·九章·怀沙", "滔滔孟夏兮，"),
            ("大学", "大学", ""),
            ("中庸", "中庸", ""),
            ("唐诗三百首", "唐诗三百首·王维《山居秋暝》", "空山新雨后，\n天气晚来秋。"),
            ("唐诗三百首", "唐诗三百首·无名《空》", ""),
            ("唐诗三百首", "唐诗三百首·李白《静夜思》", "举头望明月"),
            ("宋词三百首", "宋词三百首·苏轼《水调歌头》", "明月几时有？"),
            ("千字文", "千字文", ""),
        ])

    def test_table_gives_each_work_its_sentences_with_clauses_apart(self):
        works = [classics_table.Work("诗经", "诗经·国风·郑风·子衿",
                                     ["青青子衿，悠悠我心。纵我不往，子宁不嗣音？"]),
                 classics_table.Work("宋词三百首", "宋词三百首·无名氏《空》", ["。"])]
        text = classics_table.table(["made here"], classics_table.ordered(works))
        lines = text.splitlines()
        self.assertEqual(lines[0], "# made here")
        books = list(dict.fromkeys(classics_table.RANKS))
        self.assertEqual([line for line in lines if not line.startswith(("#", "@"))], [
            f"诗经·国风·郑风·子衿\t{books.index('诗经')}",
            "\t青青子衿，\t悠悠我心。",
            "\t纵我不往，\t子宁不嗣音？",
        ])
        self.assertTrue(text.endswith("\n"))


class OnePoemOnce(unittest.TestCase):
    def work(self, book, citation, text, popularity=None):
        return classics_table.Work(book, citation, [text], popularity=popularity)

    def test_same_poem_in_two_collections_is_kept_once_under_the_first_naming_the_other(self):
        works = [
            self.work("全唐诗", "全唐诗·王维《相思》", "红豆生南国，秋来发故枝。愿君多采撷，此物最相思。", 9),
            self.work("唐诗三百首", "唐诗三百首·王维《相思》",
                      "红豆生南国，春来发几枝。愿君多采撷，此物最相思。"),
            self.work("花间集", "花间集·某《某》", "红豆生南国，春来发几枝。愿君多采撷，此物最相思。"),
        ]
        kept = classics_table.ordered(works)
        self.assertEqual([work.citation for work, _ in kept], ["唐诗三百首·王维《相思》"])
        self.assertEqual(kept[0][0].also, ["全唐诗", "花间集"])

    def test_a_poem_is_kept_under_the_better_known_book_where_its_first_copy_stands(self):
        works = [
            self.work("全唐诗", "全唐诗·孙光宪《浣溪沙 九》", "乌帽斜欹倒佩鱼。隔墙应认打门初。", 5),
            self.work("全唐诗", "全唐诗·甲《乙》", "春风十里扬州路。", 3),
            self.work("花间集", "花间集·孙光宪《浣溪沙》", "乌帽斜欹倒佩鱼。隔墙应识打门初。"),
            self.work("宋词", "宋词·孙光宪《浣溪沙》", "乌帽斜欹倒佩鱼。隔墙应认打门初。", 1),
        ]
        kept = classics_table.ordered(works)
        self.assertEqual([(work.citation, work.also, work.moved) for work, _ in kept], [
            ("花间集·孙光宪《浣溪沙》", ["全唐诗", "宋词"], True),
            ("全唐诗·甲《乙》", [], False),
        ])
        # The text kept is the cited book's.
        self.assertEqual(kept[0][1], [["乌帽斜欹倒佩鱼。"], ["隔墙应识打门初。"]])

    def test_between_the_complete_collections_the_more_popular_copy_is_kept(self):
        works = [self.work("宋词", "宋词·甲《一》", "人间有味是清欢。", 1),
                 self.work("全唐诗", "全唐诗·甲《一》", "人间有味是清欢。", 2)]
        kept = classics_table.ordered(works)
        self.assertEqual([(work.citation, work.also) for work, _ in kept],
                         [("全唐诗·甲《一》", ["宋词"])])

    def test_the_better_known_order_follows_the_stated_order_across_ranks(self):
        books = sorted(classics_table.RANKS, key=classics_table.KEPT_UNDER.get)
        self.assertEqual(set(books), set(classics_table.KEPT_UNDER))
        self.assertEqual(books, sorted(books, key=classics_table.RANKS.get))

    def test_poems_that_share_a_line_but_differ_more_are_both_kept(self):
        works = [
            self.work("宋词", "宋词·甲《一》", "人间有味是清欢。春风十里扬州路。", 2),
            self.work("宋词", "宋词·乙《二》", "山高月小水落石出。春风十里扬州路。", 1),
        ]
        kept = classics_table.ordered(works)
        self.assertEqual(len(kept), 2)
        self.assertEqual([work.also for work, _ in kept], [[], []])

    def test_edits_are_counted_as_characters_put_in_left_out_or_changed(self):
        for a, b, near in (("春来发几枝", "秋来发故枝", True), ("春来发几枝", "春来几枝", True),
                           ("春来发几枝", "来发几", True), ("春来发几枝", "夏去发故叶", False),
                           ("", "春来", True), ("", "春来发", False)):
            self.assertEqual(classics_table.within_edits(a, b, 2), near, (a, b))

    def test_a_work_line_names_the_other_books(self):
        works = [self.work("唐诗三百首", "唐诗三百首·王维《相思》", "红豆生南国，春来发几枝。愿君多采撷。"),
                 self.work("全唐诗", "全唐诗·王维《相思》", "红豆生南国，秋来发故枝。愿君多采撷。", 9)]
        text = classics_table.table(["made here"], classics_table.ordered(works))
        books = list(dict.fromkeys(classics_table.RANKS))
        self.assertIn(f"唐诗三百首·王维《相思》\t{books.index('唐诗三百首')}\t全唐诗\n", text)
        self.assertNotIn("全唐诗·王维", text)


class Fetching(unittest.TestCase):
    TARBALL = b"the package"

    def setUp(self):
        self.cache = tempfile.TemporaryDirectory()
        self.path = os.path.join(self.cache.name, "chinese-poetry-2.0.1.tgz")
        patch = mock.patch.object(classics_table, "PACKAGE_SHA512",
                                  npm_tarball.sha512_integrity(self.TARBALL))
        patch.start()
        self.addCleanup(patch.stop)
        self.addCleanup(self.cache.cleanup)

    def cache_holds(self, data):
        with open(self.path, "wb") as f:
            f.write(data)

    def test_cached_tarball_with_the_right_checksum_is_used_without_npm(self):
        self.cache_holds(self.TARBALL)
        with mock.patch("subprocess.run", side_effect=AssertionError("npm was run")):
            self.assertEqual(classics_table.fetch(self.cache.name), self.TARBALL)

    def test_other_cached_tarball_is_fetched_again(self):
        self.cache_holds(b"something else")
        with mock.patch("subprocess.run", side_effect=lambda *a, **k: self.cache_holds(
                self.TARBALL)) as run:
            self.assertEqual(classics_table.fetch(self.cache.name), self.TARBALL)
        self.assertEqual(run.call_args.args[0][:3], ["npm", "pack", "chinese-poetry@2.0.1"])

    def test_fetched_tarball_with_another_checksum_is_refused(self):
        with mock.patch("subprocess.run", side_effect=lambda *a, **k: self.cache_holds(b"bad")):
            with self.assertRaises(ValueError):
                classics_table.fetch(self.cache.name)


if __name__ == "__main__":
    unittest.main()
