# SPDX-License-Identifier: MIT
"""Writes data/classics-words.tsv, the words of the word list of Debian's
rime-data-pinyin-simp (the one the sound check reads) that stand in a clause of the
classics (data/classics.tsv): with them the program tells a name that is a word of its line
(成词, 俊杰 in 俊杰在位) from two characters that only touch across two words (湖青 in
明湖青黛). With them the classical words of our own list (data/classical-words.tsv) that it
keeps, which the modern list lacks (子衿). Words of two to four characters, in code point
order; the output depends only on the three files, so running it again gives the same bytes.

    python3 tools/classics_words.py [--dictionary FILE] [--changelog FILE] [--classics FILE]
                                    [--classical FILE] [--output FILE]
"""

import gzip
import hashlib
import os
import sys

import embed_classics
import homophone_table
from table_io import checksum_line, data_file, run

VERSION = 2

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


def classical_words(text, works, listed):
    """The words data/classical-words.tsv keeps, each checked to stand in a clause of the
    work it names and to be no word of the list already."""
    clauses = {}
    for citation, _, parts, _ in works:
        clauses.setdefault(citation, []).extend(clause for sentence in parts for clause in sentence)
    kept = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line or line.startswith("#") or line.startswith("word\t"):
            continue
        fields = line.split("\t")
        if len(fields) != 4 or not fields[1] or not fields[3].startswith(("收", "不收：")):
            raise ValueError(f"classical words line {number}: word, kind, work and review "
                             "(收, or 不收： and why), separated by tabs")
        word, _, work, review = fields
        if review != "收":
            continue
        if len(word) not in LENGTHS:
            raise ValueError(f"classical word {word}: not of {LENGTHS.start} to "
                             f"{LENGTHS.stop - 1} characters")
        if not any(word in clause for clause in clauses.get(work, ())):
            raise ValueError(f"classical word {word}: not in a clause of {work}")
        if word in listed:
            raise ValueError(f"classical word {word}: the word list has it already")
        kept.append(word)
    return kept


def generate(dictionary_path, changelog_path, classics_path, classical_path):
    with open(dictionary_path, "rb") as f:
        data = f.read()
    with open(changelog_path, "rb") as f:
        changelog = gzip.decompress(f.read()).decode("utf-8")
    with open(classics_path, "rb") as f:
        classics = f.read()
    with open(classical_path, "rb") as f:
        classical = f.read()
    _, works = embed_classics.parse(classics.decode("utf-8"))
    clauses = (clause for _, _, parts, _ in works for sentence in parts for clause in sentence)
    listed = words_in(data.decode("utf-8"), clauses)
    ours = classical_words(classical.decode("utf-8"), works, set(listed))
    words = sorted(listed + ours)
    header = [
        f"# Velquor words of the classics, tools/classics_words.py version {VERSION}",
        f"# package {homophone_table.PACKAGE} "
        f"{homophone_table.package_version(changelog)}",
        checksum_line(os.path.basename(dictionary_path), data),
        f"# source classics.tsv sha256 {hashlib.sha256(classics).hexdigest()}",
        f"# source classical-words.tsv sha256 {hashlib.sha256(classical).hexdigest()}",
        f"# words of {LENGTHS.start} to {LENGTHS.stop - 1} characters of the list that stand "
        f"in a clause of the classics: {len(listed)}; classical words of our own: {len(ours)}",
        "# Derived from rime-pinyin-simp (Apache-2.0), modified: see RIME-LICENSE.txt",
    ]
    return "\n".join(header + words) + "\n"


def main(argv):
    return run(argv, __doc__,
               lambda args: generate(args.dictionary, args.changelog, args.classics,
                                     args.classical),
               dictionary=homophone_table.DICTIONARY, changelog=homophone_table.CHANGELOG,
               classics=data_file("classics.tsv"), classical=data_file("classical-words.tsv"),
               output=data_file("classics-words.tsv"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
