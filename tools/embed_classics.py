# SPDX-License-Identifier: MIT
"""Turns data/classics.tsv into a C++ source file with static tables, so the program carries
the lines of the classics and reads no file for them: the works' citations, every sentence
whole, and every clause as a stretch of its sentence.

    python3 tools/embed_classics.py --table FILE --output FILE
"""

import sys

from embed_chardata import embed_one_table, ending, literal, opening

# Clause records hold their place in the sentence in 16 bits, the work in 16 bits.
LIMIT = 1 << 16


def parse(text):
    """[(citation, [[clause, ...], ...])] in the file's order."""
    works = []
    for number, line in enumerate(text.splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        if line.startswith("\t"):
            if not works:
                raise ValueError(f"line {number}: a sentence before any citation")
            works[-1][1].append(line[1:].split("\t"))
        else:
            works.append((line, []))
    return works


def source(works):
    if len(works) >= LIMIT:
        raise ValueError("too many works for 16-bit numbers")
    out = opening("tools/embed_classics.py from data/classics.tsv", "ClassicsRecords.h")
    out.append("constexpr std::string_view workTable[] = {")
    out += [f"    {literal(citation)}," for citation, _ in works]
    out += ["};", "", "constexpr ClassicSentence sentenceTable[] = {"]
    clause_lines = []
    sentence_number = 0
    for work, (_, parts) in enumerate(works):
        for clauses in parts:
            text = "".join(clauses)
            if len(text) >= LIMIT:
                raise ValueError(f"a sentence too long for 16-bit places: {text[:20]}")
            out.append(f"    {{U{literal(text)}, {work}}},")
            start = 0
            for clause in clauses:
                clause_lines.append(f"    {{{sentence_number}, {start}, {len(clause)}}},")
                start += len(clause)
            sentence_number += 1
    out += ["};", "", "constexpr ClassicClause clauseTable[] = {"]
    out += clause_lines
    out += ending([
        ("std::string_view", "classicWorks", "workTable"),
        ("ClassicSentence", "classicSentences", "sentenceTable"),
        ("ClassicClause", "classicClauses", "clauseTable"),
    ])
    return "\n".join(out)


def main(argv):
    return embed_one_table(argv, __doc__.splitlines()[0], lambda text: source(parse(text)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
