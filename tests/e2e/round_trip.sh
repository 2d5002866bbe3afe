#!/usr/bin/env bash
# Starts a copy of the program under its own Xvfb with a settings file beside it, combines,
# selects all names, adds them to the pick list, quits with the exit button, starts again,
# checks that the pick list came back by editing and saving it, and checks the file's bytes.
set -euo pipefail
program=$(realpath "$1")

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/window_controls.sh"

# The settings file's text, as UTF-8 with LF line ends.
settings_text() { iconv -f CP936 -t UTF-8 "$file" | tr -d '\r'; }
settings_hold() { settings_text 2>/dev/null | grep -qxF -- "$1"; }
show_state() { settings_text | sed 's/^/  myini.ini: /'; }

mkdir "$app"
cp "$program" "$app/velquor"
# xdotool types Chinese by remapping a key for a moment, which a busy program can miss: the
# query comes from the file, and the combine shows in the file by the spaces count it adds.
printf '[查询]\r\n姓氏=王\r\n指字=子\r\n[五行]\r\n属金=涵轩\r\n' | iconv -f UTF-8 -t CP936 >"$file"

# Starts the copy and checks its window: 1243 x 806, centred on the 1400 x 900 screen.
start_copy() {
    start_program "$app/velquor"
    ((window_width == 1243 && window_height == 806)) || fail "window is ${window_width}x$window_height"
    ((window_x == (1400 - 1243) / 2 && window_y == (900 - 806) / 2)) || fail "window at $window_x,$window_y"
}
# Every edit was saved before, so the program must end without asking about unsaved edits.
program_ended() { ! program_running; }
no_question() {
    local windows
    windows=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^Velquor辅助起名软件V1.0$' \
        2>/dev/null | grep -cvx "$window") || true
    ((windows == 0)) || fail "the program asked before it ended, with nothing left unsaved"
}
press_exit() { no_question && click 1191 773; } # 退出系统
quit_program() {
    settle 30 "the program to end" press_exit program_ended
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    ((status == 0)) || fail "the program ended with status $status"
}
combine_once() { click $combine; }
# The pick list is emptied first, so adding again after a missed step adds the names once.
add_all_to_pick_list() {
    click $pick_list && xdotool key ctrl+a Delete
    click $result_box && xdotool key ctrl+a
    click $add_to_pick_list
}

start_xvfb
start_copy
settle 30 "the query to be stored" combine_once settings_hold '空格=2'
settle 30 "the pick list to be stored" add_all_to_pick_list settings_hold '姓名=王子涵  王子轩'
quit_program

start_copy
append_and_save "the edited pick list to be stored" "$pick_list" "$pick_list_save" ' abc' \
    settings_hold '姓名=王子涵  王子轩 abc'
quit_program

expected=$(printf '[查询]\r\n姓氏=王\r\n指字=子\r\n空格=2\r\n[五行]\r\n属金=涵轩\r\n[选中]\r\n姓名=王子涵  王子轩 abc\r\n' | iconv -f UTF-8 -t CP936 | od -An -tx1)
actual=$(od -An -tx1 "$file")
[[ $actual == "$expected" ]] || fail "settings file differs:"$'\n'"$(settings_text)"
leftovers=$(ls -A "$app" | grep -vxE 'velquor|myini\.ini' || true)
[[ -z $leftovers ]] || fail "left in the program's folder: $leftovers"
echo "PASS: combine, select all, add to pick list, restart, pick list kept"
