# SPDX-License-Identifier: MIT
"""Combines the two writers' leans again and compares byte for byte with data/gender-lean.tsv."""

import os
import sys
import tempfile

from regeneration import ROOT, compare

sys.path.insert(0, os.path.join(ROOT, "tools"))

import gender_lean  # noqa: E402


def main():
    with tempfile.TemporaryDirectory() as tmp:
        made = os.path.join(tmp, "gender-lean.tsv")
        gender_lean.main(["--first", os.path.join(ROOT, "data", "gender-lean-writer-1.tsv"),
                          "--second", os.path.join(ROOT, "data", "gender-lean-writer-2.tsv"),
                          "--output", made])
        return compare(((made, "data/gender-lean.tsv"),))


if __name__ == "__main__":
    sys.exit(main())
