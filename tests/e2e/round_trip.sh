#!/usr/bin/env bash
# Starts a copy of the program under its own Xvfb with a settings file beside it, combines,
# selects all names, adds them to the pick list, quits with the exit button, starts again,
# checks that the pick list came back by editing and saving it, and checks the file's bytes.
set -euo pipefail
program=$(realpath "$1")

work=$(mktemp -d)
xvfb_pid=
app_pid=
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/app.log ]] && sed 's/^/  program: /' "$work/app.log" >&2
    exit 1
}

# wait_for SECONDS WHAT COMMAND...: polls COMMAND until it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.1
    done
}

# The settings file's text, as UTF-8 with LF line ends.
settings_text() { iconv -f CP936 -t UTF-8 "$work/app/myini.ini" | tr -d '\r'; }
settings_hold() { settings_text 2>/dev/null | grep -qxF -- "$1"; }

mkdir "$work/app"
cp "$program" "$work/app/velquor"
printf '[查询]\r\n姓氏=王\r\n空格=2\r\n[五行]\r\n属金=涵轩\r\n' | iconv -f UTF-8 -t CP936 >"$work/app/myini.ini"

Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
wait_for 30 "Xvfb" test -s "$work/display"
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM # the test command sets offscreen for the unit tests
export ASAN_OPTIONS=detect_leaks=0

window=
window_x=0
window_y=0
find_window() {
    window=$(xdotool search --onlyvisible --name '^Velquor辅助起名软件V1.0$' 2>/dev/null | head -n1)
    [[ -n $window ]]
}
start_program() {
    "$work/app/velquor" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_for 60 "the window" find_window
    local WIDTH HEIGHT X Y
    eval "$(xdotool getwindowgeometry --shell "$window")"
    [[ $WIDTH == 1243 && $HEIGHT == 806 ]] || fail "window is ${WIDTH}x$HEIGHT"
    # Centred on the 1400 x 900 screen.
    ((X == (1400 - 1243) / 2 && Y == (900 - 806) / 2)) || fail "window at $X,$Y"
    window_x=$X
    window_y=$Y
    xdotool windowfocus --sync "$window"
}
# click X Y: a left click at a point of the window's client area.
click() {
    xdotool mousemove --sync $((window_x + $1)) $((window_y + $2)) click 1
}
quit_program() {
    click 1191 773 # 退出系统
    wait_for 30 "the program to end" bash -c "! kill -0 $app_pid 2>/dev/null"
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    ((status == 0)) || fail "the program ended with status $status"
}

start_program
click 213 163 # into 指定字
xdotool type --delay 100 '子'
click 576 161 # 起名组合
wait_for 30 "the query to be stored" settings_hold '指字=子'
click 516 510 # into the result box
xdotool key ctrl+a
click 1069 726 # 选中到列表
wait_for 30 "the pick list to be stored" settings_hold '姓名=王子涵  王子轩'
quit_program

start_program
click 1183 400 # into the pick list
xdotool key ctrl+End
xdotool type --delay 100 ' abc'
click 1184 725 # 保存 under the pick list
wait_for 30 "the edited pick list to be stored" settings_hold '姓名=王子涵  王子轩 abc'
quit_program

expected=$(printf '[查询]\r\n姓氏=王\r\n空格=2\r\n指字=子\r\n[五行]\r\n属金=涵轩\r\n[选中]\r\n姓名=王子涵  王子轩 abc\r\n' | iconv -f UTF-8 -t CP936 | od -An -tx1)
actual=$(od -An -tx1 "$work/app/myini.ini")
[[ $actual == "$expected" ]] || fail "settings file differs:"$'\n'"$(settings_text)"
leftovers=$(ls -A "$work/app" | grep -vxE 'velquor|myini\.ini' || true)
[[ -z $leftovers ]] || fail "left in the program's folder: $leftovers"
echo "PASS: combine, select all, add to pick list, restart, pick list kept"
