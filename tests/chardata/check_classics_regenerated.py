# SPDX-License-Identifier: MIT
"""Regenerates data/classics.tsv and the licence beside it from the chinese-poetry package
(npm pack) and OpenCC, and compares byte for byte. Then reads the package's works again and
checks that every clause of the committed table lies within one line of its work.

Fails when npm or opencc is not installed: scripts/deps.sh installs them.

    python3 check_classics_regenerated.py [--cache DIR]
"""

import argparse
import io
import json
import os
import re
import shutil
import sys
import tarfile
import tempfile

from regeneration import ROOT, compare

sys.path.insert(0, os.path.join(ROOT, "tools"))

import classics_table  # noqa: E402
import embed_classics  # noqa: E402

COMMITTED = "data/classics.tsv"
BOOKS = tuple(classics_table.RANKS)
# What the generator leaves out of a text (editors' notes, blanks, line breaks) or writes as
# one mark (a described character).
LEFT_OUT = re.compile(f"{classics_table.NOTE.pattern}|{classics_table.DESCRIBED.pattern}|\\s")


def located(lines):
    """A work's text as the table spells it, with nothing between its lines, and for each of
    its characters the number of the line it comes from."""
    joined = "\n".join(lines)
    line_of = [number for number, line in enumerate(lines) for _ in line + "\n"]
    text, origin, kept_from = [], [], 0
    for match in LEFT_OUT.finditer(joined):
        text += joined[kept_from:match.start()]
        origin += line_of[kept_from:match.start()]
        if match.group().startswith("["):
            text.append(classics_table.UNKNOWN)
            origin.append(line_of[match.start()])
        kept_from = match.end()
    text += joined[kept_from:]
    origin += line_of[kept_from:len(joined)]
    return "".join(text).translate(classics_table.HALF_WIDTH), origin


def check_lines(package_works, table_works):
    """Prints per book how many works, lines, clauses and sentences were checked and how many
    clauses and sentences span two lines of their work; returns the test's exit code."""
    counts = {book: {"works": 0, "lines": 0, "clauses": 0, "spanning": 0, "sentences": 0,
                     "spanning sentences": 0} for book in BOOKS}
    problems = []
    table_works = iter(table_works)
    in_table = next(table_works, None)
    for book, citation, lines in package_works:
        count = counts[book]
        count["works"] += 1
        count["lines"] += len(lines)
        text, origin = located(lines)
        if in_table is None or in_table[0] != citation:
            if any(classics_table.is_han(char) for char in text):
                problems.append(f"{citation}: not in {COMMITTED}")
            continue
        at = 0
        for sentence in in_table[1]:
            count["sentences"] += 1
            sentence_lines = set()
            for clause in sentence:
                count["clauses"] += 1
                found = text.find(clause, at)
                if found < 0:
                    problems.append(f"{citation}: {clause} is not in its work after "
                                    + text[:at][-8:])
                    break
                at = found + len(clause)
                spanned = sorted(set(origin[found:at]))
                sentence_lines.update(spanned)
                if len(spanned) > 1:
                    count["spanning"] += 1
                    problems.append(f"{citation}: {clause} spans lines "
                                    + " and ".join(str(line + 1) for line in spanned))
            if len(sentence_lines) > 1:
                count["spanning sentences"] += 1
                problems.append(f"{citation}: the sentence {''.join(sentence)} spans lines")
        in_table = next(table_works, None)
    if in_table is not None:
        problems.append(f"{in_table[0]}: not in the package, or out of order")
    for book, count in counts.items():
        print(f"{book}: {count['works']} works, {count['lines']} lines, {count['clauses']} "
              f"clauses checked, {count['spanning']} span two lines; {count['sentences']} "
              f"sentences checked, {count['spanning sentences']} span two lines")
    for problem in problems[:20]:
        print(problem)
    if len(problems) > 20:
        print(f"... and {len(problems) - 20} more")
    return 1 if problems else 0


def clauses_within_lines(cache):
    """Checks the committed table against the lines of the package's works; returns the
    test's exit code."""
    with tarfile.open(fileobj=io.BytesIO(classics_table.fetch(cache)), mode="r:gz") as archive:
        def read(name):
            return json.loads(archive.extractfile(name).read())
        works = classics_table.read_works(read, archive.getnames())
    with open(os.path.join(ROOT, "data/classics-t2s-exceptions.tsv"), encoding="utf-8") as f:
        classics_table.convert(works, classics_table.opencc_t2s,
                               classics_table.parse_exceptions(f.read()))
    # Each work's lines as the package splits them, in the table's order.
    package_works = [(work.book, " ".join(work.citation.split()), work.lines)
                     for work, _ in classics_table.ordered(works)]
    with open(os.path.join(ROOT, COMMITTED), encoding="utf-8") as f:
        table_works = [(citation, parts) for citation, _, parts, _ in embed_classics.parse(f.read())[1]]
    print(f"{COMMITTED} against the lines of the package's works:")
    return check_lines(package_works, table_works)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cache", help="where the package tarball is kept between runs")
    args = parser.parse_args(argv)
    missing = [tool for tool in ("npm", "opencc") if shutil.which(tool) is None]
    if missing:
        print(f"{' and '.join(missing)} not installed: run scripts/deps.sh, which installs "
              "what the checks need")
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        cache = args.cache or os.path.join(tmp, "cache")
        table = os.path.join(tmp, "classics.tsv")
        licence = os.path.join(tmp, "CHINESE-POETRY-LICENSE.txt")
        conversions = os.path.join(tmp, "classics-conversions.tsv")
        classics_table.main(["--cache", cache, "--output", table, "--licence", licence,
                             "--conversions", conversions])
        regenerated = compare(((table, COMMITTED),
                               (licence, "data/CHINESE-POETRY-LICENSE.txt"),
                               (conversions, "data/classics-conversions.tsv")))
        within_lines = clauses_within_lines(cache)
        return regenerated or within_lines


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
