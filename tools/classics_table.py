# SPDX-License-Identifier: MIT
"""Writes data/classics.tsv, the lines of the classics that names are looked up in, from the
npm package chinese-poetry: 诗经, 楚辞, 唐诗三百首 (converted to simplified characters with
OpenCC's t2s) and 宋词三百首, split into sentences and clauses, never across two lines of
the package's texts: many lines (those of the 九歌) end without a mark. Also writes the
package's licence beside it. The output depends only on the package and OpenCC, so running
it again gives the same bytes.

    python3 tools/classics_table.py [--cache DIR] [--output FILE] [--licence FILE]
"""

import argparse
import hashlib
import io
import json
import os
import re
import subprocess
import sys
import tarfile

import npm_tarball

VERSION = 2

PACKAGE = "chinese-poetry"
PACKAGE_VERSION = "2.0.1"
# The tarball this table was made from; any other is refused.
PACKAGE_SHA512 = ("sha512-KtYARvV7CWNtax0na9+Jn6PlhGgSoid7PWyDzXI4KsCEm2odZcqEQyval5koaLygZ"
                  "nM/EQ3lfJ//25K8p3uHNg==")

SHIJING = "package/dist/shijing/shijing.json"
CHUCI = "package/dist/chuci/chuci.json"
TANGSHI = "package/dist/mengxue/tangshisanbaishou.json"
SONGCI = "package/dist/songci/宋词三百首.json"
LICENCE = "package/LICENSE"

# A clause ends at these; a sentence ends at the first group.
SENTENCE_ENDS = "。！？；"
CLAUSE_ENDS = SENTENCE_ENDS + "，：、"
OPENING_QUOTES = "“‘「『"
CLOSING_QUOTES = "”’」』"
# The few half-width marks among the texts, read as the full-width ones.
HALF_WIDTH = str.maketrans({"?": "？", "!": "！", ",": "，", ":": "：", ";": "；"})
# Editors' notes in brackets, such as "(明年 一作：年年)", sometimes over a line break, are
# not part of the text; one over a line break leaves the break.
NOTE = re.compile(r"[(（][^)）]*[)）]")
# A character the editors could only describe, such as "[糹習]", stands as one unknown mark,
# so the characters on either side do not read as neighbours.
DESCRIBED = re.compile(r"\[[^\]]*\]")
UNKNOWN = "□"


def clauses(text):
    """The clauses of a text, each with its closing marks; an opening quote starts one, and
    a line ends one."""
    result = []
    current = ""
    closed = False  # the current clause has reached its closing marks
    for char in text:
        if char == "\n":
            if current:
                result.append(current)
            current, closed = "", False
        elif char in OPENING_QUOTES:
            if current:
                result.append(current)
            current, closed = char, False
        elif char in CLAUSE_ENDS or char in CLOSING_QUOTES:
            current += char
            closed = True
        else:
            if closed:
                result.append(current)
                current = ""
            current += char
            closed = False
    if current:
        result.append(current)
    return [clause for clause in result if any(is_han(char) for char in clause)]


def sentences(text):
    """[[clause, ...], ...]: a sentence ends with a clause closed by 。！？；, at the end of
    a line or at the end."""
    result = []
    for line in text.split("\n"):
        current = []
        for clause in clauses(line):
            current.append(clause)
            if any(char in SENTENCE_ENDS for char in clause):
                result.append(current)
                current = []
        if current:
            result.append(current)
    return result


def is_han(char):
    return "\u3400" <= char <= "\u9fff" or "\U00020000" <= char <= "\U0003ffff"


def clean(lines):
    """The lines of one text without editors' notes, blanks or half-width marks, joined by
    line breaks; lines left empty are dropped."""
    text = NOTE.sub(lambda note: "\n" if "\n" in note.group() else "", "\n".join(lines))
    text = DESCRIBED.sub(UNKNOWN, text)
    kept = ("".join(line.split()) for line in text.split("\n"))
    return "\n".join(line for line in kept if line).translate(HALF_WIDTH)


