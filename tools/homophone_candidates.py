# SPDX-License-Identifier: MIT
"""Writes data/homophone-candidates.tsv: every word of rime's pinyin word list that a name
made from the starting lists can sound like, the set data/unwelcome-words.tsv is reviewed
from.

A name is heard whole, as its given name, and as surname plus first given character, each
without tones and with the reading the program gives each character (a surname's from
data/surname-readings.tsv, any other character's first reading in data/hanzi.tsv). So a
word is a candidate when its syllables are, in order:

    名    two characters of the starting lists (data/myini.ini), in either order or doubled;
    姓名  a single-character surname and one character of the lists, or a two-character
          surname and one character of the lists;
    全名  a single-character surname and two characters of the lists.

The surnames are the 438 of 百家姓 (chinese-poetry's mengxue/baijiaxing.json, converted to
simplified characters with OpenCC's t2s, as tools/classics_table.py does). Every word of
two or three characters of the whole word list is looked at, whatever its weight. One line
per reading: the syllables as the word list spells them, the words most frequent first,
and how a name can sound like them. The same inputs give the same bytes.

    python3 tools/homophone_candidates.py [--cache DIR] [--dictionary FILE]
        [--changelog FILE] [--table FILE] [--settings FILE] [--surnames FILE] [--output FILE]
"""

import gzip
import hashlib
import io
import json
import sys
import tarfile

import classics_table
import homophone_table
import pinyin
from embed_chardata import data_lines, readings_of, records
from table_io import NPM_CACHE, checksum_line, data_file, read_bytes, read_text, run

VERSION = 1

BAIJIAXING = "package/dist/mengxue/baijiaxing.json"


def starting_characters(settings):
    """The characters of every element list of myini.ini (code page 936), each once, in
    the order the lists give them."""
    chars = {}
    for line in settings.decode("cp936").splitlines():
        key, sep, value = line.partition("=")
        if sep and key.startswith("属"):
            chars.update(dict.fromkeys(value))
    return list(chars)


def spelling(syllables):
    return tuple(pinyin.word_list_spelling(s) for s in syllables)


def surname_readings(surnames, readings, fixed):
    """{surname: toneless syllables} as the program reads a surname: the surname table's
    reading, else each character's first reading."""
    heard = {}
    for surname in surnames:
        spoken = fixed.get(surname) or [readings.get(c, [None])[0] for c in surname]
        if None not in spoken:
            heard[surname] = spelling(spoken)
    return heard


def ways_heard(syllables, given, single, double):
    """How a name can sound like a word read as these syllables: 名, 姓名, 全名."""
    ways = []
    if len(syllables) == 2:
        if all(s in given for s in syllables):
            ways.append("名")
        if syllables[0] in single and syllables[1] in given:
            ways.append("姓名")
    else:
        if syllables[:2] in double and syllables[2] in given:
            ways.append("姓名")
        if syllables[0] in single and all(s in given for s in syllables[1:]):
            ways.append("全名")
    return ways


def candidates(dictionary, given, single, double):
    """{reading: ([word, ...] most frequent first, ways)} of the word list's words of two
    and three characters a name can sound like."""
    weights = {}
    for word, reading, weight in homophone_table.entries(dictionary):
        syllables = tuple(reading.split(" "))
        if len(syllables) != len(word):
            raise ValueError(f"{word}: one syllable per character is needed, got {reading!r}")
        if len(word) in homophone_table.WORD_LENGTHS and ways_heard(syllables, given, single,
                                                                   double):
            key = (reading, word)
            weights[key] = max(weight, weights.get(key, 0))
    grouped = {}
    for (reading, word), weight in weights.items():
        grouped.setdefault(reading, []).append((-weight, word))
    return {
        reading: ([word for _, word in sorted(words)],
                  ways_heard(tuple(reading.split(" ")), given, single, double))
        for reading, words in grouped.items()
    }


def baijiaxing(tarball):
    """The surnames of 百家姓 in simplified characters, in the text's order, each once."""
    with tarfile.open(fileobj=io.BytesIO(tarball), mode="r:gz") as archive:
        text = json.loads(archive.extractfile(BAIJIAXING).read())
    traditional = [entry["surname"] for entry in text["origin"]]
    return list(dict.fromkeys(classics_table.opencc_t2s(traditional)))


def generate(dictionary_path, changelog_path, table_text, settings, surname_text, tarball):
    dictionary = read_bytes(dictionary_path)
    changelog = gzip.decompress(read_bytes(changelog_path)).decode("utf-8")
    readings = readings_of(records(table_text))
    chars = starting_characters(settings)
    given = {spelling(readings[c][:1])[0] for c in chars}
    fixed = {surname: spoken.split(" ") for surname, spoken in data_lines(surname_text)}
    surnames = surname_readings(baijiaxing(tarball), readings, fixed)
    single = {s[0] for s in surnames.values() if len(s) == 1}
    double = {s for s in surnames.values() if len(s) == 2}
    grouped = candidates(dictionary.decode("utf-8"), given, single, double)
    words = sum(len(w) for w, _ in grouped.values())
    header = [
        f"# Velquor homophone candidates, tools/homophone_candidates.py version {VERSION}",
        f"# package {homophone_table.PACKAGE} {homophone_table.package_version(changelog)}",
        checksum_line("pinyin_simp.dict.yaml", dictionary),
        f"# source npm package {classics_table.PACKAGE} {classics_table.PACKAGE_VERSION} "
        f"sha256 {hashlib.sha256(tarball).hexdigest()}: {BAIJIAXING}",
        f"# 百家姓 converted to simplified characters by OpenCC {classics_table.opencc_version()}"
        " (opencc -c t2s)",
        checksum_line("myini.ini", settings),
        f"# {len(chars)} characters of the starting lists read as {len(given)} syllables; "
        f"{len(surnames)} surnames of 百家姓 read as {len(single)} single syllables and "
        f"{len(double)} pairs",
        f"# {words} words of 2 or 3 characters, every weight, in {len(grouped)} readings; "
        "heard as 名 given name, 姓名 surname and first given character, 全名 whole name",
        "# Derived from rime-pinyin-simp (Apache-2.0), modified: see RIME-LICENSE.txt",
        "reading\twords\theard",
    ]
    rows = [f"{reading}\t{' '.join(grouped[reading][0])}\t{' '.join(grouped[reading][1])}"
            for reading in sorted(grouped)]
    return "\n".join(header + rows) + "\n"


def main(argv):
    return run(argv, __doc__,
               lambda args: generate(args.dictionary, args.changelog, read_text(args.table),
                                     read_bytes(args.settings), read_text(args.surnames),
                                     classics_table.fetch(args.cache)),
               cache=NPM_CACHE, dictionary=homophone_table.DICTIONARY,
               changelog=homophone_table.CHANGELOG, table=data_file("hanzi.tsv"),
               settings=data_file("myini.ini"), surnames=data_file("surname-readings.tsv"),
               output=data_file("homophone-candidates.tsv"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
