# SPDX-License-Identifier: MIT
"""Regenerates the committed data from Debian's unicode-data and compares byte for byte.

Fails when the Unihan files are not installed: scripts/deps.sh installs them.
"""

import os
import sys
import tempfile

from regeneration import ROOT, compare

sys.path.insert(0, os.path.join(ROOT, "tools"))

import hanzi_table  # noqa: E402
import starting_lists  # noqa: E402

UNIHAN = "/usr/share/unicode/Unihan_Readings.txt"


def main():
    if not (os.path.exists(UNIHAN) or os.path.exists(UNIHAN + ".bz2")):
        print("Debian's unicode-data (the Unihan files) is not installed: run scripts/deps.sh")
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        table = os.path.join(tmp, "hanzi.tsv")
        lists = os.path.join(tmp, "myini.ini")
        hanzi_table.main(["--output", table])
        starting_lists.main(["--table", table, "--output", lists])
        return compare(((table, "data/hanzi.tsv"), (lists, "data/myini.ini")))


if __name__ == "__main__":
    sys.exit(main())
