# SPDX-License-Identifier: MIT
"""Writes data/hanzi.tsv, the character table, from the Unihan database.

One row for every character of GB2312 (kGB0) and of the 2013 standard table (kTGH), and for
those data/added-readings.tsv names (卨): readings, simplified and Kangxi stroke counts,
radical and levels. The output depends only on the input files, so running it again gives
the same bytes.

Each Kangxi count is checked against where the Kangxi dictionary prints the form it was
counted from: the dictionary groups its entries by radical and then by residual strokes,
so the entries printed just before and after a character tell its residual strokes as
the dictionary's own glyph has them. A form the dictionary has no entry for is printed
under a glyph variant (研 as 硏), and naming books count that printed form. A count that
disagrees with its place or with its printed form stops the run until
data/kangxi-overrides.tsv settles it.

    python3 tools/hanzi_table.py [--unihan DIR] [--radicals FILE]
                                 [--overrides FILE] [--name-readings FILE]
                                 [--added-readings FILE] [--output FILE]
"""

import bisect
import bz2
import os
import sys

import pinyin
from table_io import checksum_line, data_file, read_bytes, run

VERSION = 4

UNIHAN_FILES = (
    "Unihan_DictionaryIndices.txt",
    "Unihan_IRGSources.txt",
    "Unihan_OtherMappings.txt",
    "Unihan_RadicalStrokeCounts.txt",
    "Unihan_Readings.txt",
    "Unihan_Variants.txt",
)

FIELDS = {
    "kGB0", "kTGH", "kTGHZ2013", "kXHC1983", "kMandarin", "kHanyuPinyin",
    "kTotalStrokes", "kRSUnicode", "kRSKangXi", "kTraditionalVariant", "kKangXi",
    "kZVariant", "kSemanticVariant",
}

# Entries printed on each side of a character that must share one radical and one residual
# count before their place is taken as the dictionary's count for it.
PLACEMENT_NEIGHBOURS = 2

# Last radical number of each stroke count among the 214 Kangxi radicals, which are
# numbered in stroke order: radicals 1-6 have 1 stroke, 7-29 have 2, and so on.
RADICAL_STROKE_BOUNDS = (
    (6, 1), (29, 2), (60, 3), (94, 4), (117, 5), (146, 6), (166, 7), (175, 8), (186, 9),
    (194, 10), (200, 11), (204, 12), (208, 13), (210, 14), (211, 15), (213, 16), (214, 17),
)

HEADER = (
    "code", "char", "readings", "reading_source", "strokes", "kangxi", "kangxi_basis",
    "radical", "radical_char", "gb_level", "tgh_number", "tgh_level", "kangxi_radical",
)


def radical_strokes(number):
    """Strokes of Kangxi radical `number` (1-214) in its full form."""
    for last, strokes in RADICAL_STROKE_BOUNDS:
        if number <= last:
            return strokes
    raise ValueError(f"no Kangxi radical {number}")


def code_to_char(code):
    return chr(int(code[2:], 16))


def open_source(directory, name):
    """The file or, as Debian ships it, its .bz2; returns (path, text)."""
    plain = os.path.join(directory, name)
    if os.path.exists(plain):
        return plain, read_bytes(plain)
    packed = plain + ".bz2"
    return packed, read_bytes(packed)


def parse_unihan(text):
    """{char: {field: value}} for the fields this table uses."""
    table = {}
    for line in text.splitlines():
        if not line or line.startswith("#"):
            continue
        code, field, value = line.split("\t", 2)
        if field in FIELDS:
            table.setdefault(code_to_char(code), {})[field] = value
    return table


def parse_radicals(text):
    """{radical number as in kRSUnicode ("85", "167'"): unified ideograph}."""
    radicals = {}
    for line in text.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        number, _, ideograph = (part.strip() for part in line.split(";"))
        radicals[number] = chr(int(ideograph, 16))
    return radicals


def parse_overrides(text):
    """{char: (Kangxi strokes, form counted)} from the reviewed override table."""
    overrides = {}
    for line in text.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        char, strokes, form = line.split("\t")[:3]
        if char in overrides:
            raise ValueError(f"{char} is overridden twice")
        if len(form) != 1:
            raise ValueError(f"{char}: the form counted must be one character, not {form!r}")
        overrides[char] = (int(strokes), form)
    return overrides


