#!/usr/bin/env bash
# Registers an installed Velquor folder with the desktop of the current user: its entry in the
# applications menu and its icon in the hicolor theme, naming the program where the folder lies
# now. Usage: install-desktop.sh [DIR], DIR being the folder (by default the one holding this
# script, as in the installed folder). Undo: remove the files it lists, then the folder.
set -euo pipefail
folder=$(realpath "${1:-$(dirname "$0")}")
if [[ ! -x $folder/velquor || ! -f $folder/velquor.desktop ]]; then
    echo "usage: $0 [DIR]: DIR is an installed Velquor folder, with velquor and velquor.desktop" >&2
    exit 2
fi
data=${XDG_DATA_HOME:-$HOME/.local/share}

# Exec holds a quoted argument: \ " ` $ take a backslash, which the file writes doubled, and % is
# doubled so it is not read as a field code.
program=$(printf '%s\n' "$folder/velquor" | sed -e 's/[\\"`$]/\\&/g' -e 's/\\/\\\\/g' -e 's/%/%%/g')
entry=$data/applications/velquor.desktop
mkdir -p "$data/applications"
while IFS= read -r line; do
    case $line in
    Exec=*) printf 'Exec="%s"\n' "$program" ;;
    Icon=*) echo Icon=velquor ;;
    *) printf '%s\n' "$line" ;;
    esac
done <"$folder/velquor.desktop" >"$entry"
echo "$entry"

for picture in "$folder"/icons/velquor-*.png; do
    size=${picture##*-}
    size=${size%.png}
    icon=$data/icons/hicolor/${size}x$size/apps/velquor.png
    install -D -m 644 "$picture" "$icon"
    echo "$icon"
done
