# SPDX-License-Identifier: MIT
"""Draws the review sample of the 伤感 mark again (tools/sad_review.py) from the committed
classics and list, keeping the verdicts of data/sad-review.tsv, and compares byte for byte:
a change of the list or the texts that the review has not caught up with fails here, as
does a sampled line without a verdict.

    python3 check_sad_review.py
"""

import os
import sys
import tempfile

from regeneration import ROOT, compare

sys.path.insert(0, os.path.join(ROOT, "tools"))

import sad_review  # noqa: E402


def main():
    with tempfile.TemporaryDirectory() as tmp:
        made = os.path.join(tmp, "sad-review.tsv")
        sad_review.main(["--output", made])
        with open(made, encoding="utf-8") as f:
            unread = [line for line in f.read().splitlines()
                      if not line.startswith("#") and line.count("\t") == 4
                      and line.split("\t")[3] not in ("对", "错", "verdict")]
        for line in unread[:10]:
            print(f"not read yet: {line}")
        return compare(((made, "data/sad-review.tsv"),)) or (1 if unread else 0)


if __name__ == "__main__":
    sys.exit(main())
