#!/usr/bin/env bash
# A parent's path from a first start to a shortlist, on the real program under Xvfb: the
# starting lists, surname 李, the 木 and 水 lists, 两字组合, the name table, its 出处 choice
# 有出处 and its switches for good figures and no sound warning, ten names to the pick list.
# It counts its actions (a click, a key chord, a typed word) and fails above the limit; then
# it checks the names the file holds with the program's own analysis.
# Usage: shortlist_path.sh PROGRAM FILTER_DRIVER STARTING_SETTINGS [SCREENSHOT.png]
set -euo pipefail
export LC_ALL=C.UTF-8 # names are counted and cut by characters
program=$(realpath "$1")
filter_driver=$(realpath "$2")
starting_settings=$(realpath "$3")
screenshot=${4:+$(realpath "$4")}
action_limit=30

source "$(dirname "$0")/x_session.sh"
source "$(dirname "$0")/window_controls.sh"

settings_text() { iconv -f CP936 -t UTF-8 "$file" | tr -d '\r'; }
settings_hold() { settings_text 2>/dev/null | grep -qxF -- "$1"; }
show_state() { settings_text | sed 's/^/  myini.ini: /'; }
stored() { settings_text | sed -n "s/^$1=//p"; }

# Controls of the main window beyond those the other tests use.
surname_box='100 163'
candidate_wood='1150 211' # 木 in the candidate panel's element switch
reference_water='1150 62' # 水 in the reference panel's
# Controls of the name table, from its top left corner: the 出处 choice after 字级 and its
# label, the switches after it, the name cells of the first rows, the button that sends the
# selection to the pick list.
source_choice='320 51'
good_figures='380 51'
no_homophone_warning='580 51'
first_row_y=102
row_height=20
name_column_x=80
table_add_to_pick_list='676 536'

actions=0
# step N WHAT INPUT CHECK...: the parent's step, N actions, settled like any input; an input
# given again because a busy program missed it is counted once, as a person acts once.
step() {
    local count=$1
    shift
    ((actions += count))
    settle 60 "$@"
}

# The names the table should hold: every 木 character before every 水 character.
distinct_characters() { stored "$1" | grep -o . | sort -u | wc -l; }

mkdir "$app"
cp "$program" "$app/velquor"
cp "$starting_settings" "$file"
wood_count=$(distinct_characters 属木)
water_count=$(distinct_characters 属水)
all_names=$((wood_count * water_count))

start_xvfb
start_program "$app/velquor"

# Surname, the two lists, 两字组合: the query stored with the surname shows it all landed.
choose_and_combine() {
    click $surname_box && xdotool key ctrl+a && xdotool type 李
    click $candidate_wood
    click $reference_water
    xdotool key ctrl+2
}
step 6 "李 combined from 木 and 水" choose_and_combine settings_hold '姓氏=李'

table=
table_x=0
table_y=0
# The name table's window, titled with the names shown of all.
find_table() {
    table=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "^名字分析（.* / $all_names）" \
        2>/dev/null | head -n1)
    [[ -n $table ]] || return 1
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$table")"
    table_x=$X table_y=$Y
}
open_table() { xdotool key ctrl+t; }
step 1 "the name table of $all_names names" open_table find_table
table_click() { xdotool mousemove --sync $((table_x + $1)) $((table_y + $2)) click 1; }
shown_count() {
    local title
    title=$(xdotool getwindowname "$table")
    title=${title#名字分析（}
    echo "${title%% / *}"
}

switch_on() {
    local where=$1 key=$2
    switch_input() { settings_hold "$key=1" || table_click $where; }
    step 1 "the switch $key" switch_input settings_hold "$key=1"
}
# 出处: a click opens the choice, the next item below 不限 is 有出处.
choose_with_source() { settings_hold "出处=1" || { table_click $source_choice && xdotool key Down Return; }; }
step 2 "the choice 有出处" choose_with_source settings_hold "出处=1"
switch_on "$good_figures" 人地总格吉
switch_on "$no_homophone_warning" 无谐音提示
fewer_than_all() { (($(shown_count) < all_names)); }
wait_for 30 "the table to be filtered" fewer_than_all
shown=$(shown_count)
((shown >= 10)) || fail "only $shown names pass the three filters"

# Ten rows by a click and a shift-click, then the table's 加入挑选列表.
pick_ten() {
    table_click $name_column_x $first_row_y
    xdotool keydown shift
    table_click $name_column_x $((first_row_y + 9 * row_height))
    xdotool keyup shift
    table_click $table_add_to_pick_list
}
picked_ten() { (($(stored 姓名 | wc -w) == 10)); }
step 3 "ten names in the pick list" pick_ten picked_ten

# The file read back: ten different names of 李, a 木 and a 水 character, each passing the
# three filters by the program's own analysis.
read -ra names <<<"$(stored 姓名)"
(($(printf '%s\n' "${names[@]}" | sort -u | wc -l) == 10)) || fail "the pick list repeats a name"
wood=$(stored 属木)
water=$(stored 属水)
for name in "${names[@]}"; do
    [[ ${#name} == 3 && ${name:0:1} == 李 && $wood == *"${name:1:1}"* && $water == *"${name:2:1}"* ]] ||
        fail "$name is not 李 with a 木 and a 水 character"
done
verdicts=$("$filter_driver" 1 "${names[@]}")
failing=$(grep -v ' source figures sound$' <<<"$verdicts" || true)
[[ -z $failing ]] || fail "names that fail a filter:"$'\n'"$failing"

if [[ -n $screenshot ]]; then
    xdotool mousemove $((table_x + 450)) $((table_y + 600))
    import -window root "$screenshot"
    echo "wrote $screenshot"
fi
((actions <= action_limit)) || fail "the path took $actions actions, more than $action_limit"
echo "PASS: from a first start to ten names ($shown of $all_names passing) in $actions actions," \
    "input given again $redone times"
