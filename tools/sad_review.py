# SPDX-License-Identifier: MIT
"""Writes data/sad-review.tsv, the review of the 伤感 mark (data/sad-lines.tsv): a seeded
sample of SAMPLE sentences it marks and SAMPLE it does not, each with the verdict of the
person who read it (对 the mark is right, 错 it is wrong, and why). The sample is drawn again
from data/classics.tsv each run and the verdicts already given are kept, so a change of the
list or the texts shows up as lines without a verdict; the header counts the errors and the
share of all sentences marked.

    python3 tools/sad_review.py [--classics FILE] [--sad FILE] [--output FILE]
"""

import os
import random
import sys

import embed_classics
import sad_lines
from table_io import data_file, read_text, run

VERSION = 1
SEED = 32
SAMPLE = 200
COLUMNS = "mark\tsentence\tcitation\tverdict\tnote"


def sample(classics_text, sad):
    """[(marked, sentence, citation)]: SAMPLE marked sentences and SAMPLE unmarked ones,
    drawn with SEED, and (marked count, all count)."""
    _, works = embed_classics.parse(classics_text)
    texts = [(citation, ["".join(sentence) for sentence in parts])
             for citation, _, parts, _ in works]
    marked, unmarked = [], []
    for (citation, sentences), marks in zip(texts, sad.marks(texts)):
        for sentence, mark in zip(sentences, marks):
            (marked if mark else unmarked).append((mark, sentence, citation))
    chooser = random.Random(SEED)
    return (chooser.sample(marked, SAMPLE) + chooser.sample(unmarked, SAMPLE),
            len(marked), len(marked) + len(unmarked))


def verdicts(review_text):
    """{(sentence, citation): (verdict, note)} of an earlier review."""
    found = {}
    for line in review_text.splitlines():
        if line.startswith("#") or line == COLUMNS or not line:
            continue
        _, sentence, citation, verdict, note = (line.split("\t") + ["", ""])[:5]
        found[(sentence, citation)] = (verdict, note)
    return found


def review(classics_text, sad, earlier):
    lines, marked, total = sample(classics_text, sad)
    rows, wrong = [], {True: 0, False: 0}
    for mark, sentence, citation in lines:
        verdict, note = earlier.get((sentence, citation), ("", ""))
        wrong[mark] += verdict == "错"
        rows.append(f"{'伤感' if mark else '-'}\t{sentence}\t{citation}\t{verdict}\t{note}")
    unread = sum(1 for row in rows if row.split("\t")[3] not in ("对", "错"))
    header = [
        f"# Velquor review of the 伤感 mark, tools/sad_review.py version {VERSION}",
        f"# {marked} of {total} sentences of the classics marked 伤感 "
        f"({100 * marked / total:.1f} %) by sad-lines.tsv.",
        f"# A sample drawn with seed {SEED}: {SAMPLE} sentences marked and {SAMPLE} not, each "
        "read by hand: 对 the mark is right, 错 it is wrong.",
        f"# Wrong: {wrong[True]} of the {SAMPLE} marked, {wrong[False]} of the {SAMPLE} not "
        f"marked; {unread} not yet read.",
        COLUMNS,
    ]
    return "\n".join(header + rows) + "\n"


def main(argv):
    def make(args):
        earlier = verdicts(read_text(args.earlier)) if os.path.exists(args.earlier) else {}
        return review(read_text(args.classics), sad_lines.read(args.sad), earlier)
    return run(argv, __doc__, make, classics=data_file("classics.tsv"),
               sad=data_file("sad-lines.tsv"), earlier=data_file("sad-review.tsv"),
               output=data_file("sad-review.tsv"))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