def dictionary_readings(value):
    """Readings of a "location:reading[,reading] ..." field, in order, once each."""
    readings = []
    for item in value.split(" "):
        for reading in item.split(":", 1)[1].split(","):
            if reading not in readings:
                readings.append(reading)
    return readings


def order_readings(readings, usual):
    """The usual reading first, when it is one of them and has a tone; neutral-tone
    readings last; otherwise the source's order."""
    toned = [r for r in readings if pinyin.tone(r)]
    neutral = [r for r in readings if not pinyin.tone(r)]
    if usual in toned:
        toned.remove(usual)
        toned.insert(0, usual)
    return toned + neutral


def reading_rows(text):
    """(char, reading, reason) of a reviewed table of readings, columns char, reading and
    reason."""
    for line in text.splitlines():
        if line.strip() and not line.startswith("#") and not line.startswith("char\t"):
            yield line.split("\t")


def parse_name_readings(text):
    """{char: reading} from the reviewed table of the readings names take."""
    chosen = {}
    for char, reading, reason in reading_rows(text):
        if char in chosen or not reason:
            raise ValueError(f"{char}: one reading and a reason each")
        chosen[char] = reading
    return chosen


def parse_added_readings(text):
    """{char: [reading, ...]} from the reviewed table of readings the sources' entry lacks."""
    added = {}
    for char, reading, reason in reading_rows(text):
        if not reason or reading in added.get(char, []):
            raise ValueError(f"{char} {reading}: once, with a reason")
        added.setdefault(char, []).append(reading)
    return added


def source_readings(fields):
    """(readings, field they came from). The 2013 table's readings where it has the
    character; else the modern dictionary's, kMandarin's or kHanyuPinyin's."""
    for field in ("kTGHZ2013", "kXHC1983"):
        if field in fields:
            # A "*" marks a dictionary entry that is not its own headword.
            return [r.rstrip("*") for r in dictionary_readings(fields[field])], field
    if "kMandarin" in fields:
        return fields["kMandarin"].split(" "), "kMandarin"
    if "kHanyuPinyin" in fields:
        return dictionary_readings(fields["kHanyuPinyin"]), "kHanyuPinyin"
    return [], "-"


def readings_of(fields, name_reading=None, added=()):
    """(readings, field they came from), as source_readings gives them, then the added
    readings it lacks, each of which one of Unihan's reading fields must give. The reading a
    name takes, where the reviewed table gives one, comes first."""
    readings, source = source_readings(fields)
    if name_reading and name_reading not in readings:
        raise ValueError(f"{name_reading} is not a reading of {readings}")
    known = {r.rstrip("*") for field in ("kTGHZ2013", "kXHC1983", "kHanyuPinyin")
             if field in fields for r in dictionary_readings(fields[field])}
    known.update(fields.get("kMandarin", "").split(" "))
    for reading in added:
        if reading not in known:
            raise ValueError(f"{reading} is given by none of Unihan's readings {sorted(known)}")
        if reading not in readings:
            readings = readings + [reading]
            source = source.split("+")[0] + "+added"
    usual = name_reading or fields.get("kMandarin", "").split(" ")[0]
    return order_readings(readings, usual), source


def radical_and_residual(fields):
    """(radical number without the simplified-form apostrophe, residual strokes)."""
    value = (fields.get("kRSKangXi") or fields["kRSUnicode"]).split(" ")[0]
    radical, residual = value.split(".")
    return int(radical.rstrip("'")), int(residual)


def traditional_form(char, fields):
    variants = [code_to_char(v) for v in fields.get("kTraditionalVariant", "").split()]
    others = [v for v in variants if v != char]
    return others[0] if others else char


def has_entry(fields):
    """Whether the dictionary prints the character as an entry of its own: kKangXi's last
    digit is 0 for one, 1 for a character only placed where it would stand."""
    return fields.get("kKangXi", "").endswith("0") and "kRSKangXi" in fields


