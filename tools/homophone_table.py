# SPDX-License-Identifier: MIT
"""Writes data/homophone-words.tsv, common words by their toneless reading, from the
word list of Debian's rime-data-pinyin-simp.

A name is looked up whole, as its given name, and as surname plus first given
character, so only words of two and three characters are kept, and of those only the
ones frequent enough that a listener would hear them (weight at or above MIN_WEIGHT).
One line per reading: the syllables as the word list spells them (no tones, ü as v),
then the words, most frequent first. The output depends only on the input files, so
running it again gives the same bytes.

    python3 tools/homophone_table.py [--dictionary FILE] [--changelog FILE] [--output FILE]
"""

import gzip
import os
import sys

from table_io import checksum_line, data_file, read_bytes, run

VERSION = 1

WORD_LENGTHS = (2, 3)

# The list's weights are counts from a text corpus; 1000 keeps the top tenth or so of the
# two- and three-character words, the ones every listener knows.
MIN_WEIGHT = 1000

PACKAGE = "rime-data-pinyin-simp"
DICTIONARY = "/usr/share/rime-data/pinyin_simp.dict.yaml"
CHANGELOG = f"/usr/share/doc/{PACKAGE}/changelog.Debian.gz"


def entries(text):
    """(word, syllables, weight) for each line of the list's body, after the "..." that
    ends its YAML header."""
    lines = iter(text.splitlines())
    for line in lines:
        if line == "...":
            break
    for line in lines:
        if not line or line.startswith("#"):
            continue
        fields = line.split("\t")
        if len(fields) != 3:
            raise ValueError(f"not word, reading and weight: {line!r}")
        word, reading, weight = fields
        yield word, reading, int(weight)


def kept(word, reading, weight):
    syllables = reading.split(" ")
    if len(syllables) != len(word):
        raise ValueError(f"{word}: one syllable per character is needed, got {reading!r}")
    return len(word) in WORD_LENGTHS and weight >= MIN_WEIGHT


def table(text):
    """{reading: [word, ...]}, most frequent first, ties in code point order; a word read
    two ways appears under each."""
    weights = {}
    for word, reading, weight in entries(text):
        if kept(word, reading, weight):
            key = (reading, word)
            weights[key] = max(weight, weights.get(key, 0))
    grouped = {}
    for (reading, word), weight in weights.items():
        grouped.setdefault(reading, []).append((-weight, word))
    return {reading: [word for _, word in sorted(words)] for reading, words in grouped.items()}


def package_version(changelog):
    """The version in the first line of a Debian changelog: "name (version) dist; ..."."""
    first = changelog.splitlines()[0]
    return first[first.index("(") + 1:first.index(")")]


def generate(dictionary_path, changelog_path):
    """The table's text. Headers name the sources by file name only, so the bytes do not
    depend on where the files lie."""
    data = read_bytes(dictionary_path)
    changelog = gzip.decompress(read_bytes(changelog_path)).decode("utf-8")
    header = [
        f"# Velquor homophone words, tools/homophone_table.py version {VERSION}",
        f"# package {PACKAGE} {package_version(changelog)}",
        checksum_line(os.path.basename(dictionary_path), data),
        f"# words of {' or '.join(map(str, WORD_LENGTHS))} characters, weight {MIN_WEIGHT} "
        "or more, grouped by reading",
        "# Derived from rime-pinyin-simp (Apache-2.0), modified: see RIME-LICENSE.txt",
        "reading\twords",
    ]
    grouped = table(data.decode("utf-8"))
    rows = [f"{reading}\t{' '.join(grouped[reading])}" for reading in sorted(grouped)]
    return "\n".join(header + rows) + "\n"


def main(argv):
    return run(argv, __doc__, lambda args: generate(args.dictionary, args.changelog),
               dictionary=DICTIONARY, changelog=CHANGELOG,
               output=data_file("homophone-words.tsv"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
