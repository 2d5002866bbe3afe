# SPDX-License-Identifier: MIT
"""The character table's rules, on a small excerpt of Unihan."""

import bz2
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", "..", ".."))
FIXTURES = os.path.join(HERE, "..", "fixtures", "unihan")
sys.path.insert(0, os.path.join(ROOT, "tools"))

import hanzi_table  # noqa: E402

OVERRIDES = ("# comment\n四\t4\t四\tnumeral by value\n范\t11\t范\tsurname\n"
             "节\t15\t節\tas printed\n")
NAME_READINGS = "# comment\nchar\treading\treason\n乐\tyuè\tfor the test: the name's reading\n"
ADDED_READINGS = "# comment\nchar\treading\treason\n陳\tchén\tfor the test: a character added\n"


class GeneratedTable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.mkdtemp()
        cls.overrides = os.path.join(cls.dir, "kangxi-overrides.tsv")
        with open(cls.overrides, "w", encoding="utf-8") as f:
            f.write(OVERRIDES)
        cls.name_readings = os.path.join(cls.dir, "name-readings.tsv")
        with open(cls.name_readings, "w", encoding="utf-8") as f:
            f.write(NAME_READINGS)
        cls.added_readings = os.path.join(cls.dir, "added-readings.tsv")
        with open(cls.added_readings, "w", encoding="utf-8") as f:
            f.write(ADDED_READINGS)
        cls.text = cls.generate(FIXTURES)
        lines = [l for l in cls.text.splitlines() if not l.startswith("#")]
        columns = lines[0].split("\t")
        cls.rows = {}
        for line in lines[1:]:
            row = dict(zip(columns, line.split("\t")))
            cls.rows[row["char"]] = row

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.dir)

    @classmethod
    def generate(cls, unihan_dir, overrides=None):
        return hanzi_table.generate(unihan_dir, os.path.join(FIXTURES, "CJKRadicals.txt"),
                                    overrides or cls.overrides, cls.name_readings,
                                    cls.added_readings)

    def test_rows_are_gb2312_and_2013_table_characters_in_code_point_order(self):
        # 陳 and 樂 are in the excerpt only as traditional forms, in neither set; the added
        # readings bring in 陳.
        self.assertEqual("".join(self.rows), "㑇乐四地子廾後曾涵王节范鑫陈陳")

    def test_readings(self):
        cases = [
            ("子", "zǐ", "kTGHZ2013"),  # kMandarin's toneless zi is not the 2013 reading
            ("曾", "céng zēng", "kTGHZ2013"),
            ("乐", "yuè lè", "kTGHZ2013"),  # the reading the name table gives, first
            ("地", "dì de", "kTGHZ2013"),  # the neutral tone goes last
            ("後", "hòu", "kXHC1983"),  # not in the 2013 table
            ("陳", "chén zhèn", "kXHC1983"),  # an added character, its reading there already
            ("廾", "gǒng", "kMandarin"),  # nor in the modern dictionary
        ]
        for char, readings, source in cases:
            with self.subTest(char=char):
                self.assertEqual(self.rows[char]["readings"], readings)
                self.assertEqual(self.rows[char]["reading_source"], source)

    def test_a_name_reading_that_is_not_one_of_the_readings_is_refused(self):
        self.assertEqual(hanzi_table.parse_name_readings(NAME_READINGS), {"乐": "yuè"})
        for text in ("乐\tyuè\t\n", "乐\tyuè\tx\n乐\tlè\ty\n"):
            with self.assertRaises(ValueError):
                hanzi_table.parse_name_readings(text)
        with self.assertRaises(ValueError):
            hanzi_table.readings_of({"kTGHZ2013": "1:lè,yuè"}, "lào")

    def test_strokes(self):
        cases = [
            # char, simplified, Kangxi, counted from
            ("涵", "11", "12", "涵"),  # 氵 counts as 水, 4
            ("陈", "7", "16", "陳"),  # traditional form, 阝 as 阜, 8
            ("乐", "5", "15", "樂"),  # the variant list holds 乐 itself first
            ("王", "4", "4", "王"),  # Unihan's residual -1 under 玉
            ("鑫", "24", "24", "鑫"),
            ("范", "8", "11", "override"),  # kTotalStrokes "8 9": the first
            ("四", "5", "4", "override"),
            ("节", "5", "15", "override"),  # 節 is printed among 竹 + 9, not its 7
        ]
        for char, strokes, kangxi, basis in cases:
            with self.subTest(char=char):
                row = self.rows[char]
                self.assertEqual((row["strokes"], row["kangxi"], row["kangxi_basis"]),
                                 (strokes, kangxi, basis))

    def test_kangxi_radical_is_the_counted_forms(self):
        cases = [
            ("乐", "75"),  # 樂 under 木, while 乐 sits under 丿
            ("节", "118"),  # the override's form 節 under 竹, not 艹
            ("范", "140"),  # the override keeps 范 itself
            ("陈", "170"),
            ("王", "96"),
        ]
        for char, radical in cases:
            with self.subTest(char=char):
                self.assertEqual(self.rows[char]["kangxi_radical"], radical)

    def test_radical_and_levels(self):
        cases = [
            # char, radical, radical char, GB2312 level, 2013 number, 2013 level
            ("子", "39", "子", "1", "64", "1"),
            ("鑫", "167", "金", "2", "6490", "2"),  # GB row 86, number 6490
            ("陈", "170", "阜", "1", "914", "1"),
            ("㑇", "9", "人", "0", "6602", "3"),
            ("後", "60", "彳", "2", "0", "0"),  # GB row 65
        ]
        for char, radical, radical_char, gb, number, level in cases:
            with self.subTest(char=char):
                row = self.rows[char]
                self.assertEqual(
                    (row["radical"], row["radical_char"], row["gb_level"],
                     row["tgh_number"], row["tgh_level"]),
                    (radical, radical_char, gb, number, level))

    def test_header_records_each_source_by_name_and_checksum(self):
        sources = [l.split()[2] for l in self.text.splitlines() if l.startswith("# source ")]
        self.assertEqual(sources, list(hanzi_table.UNIHAN_FILES)
                         + ["CJKRadicals.txt", "kangxi-overrides.tsv", "name-readings.tsv",
                            "added-readings.tsv"])

    def test_compressed_sources_read_alike_and_are_named_as_found(self):
        packed = os.path.join(self.dir, "packed")
        os.mkdir(packed)
        for name in hanzi_table.UNIHAN_FILES:
            with open(os.path.join(FIXTURES, name), "rb") as f:
                data = f.read()
            with open(os.path.join(packed, name + ".bz2"), "wb") as f:
                f.write(bz2.compress(data))
        text = self.generate(packed)
        body = [l for l in text.splitlines() if not l.startswith("# source ")]
        self.assertEqual(body, [l for l in self.text.splitlines()
                                if not l.startswith("# source ")])
        self.assertIn("# source Unihan_Readings.txt.bz2 sha256 ", text)

    def test_a_count_the_dictionary_prints_elsewhere_stops_the_run_until_settled(self):
        unsettled = os.path.join(self.dir, "unsettled.tsv")
        with open(unsettled, "w", encoding="utf-8") as f:
            f.write(OVERRIDES.replace("节\t15\t節\tas printed\n", ""))
        with self.assertRaisesRegex(hanzi_table.PlacementError, "节 \\(節\\) 13, placed as 15"):
            self.generate(FIXTURES, unsettled)

    def test_generating_twice_gives_the_same_text(self):
        self.assertEqual(self.generate(FIXTURES), self.text)


