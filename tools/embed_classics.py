# SPDX-License-Identifier: MIT
"""Turns data/classics.tsv into a C++ source file with static tables, so the program carries
the lines of the classics and reads no file for them. The tables are made ready to read, so
the first lookup waits for nothing: the text as the numbers of its characters (in code point
order), each sentence's and clause's place in it, and each work's citation. With them go the
numbers of the sentences data/sad-lines.tsv marks 伤感 (tools/sad_lines.py) and the words of
the classics (data/classics-words.tsv), which tell a name that is a word of its line.
tools/embed_classic_index.py makes the index of the same numbers.

    python3 tools/embed_classics.py --table FILE --sad FILE --words FILE --output FILE
"""

import sys

import sad_lines
from embed_chardata import data_lines, literal, opening
from table_io import REQUIRED, read_text, run

# Works, characters, clause lengths and places in a sentence are 16-bit numbers.
LIMIT = 1 << 16
ESCAPES = [f"\\x{value:x}" for value in range(LIMIT)]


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


def clauses_of(works):
    """Every clause of every work, in order."""
    return [clause for _, _, parts, _ in works for sentence in parts for clause in sentence]


def numbering(works):
    """Each character of the text and its number, in code point order."""
    characters = sorted({char for clause in clauses_of(works) for char in clause})
    if len(characters) > LIMIT:
        raise ValueError("too many characters for 16-bit numbers")
    return {char: n for n, char in enumerate(characters)}


def units(name, char_type, values, bits):
    """A table of numbers as a string literal, one code unit each: the compiler reads a literal
    of millions far faster than a list of integers."""
    if any(not 0 <= value < 1 << bits for value in values):
        raise ValueError(f"{name}: a value too large for {bits} bits")
    prefix = {"char16_t": "u", "char32_t": "U"}[char_type]
    rows = ["".join(ESCAPES[value] if value < LIMIT else f"\\x{value:x}"
                    for value in values[i:i + 24]) for i in range(0, len(values), 24)]
    return ([f"constexpr {char_type} {name}[] ="] + [f'    {prefix}"{row}"' for row in rows or [""]]
            + ["    ;", ""])


def view(name):
    """The table of units() as a string view; its numbers may be 0, so the size is given."""
    return f"{{ {name}, sizeof {name} / sizeof {name}[0] - 1 }}"


def closing(element, function, table):
    """The end of the source after its last table: the function that hands out the one that
    holds them all."""
    return ["} // namespace", "", f"const {element} &{function}()", "{", f"    return {table};",
            "}", "", "} // namespace chardata::detail", ""]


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
    return words


def tables(parsed, sad, words):
    """The tables the program reads, as lists, by name. A work's citation and other books are
    found by where they start in the text of all of them, in UTF-8; a clause is its sentence
    and where in it it starts; a word is kept as numbers, and only if the text uses all its characters (the
    numbers keep the words' order, as they follow the code points)."""
    books, works = parsed
    if len(works) >= LIMIT:
        raise ValueError("too many works for 16-bit numbers")
    number = numbering(works)
    result = {name: [] for name in ("text", "sentenceStarts", "sentenceWorks",
                                    "clauseSentences", "clauseStarts", "clauseLengths",
                                    "wordStarts", "wordText")}
    for work, (_, _, parts, _) in enumerate(works):
        for sentence in parts:
            result["sentenceStarts"].append(len(result["text"]))
            result["sentenceWorks"].append(work)
            at = 0
            for clause in sentence:
                result["clauseSentences"].append(len(result["sentenceWorks"]) - 1)
                result["clauseStarts"].append(at)
                result["clauseLengths"].append(len(clause))
                at += len(clause)
            result["text"] += [number[char] for char in "".join(sentence)]
    result["sentenceStarts"].append(len(result["text"]))
    for word in words:
        if all(char in number for char in word):
            result["wordStarts"].append(len(result["wordText"]))
            result["wordText"] += [number[char] for char in word]
    result["wordStarts"].append(len(result["wordText"]))
    result["characters"] = [ord(char) for char in number]
    result["sadSentences"] = sad_numbers(works, sad)
    result["workBooks"] = [book for _, book, _, _ in works]
    for name, texts in (("citation", [citation for citation, _, _, _ in works]),
                        ("also", ["、".join(also) for _, _, _, also in works])):
        result[f"{name}Starts"] = [0]
        for text in texts:
            result[f"{name}Starts"].append(result[f"{name}Starts"][-1] + len(text.encode()))
    return result


# Each table of numbers after those of the works: its name, its type, and the bits its numbers
# may take.
LAYOUT = (("characters", "char32_t", 21), ("text", "char16_t", 16),
          ("sentenceStarts", "char32_t", 32), ("sentenceWorks", "char16_t", 16),
          ("sadSentences", "char32_t", 32), ("clauseSentences", "char32_t", 32),
          ("clauseStarts", "char16_t", 16), ("clauseLengths", "char16_t", 16),
          ("wordStarts", "char32_t", 32), ("wordText", "char16_t", 16))


def source(parsed, sad, words):
    books, works = parsed
    made = tables(parsed, sad, words)
    out = opening("tools/embed_classics.py from data/classics.tsv", "ClassicsRecords.h")
    out.append("constexpr ClassicBook bookTable[] = {")
    out += [f"    {{{literal(name)}, {rank}}}," for name, rank in books]
    out += ["};", ""]
    out += units("workBooks", "char16_t", made["workBooks"], 16)
    # Offsets rather than pointers, so the loader has nothing of them to relocate.
    for name, texts in (("citation", [citation for citation, _, _, _ in works]),
                        ("also", ["、".join(also) for _, _, _, also in works])):
        out += [f"constexpr char {name}Text[] ="] + [f"    {literal(text)}" for text in texts]
        out += ["    \"\";", ""]
        out += units(f"{name}Starts", "char32_t", made[f"{name}Starts"], 32)
    for name, char_type, bits in LAYOUT:
        out += units(name, char_type, made[name], bits)
    out += ["constexpr ClassicTables tables {", "    bookTable,", f"    {view('workBooks')},"]
    for name in ("citation", "also"):
        out += [f"    {{ {name}Text, sizeof {name}Text - 1 }},", f"    {view(name + 'Starts')},"]
    out += [f"    {view(name)}," for name, _, _ in LAYOUT]
    out += ["};", ""] + closing("ClassicTables", "classicTables", "tables")
    return "\n".join(out)


def main(argv):
    return run(argv, __doc__,
               lambda args: source(parse(read_text(args.table)), sad_lines.read(args.sad),
                                   word_list(read_text(args.words))),
               table=REQUIRED, sad=REQUIRED, words=REQUIRED, output=REQUIRED)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
