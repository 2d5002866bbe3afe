# SPDX-License-Identifier: MIT
"""Regenerates data/calendar.tsv with Debian's python3-ephem and compares byte for byte.

Run by Debian's own interpreter (/usr/bin/python3), which the package installs ephem for;
fails when it is not installed: scripts/deps.sh installs it.
"""

import os
import sys
import tempfile

from regeneration import ROOT, compare

sys.path.insert(0, os.path.join(ROOT, "tools"))


def main():
    try:
        import calendar_table
    except ImportError:
        print("python3-ephem is not installed for this interpreter: run scripts/deps.sh and "
              "run this check with /usr/bin/python3")
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        table = os.path.join(tmp, "calendar.tsv")
        calendar_table.main(["--output", table])
        return compare(((table, "data/calendar.tsv"),))


if __name__ == "__main__":
    sys.exit(main())
