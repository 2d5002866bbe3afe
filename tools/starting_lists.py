# SPDX-License-Identifier: MIT
"""Writes data/myini.ini, the starting element lists, from the character table.

Each element's list holds the characters that data/element-rules.tsv gives it, by the
Kangxi radical of the form the character's Kangxi strokes are counted from (熒 for 荧),
from the 2013 standard table's levels 1 and 2, without those in
data/element-left-out.tsv: first those data/element-preferred.tsv names, in its order,
then the rest most common first. The file is code page 936 with CR LF line ends, as the
Windows profile functions write it, and the same inputs give the same bytes.

    python3 tools/starting_lists.py [--table FILE] [--rules FILE] [--left-out FILE]
                                    [--preferred FILE] [--output FILE]
"""

import sys

from table_io import arguments, data_file, data_lines, read_text, write

ELEMENTS = ("金", "木", "水", "火", "土")
KEYS = {element: "属" + element for element in ELEMENTS}
SECTION = "五行"
MIN_COUNT, MAX_COUNT = 100, 400


class RulesError(ValueError):
    """The rules, the left-out list and the table do not fit together."""


def parse_table(text):
    """[(char, Kangxi radical number of the form its Kangxi strokes count, 2013 table
    number, 2013 level)] from hanzi.tsv."""
    lines = data_lines(text)
    columns = next(lines)
    names = ("char", "kangxi_radical", "tgh_number", "tgh_level")
    index = {name: columns.index(name) for name in names}
    return [
        (f[index["char"]], f[index["kangxi_radical"]], int(f[index["tgh_number"]]),
         int(f[index["tgh_level"]]))
        for f in lines
    ]


def parse_rules(text):
    """({radical: element}, {char: element})."""
    radicals, chars = {}, {}
    for fields in data_lines(text):
        element, kind, value = fields[:3]
        if element not in ELEMENTS:
            raise RulesError(f"unknown element {element}")
        if kind == "radical":
            if radicals.setdefault(value, element) != element:
                raise RulesError(f"radical {value} is given to two elements")
        elif kind == "characters":
            for char in value:
                if chars.setdefault(char, element) != element:
                    raise RulesError(f"{char} is given to two elements")
        else:
            raise RulesError(f"unknown rule kind {kind}")
    return radicals, chars


def parse_left_out(text):
    """{char: reason}."""
    left_out = {}
    for reason, chars in data_lines(text):
        for char in chars:
            if char in left_out:
                raise RulesError(f"{char} is left out twice")
            left_out[char] = reason
    return left_out


def parse_preferred(text):
    """{element: characters shown first, in order}."""
    preferred = {}
    for element, chars in data_lines(text):
        if element not in ELEMENTS:
            raise RulesError(f"unknown element {element}")
        if element in preferred or len(set(chars)) != len(chars):
            raise RulesError(f"{element}: one line of preferred characters, each once")
        preferred[element] = chars
    return preferred


def build_lists(table, radicals, chars, left_out, preferred):
    """{element: characters in order}. Every left-out character must be one the rules
    offer, and every preferred one one its list keeps, so neither list can go stale
    unnoticed."""
    offered = {element: [] for element in ELEMENTS}
    for char, radical, number, level in table:
        element = chars.get(char) or radicals.get(radical)
        if element and level in (1, 2):
            offered[element].append((number, char))
    candidates = {char for chosen in offered.values() for _, char in chosen}
    stale = sorted(set(left_out) - candidates)
    if stale:
        raise RulesError("left out but never offered: " + "".join(stale))
    lists = {}
    for element in ELEMENTS:
        first = preferred.get(element, "")
        kept = [char for _, char in sorted(offered[element]) if char not in left_out]
        missing = "".join(char for char in first if char not in kept)
        if missing:
            raise RulesError(f"preferred for {element} but not in its list: {missing}")
        lists[element] = first + "".join(char for char in kept if char not in first)
        if not MIN_COUNT <= len(lists[element]) <= MAX_COUNT:
            raise RulesError(f"{element} has {len(lists[element])} characters, "
                             f"not {MIN_COUNT} to {MAX_COUNT}")
    return lists


def settings_bytes(lists):
    lines = [f"[{SECTION}]"] + [f"{KEYS[e]}={lists[e]}" for e in ELEMENTS]
    return ("\r\n".join(lines) + "\r\n").encode("cp936")


def main(argv):
    args = arguments(argv, __doc__, table=data_file("hanzi.tsv"),
                     rules=data_file("element-rules.tsv"),
                     left_out=data_file("element-left-out.tsv"),
                     preferred=data_file("element-preferred.tsv"), output=data_file("myini.ini"))
    radicals, chars = parse_rules(read_text(args.rules))
    lists = build_lists(parse_table(read_text(args.table)), radicals, chars,
                        parse_left_out(read_text(args.left_out)),
                        parse_preferred(read_text(args.preferred)))
    write(args.output, settings_bytes(lists))
    for element in ELEMENTS:
        print(f"{KEYS[element]}: {len(lists[element])}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
