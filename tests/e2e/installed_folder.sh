#!/usr/bin/env bash
# Installs the built program into a folder whose path holds a blank and a $, checks the folder
# and its desktop entry, registers it for a user whose home is an empty folder, starts it from
# the registered entry as a menu would, under its own Xvfb, saves the pick list, and checks that
# the settings file beside the installed program took the save and that nothing else was
# written: not in the home, runtime or temporary folders, not beside the program, not in the
# build tree. Usage: installed_folder.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
repo=$(realpath "$(dirname "$0")/../..")

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/window_controls.sh"
source "$(dirname "$0")/folder_layout.sh"
app="$work/my \$programs/Velquor"
file=$app/myini.ini
settings_text() { iconv -f CP936 -t UTF-8 "$file" | tr -d '\r'; }
settings_hold() { settings_text 2>/dev/null | grep -qxF -- "$1"; }

install_folder() {
    cmake --install "$build" --prefix "$app" >"$work/install.log" || fail "$(cat "$work/install.log")"
}
install_folder
actual=$(cd "$app" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[[ $actual == "$(folder_layout "$repo")" ]] || fail "the folder holds:"$'\n'"$actual"
[[ -x $app/velquor && -x $app/install-desktop.sh ]] || fail "the programs are not executable"
for size in 48 128 256; do
    [[ $(identify -format %wx%h "$app/icons/velquor-$size.png") == "${size}x$size" ]] ||
        fail "icons/velquor-$size.png is not $size px"
done
cmp -s "$app/myini.ini" "$repo/data/myini.ini" || fail "the starting settings file was not placed"

# A parent's own settings file stays through a second install.
printf '[选中]\r\n姓名=王子涵\r\n' | iconv -f UTF-8 -t CP936 >"$file"
own=$(od -An -tx1 "$file")
install_folder
[[ $(od -An -tx1 "$file") == "$own" ]] || fail "a second install replaced the settings file"
desktop-file-validate "$app/velquor.desktop" || fail "the folder's desktop entry is not valid"

# The user's folders, empty; the program must leave them so.
home=$work/home
mkdir -p "$home" "$work/runtime" "$work/tmp"
chmod 700 "$work/runtime"
export HOME=$home XDG_RUNTIME_DIR=$work/runtime TMPDIR=$work/tmp
unset XDG_CONFIG_HOME XDG_CACHE_HOME XDG_DATA_HOME XDG_STATE_HOME DBUS_SESSION_BUS_ADDRESS

registered=$("$app/install-desktop.sh")
entry=$home/.local/share/applications/velquor.desktop
registered_files=$(printf '%s\n' "$entry" \
    "$home"/.local/share/icons/hicolor/{256x256,128x128,48x48}/apps/velquor.png)
[[ $(sort <<<"$registered") == "$(sort <<<"$registered_files")" ]] ||
    fail "registered:"$'\n'"$registered"
desktop-file-validate "$entry" || fail "the registered desktop entry is not valid"
[[ $(grep '^Exec=' "$entry") == "$(grep '^Exec=' "$app/velquor.desktop")" ]] ||
    fail "the registered entry names another program than the folder's"

# Files and their sizes and times, folders by name: a file made and removed again shows in
# neither, one left behind or changed does. The settings file is checked by its bytes.
snapshot() {
    find "$home" "$work/runtime" "$work/tmp" "$app" "$build" -path "$build/Testing" -prune -o \
        ! -path "$file" \( -type d -printf '%p/\n' -o -printf '%p %s %T@\n' \) | LC_ALL=C sort
}
before=$(snapshot)

start_xvfb
gio launch "$entry" >"$work/app.log" 2>&1 || fail "the registered entry did not start the program"
wait_for 60 "the window" find_window
app_pid=$(xdotool getwindowpid "$window")
measure_window
started=$(readlink "/proc/$app_pid/exe")
[[ $started == "$app/velquor" ]] || fail "the entry started $started"
# The window offers the desktop each size of the program's icon.
icons=$(xprop -len 1000000 -id "$window" _NET_WM_ICON | grep -ao 'Icon ([0-9]* x [0-9]*)' | sort -u)
[[ $(tr '\n' ' ' <<<"$icons") == 'Icon (128 x 128) Icon (256 x 256) Icon (48 x 48) ' ]] ||
    fail "the window's icons: $icons"

append_and_save "the pick list to be saved" "$pick_list" "$pick_list_save" ' abc' \
    settings_hold '姓名=王子涵 abc'
press_exit() { click 1191 773; } # 退出系统
program_ended() { ! program_running; }
settle 30 "the program to end" press_exit program_ended
app_pid=

expected=$(printf '[选中]\r\n姓名=王子涵 abc\r\n' | iconv -f UTF-8 -t CP936 | od -An -tx1)
[[ $(od -An -tx1 "$file") == "$expected" ]] || fail "settings file differs:"$'\n'"$(settings_text)"
after=$(snapshot)
[[ $after == "$before" ]] ||
    fail "written outside the settings file:"$'\n'"$(diff <(echo "$before") <(echo "$after"))"
echo "PASS: installed, registered, started from the menu entry, saved beside the program only"
