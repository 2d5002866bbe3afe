# SPDX-License-Identifier: MIT
"""Compares the character table's Kangxi counts with other stroke tables.

Checks the characters of the starting lists and of the common surnames against each
reference table given: a JSON object from character to count (or to a list whose first
number is the count), or text of characters each followed by its count ("節 15" or
"節15"). A reference is looked up by the form the table counted (a traditional form, or
the override's form) and then by the character itself. No reference data belongs in this
repository: pass the files in.

    python3 tools/compare_kangxi.py REFERENCE... [--table FILE] [--lists FILE]
                                    [--surnames FILE] [--overrides FILE]
"""

import argparse
import json
import os
import re
import sys

from table_io import data_file, data_lines, read_bytes, read_text

# The hundred most common surnames of mainland China, most common first.
COMMON_SURNAMES = (
    "王李张刘陈杨黄赵吴周徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余"
    "杜叶程苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史"
    "陶黎贺顾毛郝龚邵万钱严覃武戴莫孔向汤"
)


def parse_reference(text):
    """{character: count} from a JSON object or from characters each followed by a count."""
    stripped = text.lstrip("\ufeff").strip()
    if stripped.startswith("{"):
        counts = {}
        for char, value in json.loads(stripped).items():
            if isinstance(value, list):
                value = next((v for v in value if isinstance(v, int)), None)
            if isinstance(value, int) and len(char) == 1:
                counts[char] = value
        return counts
    return {char: int(count) for char, count in re.findall(r"(\S)\s*(\d+)", stripped)}


def counted_forms(table_text, override_text):
    """{character: (Kangxi count, form counted)} from hanzi.tsv and the overrides."""
    forms = {}
    for fields in data_lines(override_text):
        forms[fields[0]] = fields[2]
    lines = data_lines(table_text)
    columns = next(lines)
    result = {}
    for fields in lines:
        row = dict(zip(columns, fields))
        basis = row["kangxi_basis"]
        form = forms.get(row["char"], row["char"]) if basis == "override" else basis
        result[row["char"]] = (int(row["kangxi"]), form)
    return result


def compare(chars, table, reference):
    """(characters compared, [(character, ours, theirs)] where they differ)."""
    compared, differ = 0, []
    for char in chars:
        if char not in table:
            continue
        ours, form = table[char]
        theirs = reference.get(form, reference.get(char))
        if theirs is None:
            continue
        compared += 1
        if theirs != ours:
            differ.append((char, ours, theirs))
    return compared, differ


def checked_characters(lists_bytes, surname_text):
    """The starting lists' characters, then the surnames', each once, in that order."""
    text = lists_bytes.decode("cp936")
    values = [line.split("=", 1)[1] for line in text.splitlines() if "=" in line]
    surnames = "".join(fields[0] for fields in data_lines(surname_text))
    return "".join(dict.fromkeys("".join(values) + COMMON_SURNAMES + surnames))


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("references", nargs="+")
    parser.add_argument("--table", default=data_file("hanzi.tsv"))
    parser.add_argument("--lists", default=data_file("myini.ini"))
    parser.add_argument("--surnames", default=data_file("surname-readings.tsv"))
    parser.add_argument("--overrides", default=data_file("kangxi-overrides.tsv"))
    args = parser.parse_args(argv)
    table = counted_forms(read_text(args.table), read_text(args.overrides))
    chars = checked_characters(read_bytes(args.lists), read_text(args.surnames))
    for path in args.references:
        compared, differ = compare(chars, table, parse_reference(read_text(path)))
        share = 100 * (compared - len(differ)) / compared if compared else 0
        print(f"{os.path.basename(path)}: {compared - len(differ)} of {compared} agree "
              f"({share:.1f}%)")
        for char, ours, theirs in differ:
            print(f"  {char} {ours} here, {theirs} there")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
