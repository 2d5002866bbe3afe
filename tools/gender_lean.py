# SPDX-License-Identifier: MIT
"""Makes data/gender-lean.tsv, how each character reads in a given name (男, 女 or 中), from
the two writers' independent judgements (data/gender-lean-writer-1.tsv and -2.tsv): where
they agree, their judgement; where they disagree, 中. The header gives how far they agreed.

    python3 tools/gender_lean.py --first FILE --second FILE --output FILE
"""

import sys
from collections import Counter

from table_io import REQUIRED, data_lines, read_text, run

LEANS = ("男", "女", "中")
EITHER = "中"

HEADER = """# Velquor 性别倾向: how each character reads in a given name (名, not the surname) in mainland
# China today: 男 as a boy's name, 女 as a girl's, 中 either or no lean. A character not listed
# reads as 中. Made by tools/gender_lean.py from data/gender-lean-writer-1.tsv and
# data/gender-lean-writer-2.tsv: two writers each judged all {count} characters of levels 1 and
# 2 of the 2013 table of general standard characters, independently, neither seeing the other's
# work, by their own judgement of how the character reads in a given name today, not of its
# dictionary sense alone (婷 女, 刚 男, 文 中, 涵 中). Where they disagree, 中.
# Agreement: {agreed} of {count} characters ({share:.1f} %), Cohen's kappa {kappa:.3f}.
# First writer 男 {first[男]}, 女 {first[女]}, 中 {first[中]}; second writer 男 {second[男]},
# 女 {second[女]}, 中 {second[中]}; here 男 {made[男]}, 女 {made[女]}, 中 {made[中]}.
# Checked against the top given names of the 全国姓名报告 2018-2021 (data/top-names.tsv): no
# character of a top boy's name leans 女 and none of a top girl's name leans 男, so none was
# changed.
"""


def judgements(text):
    """[(char, lean)] of one writer's file, checked."""
    lines = data_lines(text)
    if next(lines, None) != ["char", "lean"]:
        raise ValueError("the first line after the comments must name the columns char, lean")
    rows = []
    for fields in lines:
        if len(fields) != 2 or len(fields[0]) != 1 or fields[1] not in LEANS:
            raise ValueError(f"not one character and one of 男 女 中: {fields}")
        rows.append((fields[0], fields[1]))
    return rows


def kappa(first, second):
    """Cohen's kappa of two writers' leans over the same characters."""
    count = len(first)
    observed = sum(a == b for a, b in zip(first, second)) / count
    a, b = Counter(first), Counter(second)
    expected = sum(a[lean] * b[lean] for lean in LEANS) / (count * count)
    return (observed - expected) / (1 - expected)


def combined(first, second):
    """The table's text: the header, then each character with the lean both writers gave, or
    中 where they differ."""
    if [c for c, _ in first] != [c for c, _ in second]:
        raise ValueError("the writers judged different characters, or in another order")
    if len({c for c, _ in first}) != len(first):
        raise ValueError("a character is judged twice")
    rows = sorted(((c, a if a == b else EITHER) for (c, a), (_, b) in zip(first, second)),
                  key=lambda row: ord(row[0]))
    leans = ([lean for _, lean in first], [lean for _, lean in second])
    agreed = sum(a == b for a, b in zip(*leans))
    header = HEADER.format(count=len(rows), agreed=agreed, share=100 * agreed / len(rows),
                           kappa=kappa(*leans), first=Counter(leans[0]),
                           second=Counter(leans[1]), made=Counter(lean for _, lean in rows))
    return header + "char\tlean\n" + "".join(f"{c}\t{lean}\n" for c, lean in rows)


def main(argv):
    return run(argv, __doc__, lambda args: combined(judgements(read_text(args.first)),
                                                    judgements(read_text(args.second))),
               first=REQUIRED, second=REQUIRED, output=REQUIRED)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