def dictionary(*entries):
    """Unihan fields for (char, kKangXi, kRSKangXi) entries."""
    return {char: {"kKangXi": place, "kRSKangXi": rs} for char, place, rs in entries}


class Placement(unittest.TestCase):
    NEIGHBOURS = [("a", "0100.010", "118.9"), ("b", "0100.020", "118.9"),
                  ("d", "0100.040", "118.9"), ("e", "0100.050", "118.9")]

    def residual(self, char, *entries):
        unihan = dictionary(*entries)
        return hanzi_table.Placement(unihan).residual(char)

    def test_residual_from_the_entries_around(self):
        cases = [
            ("neighbours agree", ("c", "0100.030", "118.7"), self.NEIGHBOURS, 9),
            ("agree with it", ("c", "0100.030", "118.9"), self.NEIGHBOURS, 9),
            ("no entry of its own", ("c", "0100.031", "118.7"), self.NEIGHBOURS, None),
            ("no place at all", ("c", "", "118.7"), self.NEIGHBOURS, None),
            ("neighbours differ", ("c", "0100.030", "118.7"),
             self.NEIGHBOURS[:3] + [("e", "0100.050", "118.10")], None),
            ("another radical", ("c", "0100.030", "119.7"), self.NEIGHBOURS, None),
            ("at the end", ("c", "0100.060", "118.7"), self.NEIGHBOURS, None),
        ]
        for name, char, neighbours, residual in cases:
            with self.subTest(name):
                self.assertEqual(self.residual("c", char, *neighbours), residual)

    def test_entries_sharing_its_place_are_not_neighbours(self):
        twin = ("t", "0100.030", "118.7")
        self.assertEqual(self.residual("c", ("c", "0100.030", "118.7"), twin,
                                       *self.NEIGHBOURS), 9)


