#!/usr/bin/env bash
# The real program, run as an unprivileged user (root ignores permission bits), with its
# settings file read-only, its folder read-only, and its folder on a full file system. Each
# command that writes shows the error box and leaves the file as it was; the window goes on,
# and once the fault is gone the same command saves. The box's exact text is checked by the
# window's Qt Test; here the box must come up with the program's title on the program's own
# process and go away with Enter.
#   refused_writes.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/window_controls.sh"

chmod 755 "$work"
redone=0

# The windows of the program with its title: the main window, and the box while it shows.
box=
find_box() {
    box=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Velquor辅助起名软件V1.0$' \
        2>/dev/null | grep -vx "$window" | head -n1)
    [[ -n $box ]]
}
no_box() { ! find_box; }
file_differs() { ! cmp -s "$file" "$work/before"; }
file_replaced() { [[ $(file_mark "$file") != "$mark" ]]; }

# Each command: what makes its write change the file, and its button.
commands=(candidates references pick_list combine add_to_pick_list)
prepare() {
    case $1 in
    candidates) click $candidates && xdotool key ctrl+End type x ;;
    references) click $reference_metal && click $references && xdotool key ctrl+End type y ;;
    pick_list) click $pick_list && xdotool key ctrl+End type z ;;
    combine) click $spaces_box && xdotool key Up ;;
    add_to_pick_list) click $result_box && xdotool key ctrl+a ;;
    esac
}
button() {
    case $1 in
    candidates) click $candidates_save ;;
    references) click $references_save ;;
    pick_list) click $pick_list_save ;;
    combine) click $combine ;;
    add_to_pick_list) click $add_to_pick_list ;;
    esac
}

# try_commands FAULT SET CLEAR: each command with the fault set, then with it cleared. The save
# after the fault must change the file; one that replaces it with the same text shows that the
# edit was missed, and the command is tried again from its edit.
try_commands() {
    local fault=$1 set=$2 clear=$3 command attempt
    for command in "${commands[@]}"; do
        for ((attempt = 1; ; attempt++)); do
            ((attempt <= 3)) || fail "$fault, $command: the edit missed three times"
            try_command "$fault" "$set" "$clear" "$command" && break
            echo "  $fault, $command: the edit was missed, again" >&2
            ((++redone))
        done
        echo "  $fault, $command: box shown, file kept, saved once the fault was gone"
    done
}
try_command() {
    local fault=$1 set=$2 clear=$3 command=$4
    press() { button "$command"; }
    # A second click while the box shows is refused by the box; Return only while it shows.
    press_unless_box() { find_box || press; }
    answer_box() { ! find_box || xdotool windowfocus --sync "$box" key Return 2>/dev/null || true; }
    prepare "$command"
    cp "$file" "$work/before"
    $set
    settle 30 "$fault, $command: the error box" press_unless_box find_box
    cmp -s "$file" "$work/before" || fail "$fault, $command: the file changed"
    settle 30 "$fault, $command: the box to go" answer_box no_box
    $clear
    mark=$(file_mark "$file")
    settle 30 "$fault, $command: the save after the fault" press file_replaced
    # The combine writes three keys one by one; the spaces count comes last.
    local deadline=$((SECONDS + 3))
    until file_differs || ((SECONDS >= deadline)); do sleep 0.1; done
    sleep 0.2
    find_box && fail "$fault, $command: an error box without a fault"
    file_differs
}

# new_program_folder: the program and its settings file in $app, owned by nobody, started.
new_program_folder() {
    cp "$program" "$app/velquor"
    printf '%s\r\n' '[查询]' '姓氏=王' '指字=子' '空格=2' '[五行]' '属金=涵轩' '[选中]' '姓名=王子涵' |
        iconv -f UTF-8 -t CP936 >"$file"
    chown -R nobody:nogroup "$app"
    start_program setpriv --reuid=nobody --regid=nogroup --clear-groups -- "$app/velquor"
    [[ $(stat -c %U /proc/"$app_pid") == nobody ]] || fail "the program does not run as nobody"
}
quit_program() {
    kill "$app_pid"
    wait "$app_pid" || true
    app_pid=
}

start_xvfb
mkdir "$app"
new_program_folder
try_commands "read-only file" "chmod 444 $file" "chmod 644 $file"
try_commands "read-only folder" "chmod 555 $app" "chmod 755 $app"
quit_program

# A full disk: a small file system holding the program, filled up.
mounted=
fill() { dd if=/dev/zero of="$app/filler" bs=4k status=none 2>/dev/null || true; }
unfill() { rm -f "$app/filler"; }
# The program must be gone before the file system can go.
unmount() {
    [[ -n $app_pid ]] && kill -KILL "$app_pid" 2>/dev/null && wait "$app_pid" 2>/dev/null
    app_pid=
    [[ -z $mounted ]] || umount "$app"
}
rm -rf "$app" && mkdir "$app"
size=$(($(stat -c %s "$program") + (1 << 20)))
if mount -t tmpfs -o "size=$size,mode=755" velquor-full "$app" 2>"$work/mount.log"; then
    mounted=yes
    trap 'unmount; cleanup' EXIT
    new_program_folder
    try_commands "full disk" fill unfill
    quit_program
    echo "PASS: read-only file, read-only folder and full disk refused, kept and recovered;" \
        "$redone commands tried again"
else
    echo "PASS: read-only file and read-only folder refused, kept and recovered;" \
        "SKIP full disk: no file system could be mounted here ($(cat "$work/mount.log"))"
fi
