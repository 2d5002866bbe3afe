#!/usr/bin/env bash
# Starts a copy of the program under its own Xvfb with a settings file beside it, combines,
# selects all names, adds them to the pick list, quits with the exit button, starts again,
# checks that the pick list came back by editing and saving it, and checks the file's bytes.
set -euo pipefail
program=$(realpath "$1")

source "$(dirname "$0")/x_session.sh"

# The settings file's text, as UTF-8 with LF line ends.
settings_text() { iconv -f CP936 -t UTF-8 "$work/app/myini.ini" | tr -d '\r'; }
settings_hold() { settings_text 2>/dev/null | grep -qxF -- "$1"; }
show_state() { settings_text | sed 's/^/  myini.ini: /'; }

mkdir "$work/app"
cp "$program" "$work/app/velquor"
# xdotool types Chinese by remapping a key for a moment, which a busy program can miss: the
# query comes from the file, and the combine shows in the file by the spaces count it adds.
printf '[查询]\r\n姓氏=王\r\n指字=子\r\n[五行]\r\n属金=涵轩\r\n' | iconv -f UTF-8 -t CP936 >"$work/app/myini.ini"

# Starts the copy and checks its window: 1243 x 806, centred on the 1400 x 900 screen.
start_copy() {
    start_program "$work/app/velquor"
    ((window_width == 1243 && window_height == 806)) || fail "window is ${window_width}x$window_height"
    ((window_x == (1400 - 1243) / 2 && window_y == (900 - 806) / 2)) || fail "window at $window_x,$window_y"
}
quit_program() {
    click 1191 773 # 退出系统
    wait_for 30 "the program to end" bash -c "! kill -0 $app_pid 2>/dev/null"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    ((status == 0)) || fail "the program ended with status $status"
}

start_xvfb
start_copy
click 576 161 # 起名组合
wait_for 30 "the query to be stored" settings_hold '空格=2'
click 516 510 # into the result box
xdotool key ctrl+a
click 1069 726 # 选中到列表
wait_for 30 "the pick list to be stored" settings_hold '姓名=王子涵  王子轩'
quit_program

start_copy
click 1183 400 # into the pick list
xdotool key ctrl+End
xdotool type --delay 100 ' abc'
click 1184 725 # 保存 under the pick list
wait_for 30 "the edited pick list to be stored" settings_hold '姓名=王子涵  王子轩 abc'
quit_program

expected=$(printf '[查询]\r\n姓氏=王\r\n指字=子\r\n空格=2\r\n[五行]\r\n属金=涵轩\r\n[选中]\r\n姓名=王子涵  王子轩 abc\r\n' | iconv -f UTF-8 -t CP936 | od -An -tx1)
actual=$(od -An -tx1 "$work/app/myini.ini")
[[ $actual == "$expected" ]] || fail "settings file differs:"$'\n'"$(settings_text)"
leftovers=$(ls -A "$work/app" | grep -vxE 'velquor|myini\.ini' || true)
[[ -z $leftovers ]] || fail "left in the program's folder: $leftovers"
echo "PASS: combine, select all, add to pick list, restart, pick list kept"