class PrintedForm(unittest.TestCase):
    def test_a_form_without_an_entry_counts_as_its_printed_glyph_variant(self):
        yan = {"kKangXi": "0828.241", "kRSKangXi": "112.6", "kZVariant": "U+784F"}
        printed_yan = {"kKangXi": "0830.080", "kRSKangXi": "112.6"}
        wei = {"kKangXi": "0669.101", "kRSKangXi": "86.5",
               "kSemanticVariant": "U+7232<kHKGlyph U+4F2A<kMatthews"}
        cases = [
            ("z-variant printed", "研", {"研": yan, "硏": printed_yan}, [("硏", 11)]),
            ("Hong Kong glyph variant printed; the other meaning's variant is not",
             "為", {"為": wei, "爲": {"kKangXi": "0689.130", "kRSKangXi": "87.8"},
                    "伪": {"kKangXi": "0100.010", "kRSKangXi": "9.4"}}, [("爲", 12)]),
            ("an entry of its own", "研", {"研": dict(yan, kKangXi="0828.240"),
                                          "硏": printed_yan}, []),
            ("the variant is not printed either", "研",
             {"研": yan, "硏": dict(printed_yan, kKangXi="0830.081")}, []),
            ("no place in the dictionary", "研", {"研": {"kRSKangXi": "112.6",
                                                   "kZVariant": "U+784F"},
                                            "硏": printed_yan}, []),
        ]
        for name, form, unihan, printed in cases:
            with self.subTest(name):
                placement = hanzi_table.Placement(unihan)
                self.assertEqual(hanzi_table.printed_counts(form, unihan, placement), printed)

    def test_a_count_unlike_the_printed_forms_stops_the_run_until_settled(self):
        unihan = {
            "郎": {"kGB0": "3249", "kRSUnicode": "163.6", "kTotalStrokes": "8",
                  "kKangXi": "1271.121", "kRSKangXi": "163.6", "kZVariant": "U+90DE"},
            "郞": {"kRSUnicode": "163.7", "kTotalStrokes": "9", "kKangXi": "1272.020",
                  "kRSKangXi": "163.7"},
        }
        with self.assertRaisesRegex(hanzi_table.PlacementError,
                                    "郎 \\(郎\\) 13, printed as 郞 14"):
            hanzi_table.build_rows(unihan, {}, {})
        rows = hanzi_table.build_rows(unihan, {}, {"郎": (14, "郞")})
        self.assertEqual([(r[1], r[5], r[6], r[12]) for r in rows],
                         [("郎", "14", "override", "163")])


class Rules(unittest.TestCase):
    def test_radical_strokes_at_each_boundary(self):
        cases = [(1, 1), (6, 1), (7, 2), (29, 2), (30, 3), (61, 4), (85, 4), (96, 5),
                 (117, 5), (118, 6), (140, 6), (162, 7), (163, 7), (170, 8), (211, 15),
                 (213, 16), (214, 17)]
        for number, strokes in cases:
            with self.subTest(radical=number):
                self.assertEqual(hanzi_table.radical_strokes(number), strokes)
        with self.assertRaises(ValueError):
            hanzi_table.radical_strokes(215)

    def test_added_readings_follow_the_entrys_and_must_be_unihans(self):
        fan = {"kTGHZ2013": "026.110:bō", "kXHC1983": "0298.050:fān 0300.050:fán",
               "kMandarin": "fān", "kHanyuPinyin": "53293.130:fán,fān,pí,bō"}
        # kMandarin's usual reading first.
        self.assertEqual(hanzi_table.readings_of(fan, added=["fān", "fán"]),
                         (["fān", "bō", "fán"], "kTGHZ2013+added"))
        self.assertEqual(hanzi_table.readings_of(fan, added=["bō"]), (["bō"], "kTGHZ2013"))
        with self.assertRaises(ValueError):
            hanzi_table.readings_of(fan, added=["fàn"])
        self.assertEqual(hanzi_table.parse_added_readings(
            "char\treading\treason\n蕃\tfān\t严世蕃\n蕃\tfán\t蕃衍\n"), {"蕃": ["fān", "fán"]})
        for text in ("蕃\tfān\t\n", "蕃\tfān\ta\n蕃\tfān\tb\n"):
            with self.subTest(text=text), self.assertRaises(ValueError):
                hanzi_table.parse_added_readings(text)

    def test_readings_fall_back_to_kHanyuPinyin_last(self):
        self.assertEqual(hanzi_table.readings_of({"kHanyuPinyin": "10001.010:yī,yì 10002.020:yí"}),
                         (["yī", "yì", "yí"], "kHanyuPinyin"))
        self.assertEqual(hanzi_table.readings_of({}), ([], "-"))

    def test_levels_at_their_boundaries(self):
        gb = [("1601", 1), ("5594", 1), ("5601", 2), ("8794", 2), ("0101", 0)]
        for code, level in gb:
            with self.subTest(kGB0=code):
                self.assertEqual(hanzi_table.gb_level({"kGB0": code}), level)
        tgh = [(0, 0), (1, 1), (3500, 1), (3501, 2), (6500, 2), (6501, 3), (8105, 3)]
        for number, level in tgh:
            with self.subTest(kTGH=number):
                self.assertEqual(hanzi_table.tgh_level(number), level)

    def test_an_override_given_twice_is_refused(self):
        with self.assertRaises(ValueError):
            hanzi_table.parse_overrides("范\t11\t范\ta\n范\t15\t範\tb\n")
        with self.assertRaises(ValueError):
            hanzi_table.parse_overrides("范\t11\tsurname\n")


if __name__ == "__main__":
    unittest.main()
