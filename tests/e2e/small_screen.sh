#!/usr/bin/env bash
# On a 1366 x 768 screen, too low for the window, the window takes the screen's height and its
# form scrolls inside it. Saves the pick list with its 保存 and leaves with 退出系统 reached by
# Tab, which scrolls each into view; starts again and leaves with 退出系统 reached by the mouse
# wheel over the form and a click where it then shows.
set -euo pipefail
program=$(realpath "$1")

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/window_controls.sh"

settings_hold() { iconv -f CP936 -t UTF-8 "$file" 2>/dev/null | tr -d '\r' | grep -qxF -- "$1"; }

mkdir "$app"
cp "$program" "$app/velquor"
printf '[选中]\r\n姓名=abc\r\n' | iconv -f UTF-8 -t CP936 >"$file"

# Starts the copy and checks its window: the screen's full height, centred across, wider than
# the form by the scroll bar.
start_copy() {
    start_program "$app/velquor"
    ((window_height == 768 && window_y == 0)) || fail "window is ${window_height} high at y $window_y"
    ((window_width > 1243 && window_width < 1300)) || fail "window is $window_width wide"
    ((window_x == (1366 - window_width) / 2)) || fail "window at x $window_x"
}
program_ended() { ! program_running; }
ended_well() {
    local status=0
    wait "$app_pid" || status=$?
    app_pid=
    ((status == 0)) || fail "the program ended with status $status"
}

# The whole list replaced, so typing it again after a lost key does no harm; Tab leads from
# the list to its 保存.
save_by_keys() {
    click $pick_list && xdotool key ctrl+a type 'abc xyz'
    xdotool key Tab space
}
# From the list, Tab leads past its 保存 to 退出系统.
exit_by_keys() { click $pick_list && xdotool key Tab Tab space; }

start_xvfb 1366x768
start_copy
settle 60 "the pick list saved by Tab and Space" save_by_keys settings_hold '姓名=abc xyz'
settle 30 "the program to end by Tab and Space" exit_by_keys program_ended
ended_well

# The wheel over a bare part of the form, between the result area and the pick list, scrolls
# the form to its end; there 退出系统 shows 38 pixels higher than on a screen with room. Left
# unscrolled, the click lands on the pick list's 保存, which does no harm.
exit_by_wheel() {
    xdotool mousemove --sync $((window_x + 1133)) $((window_y + 400)) click --repeat 3 5
    click 1191 $((773 - (806 - 768)))
}
start_copy
settle 30 "the program to end by the wheel and a click" exit_by_wheel program_ended
ended_well
settings_hold '姓名=abc xyz' || fail "the saved pick list is gone"
echo "PASS: on 1366 x 768, the pick list's 保存 and 退出系统 reached by Tab and by the wheel"
