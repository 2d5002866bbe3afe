# SPDX-License-Identifier: MIT
"""Turns data/gender-lean.tsv, how each character reads in a given name, into a C++ source
file with a static table in code point order. Refuses a table that is not well formed: one
character and one of 男 女 中 a line, each character once and in code point order.

    python3 tools/embed_gender_lean.py --table FILE --output FILE
"""

import sys

from embed_chardata import embed_one_table, one_table_source
from gender_lean import judgements

ENUMERATORS = {"男": "Lean::Boy", "女": "Lean::Girl", "中": "Lean::Either"}


def parse(text):
    """[(char, lean)] in the file's order, checked."""
    rows = judgements(text)
    for before, (character, _) in zip(rows, rows[1:]):
        if ord(character) <= ord(before[0]):
            raise ValueError(f"{character}: out of code point order, or twice")
    return rows


def source(rows):
    return one_table_source("tools/embed_gender_lean.py from data/gender-lean.tsv",
                            "LeanRecords.h", "LeanRecord", "leanRecords",
                            [f"{{U'{character}', {ENUMERATORS[lean]}}}" for character, lean in rows])


def main(argv):
    return embed_one_table(argv, __doc__.splitlines()[0], lambda text: source(parse(text)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
