#!/usr/bin/env bash
# Kills the real program with SIGKILL at random moments while it saves the pick list, the
# candidate list and the query, driven from outside with xdotool, again and again. After each
# kill the settings file must read, each key must hold its value from before the round or one
# the round saved, and every other line of the file must be as it was.
#   crash_loop.sh PROGRAM STORE_DRIVER [KILLS [KILL_WINDOW_MS]]
set -euo pipefail
program=$(realpath "$1")
driver=$(realpath "$2")
kills=${3:-100}
# The kill comes at a random moment this long after the window shows: about as long as the
# round's steps take, so it falls in every one of them.
kill_window_ms=${4:-3000}

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/window_controls.sh"

# The file's lines other than those of the keys the rounds change, in code page 936.
changing=$(printf '^(姓名|属金|空格)=|^;~' | iconv -f UTF-8 -t CP936)
other_lines() { LC_ALL=C grep -avE "$changing" "$file" || true; }

mkdir "$app"
cp "$program" "$app/velquor"
printf '%s\r\n' '; 家里的起名笔记' '[查询]' '姓氏=王' '指字=子' '空格=2' '[五行]' '属金=涵轩' \
    '属木=林' '属水=无' '属火=炎' '属土=坤' '[其他]' '不认识的行' '键=值' '[选中]' '姓名=王子涵' |
    iconv -f UTF-8 -t CP936 >"$file"
others=$(other_lines | od -An -tx1)

declare -A value
read_values() {
    local line
    value=()
    while IFS= read -r line; do value[${line%%=*}]=${line#*=}; done < <(store_values)
}
open_store "$driver" "$file"
read_values
declare -A unchanged
for key in '查询 姓氏' '查询 指字' '五行 属木' '五行 属水' '五行 属火' '五行 属土'; do
    unchanged[$key]=${value[$key]}
done

# value_is KEY ALLOWED...: fails unless the key holds one of the allowed values.
value_is() {
    local key=$1 allowed
    shift
    for allowed in "$@"; do [[ ${value[$key]} == "$allowed" ]] && return 0; done
    fail "round $round: $key holds '${value[$key]}', expected one of: $(printf "'%s' " "$@")"
}

# holds KEY VALUE: the file holds the value now, as the store reads it.
holds() { read_values && [[ ${value[$1]} == "$2" ]]; }

# The round's steps. Each waits for its save to reach the file before the next, and gives input
# the program missed again; once the program is killed the rest are left out.
set_pick_list() { click $pick_list && xdotool key ctrl+a type "p$round" && click $pick_list_save; }
# The spin box has no typing, so it goes to 0 and steps up to the count: the same keys again
# after a missed one give the same value.
set_spaces_and_combine() {
    local keys=(Page_Down) step
    for ((step = 0; step < spaces; step++)); do keys+=(Up); done
    click $spaces_box && xdotool key "${keys[@]}"
    click $combine
}
# The pick list is set again first, so adding again after a missed step adds the names once.
add_all_to_pick_list() {
    click $pick_list && xdotool key ctrl+a type "p$round"
    click $result_box && xdotool key ctrl+a
    click $add_to_pick_list
}
round_steps() {
    settle 60 "round $round: the pick list" set_pick_list holds '选中 姓名' "p$round" &&
        append_and_save "round $round: the candidate list" "$candidates" "$candidates_save" c \
            holds '五行 属金' "${old_metal}c" &&
        settle 60 "round $round: the spaces count" set_spaces_and_combine holds '查询 空格' "$spaces" &&
        settle 60 "round $round: the names added" add_all_to_pick_list holds '选中 姓名' "p$round $names"
}

start_xvfb
start=$SECONDS
complete=0 # rounds whose every save was made before the kill
program_may_end=yes
for ((round = 1; round <= kills; round++)); do
    read_values
    old_pick=${value['选中 姓名']} old_metal=${value['五行 属金']} old_spaces=${value['查询 空格']}
    # A count other than the file's, 0 to 3: the spin box holds 0 at its lower end.
    spaces=$(((old_spaces + 1) % 4))
    names="王子涵$(printf "%${spaces}s" '')王子轩"

    start_program "$app/velquor"
    delay_ms=$((RANDOM % kill_window_ms))
    delay=$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))
    (sleep "$delay" && kill -KILL "$app_pid") &
    killer=$!
    round_steps || true
    wait "$killer" || true
    { wait "$app_pid"; } 2>/dev/null || true
    app_pid=

    read_values
    value_is '选中 姓名' "$old_pick" "p$round" "p$round $names"
    value_is '五行 属金' "$old_metal" "${old_metal}c"
    value_is '查询 空格' "$old_spaces" "$spaces"
    for key in "${!unchanged[@]}"; do value_is "$key" "${unchanged[$key]}"; done
    [[ $(other_lines | od -An -tx1) == "$others" ]] || fail "round $round: other lines changed"
    [[ ${value['选中 姓名']} != "p$round $names" ]] || ((++complete))
done 2> >(grep --line-buffered -v ' Killed  ' >&2) # bash's note on each killed program
final_metal=${value['五行 属金']}
saved=$((${#final_metal} - 2))
echo "PASS: $kills kills at random moments, every key old or new, other lines kept;" \
    "$saved candidate saves and $complete whole rounds reached the file; $redone inputs given again;" \
    "$((SECONDS - start)) s;" \
    "left in the folder: $(ls -A "$app" | grep -vxE 'velquor|myini\.ini' | tr '\n' ' ')"
