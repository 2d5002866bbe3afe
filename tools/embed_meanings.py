# SPDX-License-Identifier: MIT
"""Turns data/meanings.tsv, our own glosses of what characters mean, into a C++ source file
with a static table in code point order, so the program reads no file for them. Refuses a
table that is not well formed: one character and one gloss a line, each character once and
in code point order, every gloss non-empty, without blanks and at most LONGEST characters.

    python3 tools/embed_meanings.py --table FILE --output FILE
"""

import sys

from embed_chardata import data_lines, embed_one_table, literal, one_table_source

LONGEST = 20


def parse(text):
    """[(char, meaning)] in the file's order, checked."""
    lines = data_lines(text)
    if next(lines, None) != ["char", "meaning"]:
        raise ValueError("the first line after the comments must name the columns char, meaning")
    rows = []
    for fields in lines:
        if len(fields) != 2 or len(fields[0]) != 1:
            raise ValueError(f"not one character and one gloss: {fields}")
        character, meaning = fields
        if not meaning or len(meaning) > LONGEST or any(c.isspace() for c in meaning):
            raise ValueError(f"{character}: a gloss must be 1 to {LONGEST} characters, no blanks")
        if rows and ord(character) <= ord(rows[-1][0]):
            raise ValueError(f"{character}: out of code point order, or twice")
        rows.append((character, meaning))
    return rows


def source(rows):
    return one_table_source("tools/embed_meanings.py from data/meanings.tsv", "MeaningRecords.h",
                            "MeaningRecord", "meaningRecords",
                            [f"{{U'{character}', {literal(meaning)}}}" for character, meaning in rows])


def main(argv):
    return embed_one_table(argv, __doc__.splitlines()[0], lambda text: source(parse(text)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
