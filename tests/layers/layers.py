# SPDX-License-Identifier: MIT
"""Which layer may include which: one table of allowed pairs, and the check of a tree."""

import re
from pathlib import Path

# The rooms of ui/: each feature's folder, and the headers other folders may include.
ROOMS = {
    "ui/bazi": {"BirthChartRoom.h", "KeptBirth.h"},
    "ui/export": {"PickListExport.h"},
    "ui/namecard": {"FiveGridsCard.h", "NameCardRoom.h", "NameCardText.h", "NameContext.h",
                    "NameTools.h"},
    "ui/nametable": {"NameTableDialog.h", "NameTableRoom.h"},
    "ui/pairs": {"PairControls.h"},
    "ui/voice": {"NameVoice.h", "ReadAloud.h"},
    "ui/warmup": {"WarmUpRoom.h"},
    "ui/worknames": {"WorkNamesRoom.h"},
}

# What each layer may include, besides itself; a room may include the public headers of
# another room, never its other files.
BELOW_ROOMS = {"core", "settings", "chardata", "ui/widgets", "ui/host"}
ALLOWED = {
    "core": set(),
    "settings": {"core"},
    "chardata": {"core"},
    "ui/widgets": {"core", "settings", "chardata"},
    "ui/host": {"core", "settings", "ui/widgets"},
    **{room: BELOW_ROOMS for room in ROOMS},
    "ui": BELOW_ROOMS,  # the window, beside its rooms
}

SOURCE_FOLDERS = ("core", "settings", "chardata", "ui")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def layer_of(path):
    """The layer of a file or included path inside the repository: its room or top folder."""
    parts = Path(path).parts
    if parts[0] == "ui" and len(parts) > 2:
        return "ui/" + parts[1]
    return parts[0]


def wrong_include(source, included):
    """Why the file source may not include the path included; None when it may."""
    if layer_of(included) not in ALLOWED:
        return None  # a system header or one the build makes
    own, other = layer_of(source), layer_of(included)
    if own == other:
        return None
    if other in ROOMS:
        if own in ROOMS or own == "ui":
            if Path(included).name in ROOMS[other]:
                return None
            return f"{included} is private to {other}"
    if other in ALLOWED.get(own, set()):
        return None
    return f"{own} may not include {other}"


def check_tree(root):
    """Every wrong include of the sources under root, as 'file: reason'."""
    root = Path(root)
    found = []
    for folder in SOURCE_FOLDERS:
        for source in sorted((root / folder).rglob("*")):
            if source.suffix not in (".h", ".cpp"):
                continue
            relative = source.relative_to(root).as_posix()
            for included in INCLUDE.findall(source.read_text(encoding="utf-8")):
                reason = wrong_include(relative, included)
                if reason:
                    found.append(f"{relative}: {reason}")
    return found


# The store's refused-write exception stays inside settings/: above it a refused write is a
# Failure that the operation returns and its command shows.
STORE_EXCEPTION = re.compile(r"\b(?:throw|catch\s*\(\s*const)\s+RefusedWrite\b")


def store_exception_outside_settings(root):
    """Every file outside settings/ that throws or catches the store's exception."""
    root = Path(root)
    found = []
    for folder in SOURCE_FOLDERS:
        if folder == "settings":
            continue
        for source in sorted((root / folder).rglob("*")):
            if source.suffix in (".h", ".cpp") and STORE_EXCEPTION.search(
                    source.read_text(encoding="utf-8")):
                found.append(source.relative_to(root).as_posix())
    return found
