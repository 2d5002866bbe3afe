# SPDX-License-Identifier: MIT
"""Turns data/gender-lean.tsv, how each character reads in a given name, into a C++ source
file with a static table in code point order. Refuses a table that is not well formed: one
character and one of 男 女 中 a line, each character once and in code point order.

    python3 tools/embed_gender_lean.py --table FILE --output FILE
"""

import sys

from embed_chardata import data_lines, embed_one_table, ending, opening

LEANS = {"男": "Lean::Boy", "女": "Lean::Girl", "中": "Lean::Either"}


def parse(text):
    """[(char, lean)] in the file's order, checked."""
    lines = data_lines(text)
    if next(lines, None) != ["char", "lean"]:
        raise ValueError("the first line after the comments must name the columns char, lean")
    rows = []
    for fields in lines:
        if len(fields) != 2 or len(fields[0]) != 1 or fields[1] not in LEANS:
            raise ValueError(f"not one character and one of 男 女 中: {fields}")
        if rows and ord(fields[0]) <= ord(rows[-1][0]):
            raise ValueError(f"{fields[0]}: out of code point order, or twice")
        rows.append((fields[0], fields[1]))
    return rows


def source(rows):
    out = opening("tools/embed_gender_lean.py from data/gender-lean.tsv", "LeanRecords.h")
    out.append("constexpr LeanRecord leanTable[] = {")
    out += [f"    {{U'{character}', {LEANS[lean]}}}," for character, lean in rows]
    out += ending([("LeanRecord", "leanRecords", "leanTable")])
    return "\n".join(out)


def main(argv):
    return embed_one_table(argv, __doc__.splitlines()[0], lambda text: source(parse(text)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
