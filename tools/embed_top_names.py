# SPDX-License-Identifier: MIT
"""Turns data/top-names.tsv, the published top given names per year and sex, into a C++
source file with a static table sorted by name, then the most recent year first, so the
program finds every listing of a name together and in the order the card gives them.
Refuses a table that is not well formed: a year, 男 or 女, ranks 1, 2, ... in order within
each year and sex, a name of Chinese characters listed once per year and sex, and where it
was read.

    python3 tools/embed_top_names.py --table FILE --output FILE
"""

import sys

from embed_chardata import char32, data_lines, embed_one_table, one_table_source

SEXES = {"男": "Lean::Boy", "女": "Lean::Girl"}
COLUMNS = ["year", "sex", "rank", "name", "read_in"]


def parse(text):
    """[(year, sex, rank, name)] in the file's order, checked."""
    lines = data_lines(text)
    if next(lines, None) != COLUMNS:
        raise ValueError(f"the first line after the comments must name the columns {COLUMNS}")
    rows, last_rank, seen = [], {}, set()
    for fields in lines:
        if len(fields) != len(COLUMNS):
            raise ValueError(f"not five fields: {fields}")
        year, sex, rank, name, read_in = fields
        if not (year.isdigit() and len(year) == 4) or sex not in SEXES or not rank.isdigit():
            raise ValueError(f"a year, 男 or 女 and a rank are needed: {fields}")
        if int(rank) != last_rank.get((year, sex), 0) + 1:
            raise ValueError(f"{year} {sex} {name}: ranks go 1, 2, ... in order")
        if not name or not all("\u4e00" <= c <= "\u9fff" for c in name) or not read_in:
            raise ValueError(f"{fields}: a name of Chinese characters and where it was read")
        if (year, sex, name) in seen:
            raise ValueError(f"{year} {sex} {name}: listed twice")
        last_rank[(year, sex)] = int(rank)
        seen.add((year, sex, name))
        rows.append((int(year), sex, int(rank), name))
    return rows


def source(rows):
    ordered = sorted(rows, key=lambda row: (row[3], -row[0], row[1] != "男"))
    return one_table_source("tools/embed_top_names.py from data/top-names.tsv",
                            "TopNameRecords.h", "TopNameRecord", "topNameRecords",
                            [f"{{{char32(name)}, {year}, {SEXES[sex]}, {rank}}}"
                             for year, sex, rank, name in ordered])


def main(argv):
    return embed_one_table(argv, __doc__.splitlines()[0], lambda text: source(parse(text)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
