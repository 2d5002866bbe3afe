# SPDX-License-Identifier: MIT
"""Fetches an npm package's tarball with npm pack into a cache, refusing any tarball other than
the one a table was made from (its sha512 integrity as npm records it)."""

import base64
import hashlib
import os
import subprocess


def sha512_integrity(data):
    return "sha512-" + base64.b64encode(hashlib.sha512(data).digest()).decode()


def fetch(cache, package, version, integrity):
    """The tarball's bytes: the cached one when it is the right one, else npm pack's."""
    os.makedirs(cache, exist_ok=True)
    path = os.path.join(cache, f"{package}-{version}.tgz")
    if os.path.exists(path):
        with open(path, "rb") as f:
            data = f.read()
        if sha512_integrity(data) == integrity:
            return data
    subprocess.run(["npm", "pack", f"{package}@{version}", "--pack-destination", cache,
                    "--silent"], check=True, stdout=subprocess.DEVNULL)
    with open(path, "rb") as f:
        data = f.read()
    if sha512_integrity(data) != integrity:
        raise ValueError(f"{path}: not the tarball this table is made from")
    return data
