# SPDX-License-Identifier: MIT
"""Regenerates data/homophone-words.tsv, data/homophone-candidates.tsv and
data/classics-words.tsv from Debian's rime-data-pinyin-simp (the candidates also from 百家姓 of
the chinese-poetry package, npm pack, and OpenCC; the words of the classics from
data/classics.tsv), and data/surname-sounds.tsv from 百家姓 and our lists, and compares byte
for byte.

Fails when the package, npm or opencc is not installed: scripts/deps.sh installs them.

    python3 check_homophones_regenerated.py [--cache DIR]
"""

import argparse
import os
import shutil
import sys
import tempfile

from regeneration import ROOT, compare

sys.path.insert(0, os.path.join(ROOT, "tools"))

import classics_words  # noqa: E402
import homophone_candidates  # noqa: E402
import homophone_table  # noqa: E402
import surname_sounds  # noqa: E402

DICTIONARY = "/usr/share/rime-data/pinyin_simp.dict.yaml"


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cache", help="where the package tarball is kept between runs")
    args = parser.parse_args(argv)
    if not os.path.exists(DICTIONARY):
        print("Debian's rime-data-pinyin-simp is not installed: run scripts/deps.sh")
        return 1
    missing = [tool for tool in ("npm", "opencc") if shutil.which(tool) is None]
    if missing:
        print(f"{' and '.join(missing)} not installed: run scripts/deps.sh")
        return 1
    with tempfile.TemporaryDirectory() as tmp:
        words = os.path.join(tmp, "homophone-words.tsv")
        made = os.path.join(tmp, "homophone-candidates.tsv")
        classics = os.path.join(tmp, "classics-words.tsv")
        homophone_table.main(["--output", words])
        classics_words.main(["--output", classics])
        cache = args.cache or os.path.join(tmp, "cache")
        homophone_candidates.main(["--cache", cache, "--output", made])
        sounds = os.path.join(tmp, "surname-sounds.tsv")
        surname_sounds.main(["--cache", cache, "--output", sounds])
        return compare(((words, "data/homophone-words.tsv"),
                        (made, "data/homophone-candidates.tsv"),
                        (classics, "data/classics-words.tsv"),
                        (sounds, "data/surname-sounds.tsv")))


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
