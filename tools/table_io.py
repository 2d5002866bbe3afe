# SPDX-License-Identifier: MIT
"""What every generator in tools/ does around its own rules: its file arguments, reading its
input tables, writing its output (text as UTF-8 with LF line ends, so the bytes are the same
on every machine) and naming its sources by checksum in the output's header."""

import argparse
import hashlib
import os

DATA = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
# Where the npm tarballs are kept between runs.
NPM_CACHE = os.path.expanduser("~/.cache/velquor-npm")
# The default of an argument that must be given.
REQUIRED = object()
# The default of an argument that names one or more files and must be given.
SEVERAL = object()


def data_file(name):
    return os.path.join(DATA, name)


def data_lines(text):
    """The tab-separated fields of each line that is neither blank nor a comment."""
    for line in text.splitlines():
        if line.strip() and not line.startswith("#"):
            yield line.split("\t")


def arguments(argv, doc, **defaults):
    """argv read as --NAME FILE (NAME with hyphens for underscores) for each keyword, with its
    default path, or REQUIRED or SEVERAL; the description is the first line of doc."""
    parser = argparse.ArgumentParser(description=doc.splitlines()[0])
    for name, default in defaults.items():
        option = "--" + name.replace("_", "-")
        if default is REQUIRED:
            parser.add_argument(option, required=True)
        elif default is SEVERAL:
            parser.add_argument(option, required=True, nargs="+")
        else:
            parser.add_argument(option, default=default)
    return parser.parse_args(argv)


def read_text(path):
    with open(path, encoding="utf-8") as f:
        return f.read()


def read_bytes(path):
    with open(path, "rb") as f:
        return f.read()


def write(path, content):
    """Writes bytes as they are, text as UTF-8 with LF line ends."""
    if isinstance(content, bytes):
        with open(path, "wb") as f:
            f.write(content)
    else:
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(content)


def checksum_line(name, data):
    """The header line that records a source by its file name and its bytes' checksum."""
    return f"# source {name} sha256 {hashlib.sha256(data).hexdigest()}"


def run(argv, doc, make, **defaults):
    """The whole of a generator's main: its arguments (as arguments() reads them; one of them
    is output), and what make(arguments) returns written to the output."""
    args = arguments(argv, doc, **defaults)
    write(args.output, make(args))
    return 0
