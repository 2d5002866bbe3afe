#!/usr/bin/env bash
# Kills the real program with SIGKILL at random moments while it saves the pick list, the
# candidate list and the query, driven from outside with xdotool, again and again. After each
# kill the settings file must read, each key must hold its value from before the round or one
# the round saved, and every other line of the file must be as it was.
#   crash_loop.sh PROGRAM STORE_DRIVER [KILLS]
set -euo pipefail
program=$(realpath "$1")
driver=$(realpath "$2")
kills=${3:-100}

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

start_xvfb
start=$SECONDS
complete=0 # rounds whose every save was made before the kill
for ((round = 1; round <= kills; round++)); do
    old_pick=${value['选中 姓名']} old_metal=${value['五行 属金']} old_spaces=${value['查询 空格']}
    step=Up spaces=$((old_spaces + 1))
    ((round % 2)) || step=Down spaces=$((old_spaces - 1))
    names="王子涵$(printf "%${spaces}s" '')王子轩"

    start_program "$app/velquor"
    delay=$(printf '0.%03d' $((RANDOM % 1000)))
    (sleep "$delay" && kill -KILL "$app_pid") &
    killer=$!
    # Steps after the kill click on nothing; the next start waits for them to end.
    {
        click $pick_list && xdotool key ctrl+a type "p$round"
        click $pick_list_save
        click $candidates && xdotool key ctrl+End type c
        click $candidates_save
        click $spaces_box && xdotool key "$step"
        click $combine
        click $result_box && xdotool key ctrl+a
        click $add_to_pick_list
    } 2>/dev/null || true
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
done
final_metal=${value['五行 属金']}
saved=$((${#final_metal} - 2))
echo "PASS: $kills kills at random moments, every key old or new, other lines kept;" \
    "$saved candidate saves and $complete whole rounds reached the file; $((SECONDS - start)) s;" \
    "left in the folder: $(ls -A "$app" | grep -vxE 'velquor|myini\.ini' | tr '\n' ' ')"
