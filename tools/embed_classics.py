# SPDX-License-Identifier: MIT
"""Turns data/classics.tsv into a C++ source file with static tables, so the program carries
the lines of the classics and reads no file for them. The tables are packed (the text in
UTF-16, citations in one string, counts and lengths as 16-bit numbers) to keep the program
small; the program unpacks them when it first looks a source up. With them go the numbers
of the sentences data/sad-lines.tsv marks 伤感 (tools/sad_lines.py) and the words of the
classics (data/classics-words.tsv), which tell a name that is a word of its line.

    python3 tools/embed_classics.py --table FILE --sad FILE --words FILE --output FILE
"""

import sys

import sad_lines
from embed_chardata import data_lines, literal, opening
from table_io import REQUIRED, read_text, run

# Works, clause lengths and counts are 16-bit numbers.
LIMIT = 1 << 16


def parse(text):
    """([(book, rank)], [(citation, book number, [[clause, ...], ...], [other book, ...])])
    in the file's order."""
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
            citation, book, *also = line.split("\t")
            if not 0 <= int(book) < len(books):
                raise ValueError(f"line {number}: no book {book}")
            works.append((citation, int(book), [], also))
    return books, works


def numbers(name, values):
    """A table of 16-bit numbers, twenty to a line."""
    if any(not 0 <= value < LIMIT for value in values):
        raise ValueError(f"{name}: a value too large for 16 bits")
    rows = [", ".join(str(value) for value in values[i:i + 20])
            for i in range(0, len(values), 20)]
    return ([f"constexpr std::uint16_t {name}[] = {{"] + [f"    {row}," for row in rows]
            + ["};", ""])


def sad_numbers(works, sad):
    """The numbers of the 伤感 sentences, counted over all works."""
    marks = sad.marks([(citation, ["".join(sentence) for sentence in parts])
                       for citation, _, parts, _ in works])
    flat = (mark for work in marks for mark in work)
    return [number for number, mark in enumerate(flat) if mark]


def word_list(text):
    """The words of data/classics-words.tsv, which are in code point order."""
    words = [fields[0] for fields in data_lines(text)]
    if words != sorted(words):
        raise ValueError("the words of the classics are not in code point order")
    if any(ord(char) > 0xFFFF for word in words for char in word):
        raise ValueError("a word of the classics outside the BMP: the program seeks them "
                         "in UTF-16")
    return words


def source(parsed, sad, words):
    books, works = parsed
    if len(works) >= LIMIT:
        raise ValueError("too many works for 16-bit numbers")
    sentence_counts = [len(parts) for _, _, parts, _ in works]
    clause_counts = [len(clauses) for _, _, parts, _ in works for clauses in parts]
    clause_lengths = [len(clause) for _, _, parts, _ in works for clauses in parts
                      for clause in clauses]
    out = opening("tools/embed_classics.py from data/classics.tsv", "ClassicsPacked.h")
    out.append("constexpr PackedBook bookTable[] = {")
    out += [f"    {{{literal(name)}, {rank}}}," for name, rank in books]
    out += ["};", ""]
    out += numbers("workBooks", [book for _, book, _, _ in works])
    out += numbers("sentenceCounts", sentence_counts)
    out += numbers("clauseCounts", clause_counts)
    out += numbers("clauseLengths", clause_lengths)
    sad_sentences = sad_numbers(works, sad)
    out += [f"constexpr std::uint32_t sadSentences[{max(len(sad_sentences), 1)}] = {{"]
    out += [f"    {', '.join(map(str, sad_sentences[i:i + 12]))},"
            for i in range(0, len(sad_sentences), 12)]
    out += ["};", ""]
    out += ["// Each citation ends with a line break.", "constexpr char citationText[] ="]
    out += [f"    {literal(citation)[:-1]}\\n\"" for citation, _, _, _ in works]
    out += ["    ;", "", "// Per work, the other books that hold it, 、 between them, then a line break.",
            "constexpr char alsoText[] ="]
    out += [f"    {literal('、'.join(also))[:-1]}\\n\"" for _, _, _, also in works]
    out += ["    ;", "", "constexpr char16_t sentenceText[] ="]
    out += [f"    u{literal(''.join(clauses))}" for _, _, parts, _ in works for clauses in parts]
    out += ["    ;", "", "// Each word ends with a line break.", "constexpr char16_t wordText[] ="]
    out += [f"    u{literal(word)[:-1]}\\n\"" for word in words]
    out += [
        "    ;",
        "",
        "} // namespace",
        "",
        "PackedClassics packedClassics()",
        "{",
        "    return { bookTable, workBooks, sentenceCounts, clauseCounts, clauseLengths,",
        f"             std::span(sadSentences).first({len(sad_sentences)}),",
        "             { citationText, sizeof citationText - 1 },",
        "             { alsoText, sizeof alsoText - 1 },",
        "             { sentenceText, sizeof sentenceText / sizeof sentenceText[0] - 1 },",
        "             { wordText, sizeof wordText / sizeof wordText[0] - 1 } };",
        "}",
        "",
        "} // namespace chardata::detail",
        "",
    ]
    return "\n".join(out)


def main(argv):
    return run(argv, __doc__,
               lambda args: source(parse(read_text(args.table)), sad_lines.read(args.sad),
                                   word_list(read_text(args.words))),
               table=REQUIRED, sad=REQUIRED, words=REQUIRED, output=REQUIRED)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