def works(read, simplified):
    """[(citation, text)] of the four books in order; read(path) gives a file's JSON,
    simplified(strings) the strings in simplified characters."""
    result = []
    for poem in read(SHIJING):
        citation = "·".join(("诗经", poem["chapter"], poem["section"], poem["title"]))
        result.append((citation, clean(poem["content"])))
    for poem in read(CHUCI):
        parts = ["楚辞", poem["section"]]
        if poem["title"] != poem["section"]:
            parts.append(poem["title"])
        result.append(("·".join(parts), clean(poem["content"])))
    tang = [poem for group in read(TANGSHI)["content"] for poem in group["content"]]
    texts = [clean(poem["paragraphs"]).split("\n") for poem in tang]
    # One conversion for all: each string, and each line of a text, on a line of its own.
    strings = []
    for poem, lines in zip(tang, texts):
        strings += [poem["author"], poem["chapter"], *lines]
    converted = iter(simplified(strings))
    for lines in texts:
        author, title = next(converted), next(converted)
        text = "\n".join(next(converted) for _ in lines)
        result.append((f"唐诗三百首·{author}《{title}》", text))
    for poem in read(SONGCI):
        result.append((f"宋词三百首·{poem['author']}《{poem['rhythmic']}》",
                       clean(poem["paragraphs"])))
    return result


def table(header, entries):
    """The data file: the header, then per work its citation and, each on a line starting
    with a tab, its sentences with their clauses separated by tabs."""
    out = [f"# {line}" for line in header]
    out += [
        "# One line per work: its citation. After it, one line per sentence, starting with a",
        "# tab, its clauses separated by tabs.",
    ]
    for citation, text in entries:
        parts = sentences(text)
        if not parts:
            continue
        out.append(citation)
        out += ["\t" + "\t".join(sentence) for sentence in parts]
    return "\n".join(out) + "\n"


def fetch(cache):
    return npm_tarball.fetch(cache, PACKAGE, PACKAGE_VERSION, PACKAGE_SHA512)


def opencc_version():
    out = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", "opencc"], check=True,
                         capture_output=True, text=True).stdout
    return out.strip()


def opencc_t2s(strings):
    if any("\n" in s for s in strings):
        raise ValueError("a string to convert holds a line break")
    out = subprocess.run(["opencc", "-c", "t2s"], input="\n".join(strings) + "\n", check=True,
                         capture_output=True, text=True).stdout
    lines = out.split("\n")[:len(strings)]
    if len(lines) != len(strings):
        raise ValueError("opencc returned fewer lines than it was given")
    return lines


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    here = os.path.dirname(os.path.abspath(__file__))
    data_dir = os.path.join(here, "..", "data")
    parser.add_argument("--cache", default=os.path.expanduser("~/.cache/velquor-npm"))
    parser.add_argument("--output", default=os.path.join(data_dir, "classics.tsv"))
    parser.add_argument("--licence", default=os.path.join(data_dir, "CHINESE-POETRY-LICENSE.txt"))
    args = parser.parse_args(argv)

    tarball = fetch(args.cache)
    with tarfile.open(fileobj=io.BytesIO(tarball), mode="r:gz") as archive:
        def read(name):
            return archive.extractfile(name).read()
        entries = works(lambda name: json.loads(read(name)), opencc_t2s)
        licence = read(LICENCE)
    header = [
        f"Velquor lines of the classics, tools/classics_table.py version {VERSION}",
        f"source npm package {PACKAGE} {PACKAGE_VERSION} {PACKAGE_SHA512}",
        f"source npm package {PACKAGE} {PACKAGE_VERSION} sha256 "
        + hashlib.sha256(tarball).hexdigest(),
        f"唐诗三百首 converted to simplified characters by OpenCC {opencc_version()} (opencc -c t2s)",
        "Texts from chinese-poetry, MIT licence: see CHINESE-POETRY-LICENSE.txt",
    ]
    with open(args.output, "w", encoding="utf-8", newline="\n") as f:
        f.write(table(header, entries))
    with open(args.licence, "wb") as f:
        f.write(licence)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
