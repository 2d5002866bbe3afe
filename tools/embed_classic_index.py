# SPDX-License-Identifier: MIT
"""Makes the index of the lines of the classics as a C++ source file of static tables, so that
the program's first lookup of a name's sources reads it instead of building it. For every
character of the text (by its number, as tools/embed_classics.py numbers them): the clauses
that hold it and the characters that stand after it in one of them; and for the few
characters found in many clauses, one bit per clause of the table.

    python3 tools/embed_classic_index.py --table FILE --output FILE
"""

import argparse
import sys

from embed_chardata import opening
from embed_classics import clauses_of, closing, numbering, parse, units, view

# A name pairs a common character (子, 之) with another: one test per clause of the other then
# tells whether both are there. A character gets its bits when at least one clause of this
# many holds it; few are that common.
IN_ONE_CLAUSE_OF = 128
BITS_PER_UNIT = 32


def index(clauses, character_count):
    """The tables of the index, as lists, by name. A clause goes to a character once however
    often it holds it; a character's followers are those after its first place in a clause,
    itself only where it stands doubled (依依)."""
    holders = [[] for _ in range(character_count)]
    followers = [set() for _ in range(character_count)]
    for clause_id, clause in enumerate(clauses):
        doubled = {x for x, y in zip(clause, clause[1:]) if x == y}
        first = {}
        for at, char in enumerate(clause):
            first.setdefault(char, at)
        for char, at in first.items():
            holders[char].append(clause_id)
            after = set(clause[at + 1:])
            if char not in doubled:
                after.discard(char)
            followers[char] |= after
    units_per_row = (len(clauses) + BITS_PER_UNIT - 1) // BITS_PER_UNIT
    result = {"holderStarts": [0], "holders": [], "followerStarts": [0], "followers": [],
              "bitRows": [], "bits": [], "unitsPerRow": units_per_row}
    for char in range(character_count):
        result["holders"] += holders[char]
        result["holderStarts"].append(len(result["holders"]))
        result["followers"] += sorted(followers[char])
        result["followerStarts"].append(len(result["followers"]))
        if len(holders[char]) * IN_ONE_CLAUSE_OF < len(clauses):
            result["bitRows"].append(0)
            continue
        row = [0] * units_per_row
        for clause_id in holders[char]:
            row[clause_id // BITS_PER_UNIT] |= 1 << (clause_id % BITS_PER_UNIT)
        result["bits"] += row
        result["bitRows"].append(len(result["bits"]) // units_per_row)
    return result


# Each table: its name, its type, and the bits its numbers may take.
LAYOUT = (("holderStarts", "char32_t", 32), ("holders", "char32_t", 32),
          ("followerStarts", "char32_t", 32), ("followers", "char16_t", 16),
          ("bitRows", "char16_t", 16), ("bits", "char32_t", 32))


def source(parsed):
    _, works = parsed
    number = numbering(works)
    clauses = [[number[char] for char in clause] for clause in clauses_of(works)]
    made = index(clauses, len(number))
    out = opening("tools/embed_classic_index.py from data/classics.tsv", "ClassicIndex.h")
    for name, char_type, bits in LAYOUT:
        out += units(name, char_type, made[name], bits)
    out += ["constexpr ClassicIndex table {"]
    out += [f"    {view(name)}," for name, _, _ in LAYOUT]
    out += [f"    {made['unitsPerRow']},", "};", ""]
    out += closing("ClassicIndex", "classicIndex", "table")
    return "\n".join(out)


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for name in ("--table", "--output"):
        parser.add_argument(name, required=True)
    args = parser.parse_args(argv)
    with open(args.table, encoding="utf-8") as f:
        text = source(parse(f.read()))
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
