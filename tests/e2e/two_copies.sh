#!/usr/bin/env bash
# Two copies of the real program from the same folder, so on the same settings file: one saves
# its candidate list, the other its pick list, right after each other, round after round.
# Neither save may undo the other: after each round the file holds both.
#   two_copies.sh PROGRAM STORE_DRIVER [ROUNDS]
set -euo pipefail
program=$(realpath "$1")
driver=$(realpath "$2")
rounds=${3:-10}

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/window_controls.sh"

holds_both() {
    local values
    values=$(store_values)
    grep -qxF "五行 属金=A$1" <<<"$values" && grep -qxF "选中 姓名=B$1" <<<"$values"
}

mkdir "$app"
cp "$program" "$app/velquor"
printf '%s\r\n' '[五行]' '属金=涵轩' '[选中]' '姓名=王子涵' | iconv -f UTF-8 -t CP936 >"$file"

open_store "$driver" "$file"
start_xvfb
start_program "$app/velquor"
first=$window
other_pids+=("$app_pid")
start_program "$app/velquor"
second=$window
[[ $second != "$first" ]] || fail "one window for two copies"
# Both windows lie on the same spot: each step raises the one it works in.
use() { xdotool windowraise "$1" windowfocus --sync "$1"; }

for ((round = 1; round <= rounds; round++)); do
    use "$first"
    click $candidates && xdotool key ctrl+a type "A$round"
    use "$second"
    click $pick_list && xdotool key ctrl+a type "B$round"
    use "$first"
    click $candidates_save
    use "$second"
    click $pick_list_save
    wait_for 30 "round $round: both saves in the file" holds_both "$round"
done
echo "PASS: two copies on one file, $rounds rounds of saves of different lists, all kept"