class PlacementError(ValueError):
    """Kangxi counts that disagree with where the dictionary prints the form, or with the
    form it prints instead."""


class Placement:
    """Where the Kangxi dictionary prints each character: kKangXi's page.position, whose
    last digit is 0 for a character with an entry of its own (others are placed where
    they would stand, and say nothing about the dictionary's glyph)."""

    def __init__(self, unihan):
        self.entries = sorted(
            (fields["kKangXi"], char) for char, fields in unihan.items() if has_entry(fields))
        self.places = [place for place, _ in self.entries]
        self.unihan = unihan

    def residual(self, char):
        """The residual strokes the dictionary's neighbours of `char` agree on, when they
        share its radical; None when it has no entry or the neighbours differ."""
        if not has_entry(self.unihan.get(char, {})):
            return None
        place = self.unihan[char]["kKangXi"]
        first = bisect.bisect_left(self.places, place)
        after = bisect.bisect_right(self.places, place)
        before = self.entries[max(0, first - PLACEMENT_NEIGHBOURS):first]
        behind = self.entries[after:after + PLACEMENT_NEIGHBOURS]
        if len(before) + len(behind) < 2 * PLACEMENT_NEIGHBOURS:
            return None
        counts = {radical_and_residual(self.unihan[c]) for _, c in before + behind}
        radical, _ = radical_and_residual(self.unihan[char])
        if len(counts) != 1 or next(iter(counts))[0] != radical:
            return None
        return next(iter(counts))[1]


def glyph_variants(fields):
    """The same character in other glyphs: kZVariant, and the semantic variants Unihan
    takes from the Hong Kong glyph standard (為 爲), not those of other meanings."""
    variants = [v.split("<")[0] for v in fields.get("kZVariant", "").split()]
    variants += [v.split("<")[0] for v in fields.get("kSemanticVariant", "").split()
                 if "kHKGlyph" in v]
    return [code_to_char(v) for v in dict.fromkeys(variants)]


def printed_counts(form, unihan, placement):
    """[(variant, Kangxi strokes)] for each glyph variant the dictionary prints in place of
    `form`, when it has no entry of its own; the variant's place gives its residual where
    the place tells one."""
    if "kKangXi" not in unihan[form] or has_entry(unihan[form]):
        return []
    counts = []
    for variant in glyph_variants(unihan[form]):
        if variant in unihan and has_entry(unihan[variant]):
            radical, residual = radical_and_residual(unihan[variant])
            placed = placement.residual(variant)
            counts.append((variant, radical_strokes(radical)
                           + (residual if placed is None else placed)))
    return counts


def counted_form(char, unihan):
    """The form the rule counts: the traditional form when Unihan has its radical."""
    form = traditional_form(char, unihan[char])
    if form in unihan and ("kRSKangXi" in unihan[form] or "kRSUnicode" in unihan[form]):
        return form
    return char


def kangxi_strokes(char, unihan, overrides, placement):
    """(Kangxi strokes, what they were counted from: the form used, or "override", the
    Kangxi radical of the form counted), and what the dictionary gives instead when it
    disagrees: its placement's count or the count of the form it prints (else None)."""
    if char in overrides:
        strokes, form = overrides[char]
        fields = unihan.get(form, unihan[char])
        return strokes, "override", radical_and_residual(fields)[0], None
    form = counted_form(char, unihan)
    radical, residual = radical_and_residual(unihan[form])
    strokes = radical_strokes(radical) + residual
    placed = placement.residual(form)
    if placed not in (None, residual):
        return strokes, form, radical, f"placed as {radical_strokes(radical) + placed}"
    printed = printed_counts(form, unihan, placement)
    if printed and strokes not in (count for _, count in printed):
        described = ", ".join(f"{variant} {count}" for variant, count in printed)
        return strokes, form, radical, f"printed as {described}"
    return strokes, form, radical, None


def gb_level(fields):
    """GB2312 level: rows 16-55 are level 1, rows 56-87 level 2; 0 outside."""
    if "kGB0" not in fields:
        return 0
    row = int(fields["kGB0"][:2])
    return 1 if 16 <= row <= 55 else 2 if 56 <= row <= 87 else 0


