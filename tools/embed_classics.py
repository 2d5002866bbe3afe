# SPDX-License-Identifier: MIT
"""Turns data/classics.tsv into a C++ source file with static tables, so the program carries
the lines of the classics and reads no file for them. The tables are packed (the text in
UTF-16, citations in one string, counts and lengths as 16-bit numbers) to keep the program
small; the program unpacks them when it first looks a source up.

    python3 tools/embed_classics.py --table FILE --output FILE
"""

import sys

from embed_chardata import embed_one_table, literal, opening

# Works, clause lengths and counts are 16-bit numbers.
LIMIT = 1 << 16


def parse(text):
    """([(book, rank)], [(citation, book number, [[clause, ...], ...])]) in the file's
    order."""
    books, works = [], []
    for number, line in enumerate(text.splitlines(), 1):
        if not line or line.startswith("#"):
            continue
        if line.startswith("@"):
            name, rank = line[1:].split("\t")
            books.append((name, int(rank)))
        elif line.startswith("\t"):
            if not works:
                raise ValueError(f"line {number}: a sentence before any citation")
            works[-1][2].append(line[1:].split("\t"))
        else:
            citation, book = line.split("\t")
            if not 0 <= int(book) < len(books):
                raise ValueError(f"line {number}: no book {book}")
            works.append((citation, int(book), []))
    return books, works


def numbers(name, values):
    """A table of 16-bit numbers, twenty to a line."""
    if any(not 0 <= value < LIMIT for value in values):
        raise ValueError(f"{name}: a value too large for 16 bits")
    rows = [", ".join(str(value) for value in values[i:i + 20])
            for i in range(0, len(values), 20)]
    return ([f"constexpr std::uint16_t {name}[] = {{"] + [f"    {row}," for row in rows]
            + ["};", ""])


def source(parsed):
    books, works = parsed
    if len(works) >= LIMIT:
        raise ValueError("too many works for 16-bit numbers")
    sentence_counts = [len(parts) for _, _, parts in works]
    clause_counts = [len(clauses) for _, _, parts in works for clauses in parts]
    clause_lengths = [len(clause) for _, _, parts in works for clauses in parts
                      for clause in clauses]
    out = opening("tools/embed_classics.py from data/classics.tsv", "ClassicsPacked.h")
    out.append("constexpr PackedBook bookTable[] = {")
    out += [f"    {{{literal(name)}, {rank}}}," for name, rank in books]
    out += ["};", ""]
    out += numbers("workBooks", [book for _, book, _ in works])
    out += numbers("sentenceCounts", sentence_counts)
    out += numbers("clauseCounts", clause_counts)
    out += numbers("clauseLengths", clause_lengths)
    out += ["// Each citation ends with a line break.", "constexpr char citationText[] ="]
    out += [f"    {literal(citation)[:-1]}\\n\"" for citation, _, _ in works]
    out += ["    ;", "", "constexpr char16_t sentenceText[] ="]
    out += [f"    u{literal(''.join(clauses))}" for _, _, parts in works for clauses in parts]
    out += [
        "    ;",
        "",
        "} // namespace",
        "",
        "PackedClassics packedClassics()",
        "{",
        "    return { bookTable, workBooks, sentenceCounts, clauseCounts, clauseLengths,",
        "             { citationText, sizeof citationText - 1 },",
        "             { sentenceText, sizeof sentenceText / sizeof sentenceText[0] - 1 } };",
        "}",
        "",
        "} // namespace chardata::detail",
        "",
    ]
    return "\n".join(out)


def main(argv):
    return embed_one_table(argv, __doc__.splitlines()[0], lambda text: source(parse(text)))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
