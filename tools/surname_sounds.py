# SPDX-License-Identifier: MIT
"""Writes data/surname-sounds.tsv: how the surname and the first given character sound
together, checked for every surname of 百家姓 (as tools/homophone_candidates.py reads them)
with every character of the starting lists (data/myini.ini). For each unwelcome word, phrase
or villain's name (tools/embed_homophones.py reads the same lists) heard so, how many of
those names it catches and one of them; the header gives the share of names that warn by
the words' list alone and with our phrases and villains, and so the share they add. The
program hears a name this way as well as whole and as its given name (chardata/Homophones).

    python3 tools/surname_sounds.py [--cache DIR] [--output FILE]
"""

import hashlib
import os
import sys

import classics_table
import embed_homophones
import homophone_candidates
from embed_chardata import data_lines, readings_of, records
from table_io import DATA, NPM_CACHE, checksum_line, data_file, read_bytes, read_text, run

VERSION = 1

LISTS = ("unwelcome-words.tsv", "unwelcome-phrases.tsv", "villain-names.tsv")


def heard(names, words):
    """{word: [name, ...]} for the (name, toneless syllables) pairs whose syllables are a
    word's reading."""
    by_reading = {}
    for key, word, _, _ in words:
        by_reading.setdefault(tuple(key.split(" ")), []).append(word)
    found = {}
    for name, syllables in names:
        for word in by_reading.get(syllables, ()):
            found.setdefault(word, []).append(name)
    return found


def names_of(surnames, chars, readings):
    """(surname + character, syllables) for every surname and every character, the
    character with its first reading."""
    result = []
    for surname, syllables in surnames.items():
        for char in chars:
            result.append((surname + char,
                           syllables + homophone_candidates.spelling(readings[char][:1])))
    return result


def generate(data_dir, tarball):
    readings = readings_of(records(read_text(os.path.join(data_dir, "hanzi.tsv"))))
    settings = read_bytes(os.path.join(data_dir, "myini.ini"))
    fixed = {surname: spoken.split(" ") for surname, spoken
             in data_lines(read_text(os.path.join(data_dir, "surname-readings.tsv")))}
    texts = [read_text(os.path.join(data_dir, name)) for name in LISTS]
    chars = homophone_candidates.starting_characters(settings)
    surnames = homophone_candidates.surname_readings(homophone_candidates.baijiaxing(tarball),
                                                     readings, fixed)
    names = names_of(surnames, chars, readings)
    old = heard(names, embed_homophones.unwelcome(texts[:1], readings))
    new = heard(names, embed_homophones.unwelcome(texts, readings))
    warned_old = {name for caught in old.values() for name in caught}
    warned_new = {name for caught in new.values() for name in caught}
    share = lambda count: f"{count} ({100 * count / len(names):.2f} %)"  # noqa: E731
    header = [
        f"# Velquor surname and first given character heard as a word, tools/surname_sounds.py "
        f"version {VERSION}",
        f"# source npm package {classics_table.PACKAGE} {classics_table.PACKAGE_VERSION} "
        f"sha256 {hashlib.sha256(tarball).hexdigest()}: {homophone_candidates.BAIJIAXING}",
        checksum_line("myini.ini", settings),
        f"# {len(surnames)} surnames of 百家姓 × {len(chars)} characters of the starting lists = "
        f"{len(names)} names of surname and one character",
        f"# warn by unwelcome-words.tsv alone: {share(len(warned_old))}; with our phrases and "
        f"villains: {share(len(warned_new))}; added: {share(len(warned_new - warned_old))}",
        "# Per word heard so: the names it catches, and the first of them.",
        "word\tnames\tfirst",
    ]
    rows = [f"{word}\t{len(caught)}\t{caught[0]}"
            for word, caught in sorted(new.items(), key=lambda item: (-len(item[1]), item[0]))]
    return "\n".join(header + rows) + "\n"


def main(argv):
    return run(argv, __doc__, lambda args: generate(DATA, classics_table.fetch(args.cache)),
               cache=NPM_CACHE, output=data_file("surname-sounds.tsv"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
