# SPDX-License-Identifier: MIT
"""Regenerates data/classics.tsv and the licence beside it from the chinese-poetry package
(npm pack) and OpenCC, and compares byte for byte.

Exits 77 (skipped) only when npm or opencc is not installed.

    python3 check_classics_regenerated.py [--cache DIR]
"""

import argparse
import os
import shutil
import sys
import tempfile

from regeneration import ROOT, compare

sys.path.insert(0, os.path.join(ROOT, "tools"))

import classics_table  # noqa: E402


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cache", help="where the package tarball is kept between runs")
    args = parser.parse_args(argv)
    missing = [tool for tool in ("npm", "opencc") if shutil.which(tool) is None]
    if missing:
        print(f"skipped: {' and '.join(missing)} not installed")
        return 77
    with tempfile.TemporaryDirectory() as tmp:
        table = os.path.join(tmp, "classics.tsv")
        licence = os.path.join(tmp, "CHINESE-POETRY-LICENSE.txt")
        classics_table.main(["--cache", args.cache or os.path.join(tmp, "cache"),
                             "--output", table, "--licence", licence])
        return compare(((table, "data/classics.tsv"),
                        (licence, "data/CHINESE-POETRY-LICENSE.txt")))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
