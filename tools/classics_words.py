# SPDX-License-Identifier: MIT
"""Writes data/classics-words.tsv, the words of the word list of Debian's
rime-data-pinyin-simp (the one the sound check reads) that stand in a clause of the
classics (data/classics.tsv): with them the program tells a name that is a word of its line
(成词, 俊杰 in 俊杰在位) from two characters that only touch across two words (湖青 in
明湖青黛). Words of two to four characters, in code point order; the output depends only on
the two files, so running it again gives the same bytes.

    python3 tools/classics_words.py [--dictionary FILE] [--changelog FILE] [--classics FILE]
                                    [--output FILE]
"""

import gzip
import hashlib
import os
import sys

import embed_classics
import homophone_table
from table_io import checksum_line, data_file, run

VERSION = 1

LENGTHS = range(2, 5)


def words_in(dictionary_text, clauses):
    """The list's words of LENGTHS characters that stand in one of the clauses."""
    listed = {word for word, _, _ in homophone_table.entries(dictionary_text)
              if len(word) in LENGTHS}
    found = set()
    for clause in clauses:
        for start in range(len(clause) - 1):
            for length in LENGTHS:
                piece = clause[start:start + length]
                if len(piece) == length and piece in listed:
                    found.add(piece)
    return sorted(found)


def generate(dictionary_path, changelog_path, classics_path):
    with open(dictionary_path, "rb") as f:
        data = f.read()
    with open(changelog_path, "rb") as f:
        changelog = gzip.decompress(f.read()).decode("utf-8")
    with open(classics_path, "rb") as f:
        classics = f.read()
    _, works = embed_classics.parse(classics.decode("utf-8"))
    clauses = (clause for _, _, parts, _ in works for sentence in parts for clause in sentence)
    words = words_in(data.decode("utf-8"), clauses)
    header = [
        f"# Velquor words of the classics, tools/classics_words.py version {VERSION}",
        f"# package {homophone_table.PACKAGE} "
        f"{homophone_table.package_version(changelog)}",
        checksum_line(os.path.basename(dictionary_path), data),
        f"# source classics.tsv sha256 {hashlib.sha256(classics).hexdigest()}",
        f"# words of {LENGTHS.start} to {LENGTHS.stop - 1} characters of the list that stand "
        f"in a clause of the classics: {len(words)}",
        "# Derived from rime-pinyin-simp (Apache-2.0), modified: see RIME-LICENSE.txt",
    ]
    return "\n".join(header + words) + "\n"


def main(argv):
    return run(argv, __doc__,
               lambda args: generate(args.dictionary, args.changelog, args.classics),
               dictionary=homophone_table.DICTIONARY, changelog=homophone_table.CHANGELOG,
               classics=data_file("classics.tsv"), output=data_file("classics-words.tsv"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
