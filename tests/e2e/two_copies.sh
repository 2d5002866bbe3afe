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
    grep -qxF "五行 属金=$1" <<<"$values" && grep -qxF "选中 姓名=$2" <<<"$values"
}
holds() { grep -qxF "$1" < <(store_values); }

# written PID: the bytes the copy has written to disk, which grow with each of its saves. On a
# file system that does not count them (tmpfs) they stay put, and saves cannot be told apart.
written() { awk '$1 == "write_bytes:" { print $2 }' "/proc/$1/io"; }
file_replaced() { [[ $(file_mark "$file") != "$mark" ]]; }

mkdir "$app"
cp "$program" "$app/velquor"
printf '%s\r\n' '[五行]' '属金=涵轩' '[选中]' '姓名=王子涵' | iconv -f UTF-8 -t CP936 >"$file"

open_store "$driver" "$file"
start_xvfb
start_program "$app/velquor"
first=$window first_pid=$app_pid
other_pids+=("$app_pid")
start_program "$app/velquor"
second=$window second_pid=$app_pid
[[ $second != "$first" ]] || fail "one window for two copies"
# Both windows lie on the same spot: each step raises the one it works in.
use() { xdotool windowraise "$1" windowfocus --sync "$1"; }

# save_alone COPY SAVE: one copy saves, the other idle, and the save is seen to replace the file.
save_alone() {
    local copy=$1 save=$2
    mark=$(file_mark "$file")
    use "$copy"
    click_save() { click $save; }
    settle 30 "a save by one copy" click_save file_replaced
}

# Whether each copy's own saves can be told from the other's, by its written bytes.
before=$(written "$first_pid")
save_alone "$first" "$candidates_save"
counted=
(($(written "$first_pid") > before)) && counted=yes

# Each round types fresh values in both copies and clicks both saves right after each other.
# When the file lacks one, each copy saves again alone, which shows what its box held. If both
# boxes held their values and both copies saved, one save undid the other. Otherwise an input
# was missed (typing, or a click that made no save), and the round is tried again with new values.
for ((round = 1; round <= rounds; round++)); do
    for ((attempt = 1; ; attempt++)); do
        ((attempt <= 3)) || fail "round $round: input missed three times"
        a=A$round b=B$round
        ((attempt == 1)) || a+=-$attempt b+=-$attempt
        use "$first"
        click $candidates && xdotool key ctrl+a type "$a"
        use "$second"
        click $pick_list && xdotool key ctrl+a type "$b"
        first_before=$(written "$first_pid") second_before=$(written "$second_pid")
        use "$first"
        click $candidates_save
        use "$second"
        click $pick_list_save
        deadline=$((SECONDS + 2 * redo_after))
        until holds_both "$a" "$b" || ((SECONDS >= deadline)); do sleep 0.1; done
        holds_both "$a" "$b" && break

        both_saved=
        (($(written "$first_pid") > first_before && $(written "$second_pid") > second_before)) &&
            both_saved=yes
        save_alone "$first" "$candidates_save"
        save_alone "$second" "$pick_list_save"
        if holds "五行 属金=$a" && holds "选中 姓名=$b"; then
            [[ -n $counted ]] || fail "round $round: a save was lost, or a click missed (saves not counted here)"
            [[ -z $both_saved ]] || fail "round $round: both copies saved, and the file lost one save"
            echo "  round $round: a save click was missed, again" >&2
        else
            echo "  round $round: typing was missed, again" >&2
        fi
        ((++redone))
    done
done
echo "PASS: two copies on one file, $rounds rounds of saves of different lists, all kept;" \
    "$redone rounds tried again"