def tgh_number(fields):
    return int(fields["kTGH"].split(":")[1]) if "kTGH" in fields else 0


def tgh_level(number):
    """The 2013 table's level: 1-3500 level 1, 3501-6500 level 2, 6501-8105 level 3."""
    if number == 0:
        return 0
    return 1 if number <= 3500 else 2 if number <= 6500 else 3


def build_rows(unihan, radicals, overrides, name_readings=None, added=None):
    """The rows of the characters of GB2312 and of the 2013 table, and of those the added
    readings name (卨 of 万俟卨)."""
    name_readings = name_readings or {}
    added = added or {}
    rows = []
    unsettled = []
    placement = Placement(unihan)
    missing = [char for char in added if char not in unihan]
    if missing:
        raise ValueError(f"added readings of characters Unihan lacks: {missing}")
    members = [c for c, f in unihan.items() if "kGB0" in f or "kTGH" in f or c in added]
    for char in sorted(members):
        fields = unihan[char]
        readings, source = readings_of(fields, name_readings.get(char), added.get(char, ()))
        kangxi, basis, kangxi_radical, instead = kangxi_strokes(char, unihan, overrides,
                                                                placement)
        if instead is not None:
            unsettled.append(f"{char} ({basis}) {kangxi}, {instead}")
        radical = fields["kRSUnicode"].split(" ")[0].split(".")[0]
        number = tgh_number(fields)
        rows.append((
            f"U+{ord(char):04X}", char, " ".join(readings), source,
            fields["kTotalStrokes"].split(" ")[0], str(kangxi), basis,
            radical, radicals.get(radical, "-"), str(gb_level(fields)),
            str(number), str(tgh_level(number)), str(kangxi_radical),
        ))
    if unsettled:
        raise PlacementError("Kangxi counts that disagree with the dictionary's placement or "
                             "printed form; "
                             "settle them in kangxi-overrides.tsv: " + "; ".join(unsettled))
    return rows


def generate(unihan_dir, radicals_path, overrides_path, name_readings_path, added_path):
    """The table's text. Headers name the sources by file name only, so the bytes do not
    depend on where the files lie."""
    header = [f"# Velquor character table, tools/hanzi_table.py version {VERSION}"]
    unihan = {}
    for name in UNIHAN_FILES:
        path, data = open_source(unihan_dir, name)
        header.append(checksum_line(os.path.basename(path), data))
        if path.endswith(".bz2"):
            data = bz2.decompress(data)
        for char, fields in parse_unihan(data.decode("utf-8")).items():
            unihan.setdefault(char, {}).update(fields)
    radical_data = read_bytes(radicals_path)
    header.append(checksum_line(os.path.basename(radicals_path), radical_data))
    override_data = read_bytes(overrides_path)
    header.append(checksum_line(os.path.basename(overrides_path), override_data))
    name_reading_data = read_bytes(name_readings_path)
    header.append(checksum_line(os.path.basename(name_readings_path), name_reading_data))
    added_data = read_bytes(added_path)
    header.append(checksum_line(os.path.basename(added_path), added_data))
    header.append("# Derived from the Unicode Han Database (Unihan), modified: see "
                  "UNICODE-LICENSE.txt")
    rows = build_rows(unihan, parse_radicals(radical_data.decode("utf-8")),
                      parse_overrides(override_data.decode("utf-8")),
                      parse_name_readings(name_reading_data.decode("utf-8")),
                      parse_added_readings(added_data.decode("utf-8")))
    lines = header + ["\t".join(HEADER)] + ["\t".join(row) for row in rows]
    return "\n".join(lines) + "\n"


def main(argv):
    return run(argv, __doc__,
               lambda args: generate(args.unihan, args.radicals, args.overrides,
                                     args.name_readings, args.added_readings),
               unihan="/usr/share/unicode", radicals="/usr/share/unicode/CJKRadicals.txt",
               overrides=data_file("kangxi-overrides.tsv"),
               name_readings=data_file("name-readings.tsv"),
               added_readings=data_file("added-readings.tsv"), output=data_file("hanzi.tsv"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
