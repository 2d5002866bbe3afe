#!/usr/bin/env bash
# Makes the archive of the installed folder with cpack, checks that it unpacks to one folder
# named after it with the folder's files, and that the folder, unpacked elsewhere, registers
# its program where it lies. Usage: package.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
repo=$(realpath "$(dirname "$0")/../..")
source "$(dirname "$0")/folder_layout.sh"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

name=Velquor-1.0-Linux-x86_64
cpack -G TGZ --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" ||
    fail "$(cat "$work/cpack.log")"
archive=$work/$name.tar.gz
[[ -f $archive ]] || fail "no $name.tar.gz: $(ls "$work")"
listed=$(tar -tzf "$archive" | grep -v '/$' | LC_ALL=C sort)
expected=$(folder_layout "$repo" | sed "s|^|$name/|")
[[ $listed == "$expected" ]] || fail "the archive holds:"$'\n'"$listed"

mkdir "$work/unpacked" "$work/home"
tar -xzf "$archive" -C "$work/unpacked"
folder=$work/unpacked/$name
desktop-file-validate "$folder/velquor.desktop" || fail "the packaged desktop entry is not valid"
! grep -F "$work" "$folder/velquor.desktop" || fail "the packaged entry names a folder of this machine"
env -u XDG_DATA_HOME HOME="$work/home" "$folder/install-desktop.sh" >/dev/null
entry=$work/home/.local/share/applications/velquor.desktop
desktop-file-validate "$entry" || fail "the registered desktop entry is not valid"
exec_line=$(grep '^Exec=' "$entry")
[[ $exec_line == "Exec=\"$folder/velquor\"" ]] || fail "registered $exec_line"
echo "PASS: $name.tar.gz, $(stat -c %s "$archive") bytes, unpacks and registers"
