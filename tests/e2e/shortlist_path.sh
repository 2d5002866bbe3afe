#!/usr/bin/env bash
# A parent's paths from a first start to a shortlist, on the real program under Xvfb. From two
# lists: the starting lists, surname 李, the 木 and 水 lists, 两字组合, the name table, its 出处
# choice 有出处, its 五格 choice 人格地格总格吉 and its switch for no sound warning, ten names
# to the pick list. From a birth: surname 陈, a birth time in 生辰八字, 计算, 用建议五行取名,
# 女孩, the ten best names of the table (it opens sorted by 推荐) to the pick list.
# It counts each path's actions (a click, a key, a typed word) and fails above its limit; then
# it checks the names the file holds with the program's own analysis.
# Usage: shortlist_path.sh PROGRAM FILTER_DRIVER STARTING_SETTINGS [SCREENSHOT.png]
set -euo pipefail
export LC_ALL=C.UTF-8 # names are counted and cut by characters
program=$(realpath "$1")
filter_driver=$(realpath "$2")
starting_settings=$(realpath "$3")
screenshot=${4:+$(realpath "$4")}
action_limit=30
birth_action_limit=20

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
# Controls of the name table, from its top left corner: the 出处 and 五格 choices after 字级,
# the switch for no sound warning, the 性别 choice and its 女孩 item in the open list, the name
# cells of the first rows, the button that sends the selection to the pick list.
source_choice='320 51'
figure_choice='455 51'
no_homophone_warning='606 51'
gender_choice='746 51'
girl_item='739 97'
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

# A first start: the program's folder as installed, with the starting settings.
first_start() {
    if [[ -n $app_pid ]]; then
        kill "$app_pid"
        wait "$app_pid" 2>/dev/null || true
    fi
    rm -rf "$app"
    mkdir "$app"
    cp "$program" "$app/velquor"
    cp "$starting_settings" "$file"
    start_program "$app/velquor"
}

start_xvfb
first_start
wood_count=$(distinct_characters 属木)
water_count=$(distinct_characters 属水)
all_names=$((wood_count * water_count))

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
# window_at NAME: the program's window of that name (a pattern), and where it lies.
window_at() {
    found=$(xdotool search --all --onlyvisible --pid "$app_pid" --name "$1" 2>/dev/null | head -n1)
    [[ -n $found ]] || return 1
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$found")"
    found_x=$X found_y=$Y
}
# The name table's window, titled with the names shown of all.
find_table() {
    window_at "^名字分析（.* / $all_names）" || return 1
    table=$found table_x=$found_x table_y=$found_y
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
# 五格 likewise: the item below 不限 is 人格地格总格吉.
choose_good_figures() { settings_hold "五格=1" || { table_click $figure_choice && xdotool key Down Return; }; }
step 2 "the choice 人格地格总格吉" choose_good_figures settings_hold "五格=1"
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

# From a birth, with a first start again. 2023-03-08 14:20 has no 金 and no 火, so both are
# suggested and their two lists make the names.
first_start
actions=0
redone=0
birth_date=2023-03-08 birth_time=14:20
read -ra suggested <<<"$("$filter_driver" suggest $birth_date $birth_time)"
((${#suggested[@]} > 1)) || fail "the birth suggests ${suggested[*]}, not two elements or more"
suggested_lists=
for element in "${suggested[@]}"; do suggested_lists+="$(stored "属$element") "; done
read -r _ all_names girl_names tenth_best < <("$filter_driver" best 2 陈 "$suggested_lists")

# The surname, then 生辰八字 by its shortcut. The surname reaches the file only with the names,
# and a busy program can miss the key xdotool remaps to type it, so the box's text is read back
# through the clipboard before the chart opens. Given again, the box is emptied first.
surname_typed=
type_surname() {
    click $surname_box
    [[ -z $surname_typed ]] || xdotool key ctrl+a
    xdotool type 陈 && surname_typed=1
}
box_holds() { xdotool key ctrl+a ctrl+c && [[ $(timeout 5 xclip -o -selection clipboard 2>/dev/null) == "$1" ]]; }
step 2 "surname 陈" type_surname box_holds 陈
open_chart() { xdotool key ctrl+b; }
find_chart() { window_at '^生辰八字$' && chart_x=$found_x chart_y=$found_y; }
step 1 "the 生辰八字 window" open_chart find_chart
chart_click() { xdotool mousemove --sync $((chart_x + $1)) $((chart_y + $2)) click 1; }

# The year field clicked, each next field reached by Tab (which selects what it holds), Enter
# for 计算: the birth is kept when it is worked out.
birth_year='111 51'
name_from_suggested='56 576'
birth_typed=
type_birth() {
    local date
    IFS=- read -ra date <<<"$birth_date"
    chart_click $birth_year
    [[ -z $birth_typed ]] || xdotool key ctrl+a
    birth_typed=1
    xdotool type "${date[0]}" && xdotool key Tab && xdotool type "${date[1]#0}" &&
        xdotool key Tab && xdotool type "${date[2]#0}" && xdotool key Tab &&
        xdotool type "${birth_time%:*}" && xdotool key Tab && xdotool type "${birth_time#*:}" &&
        xdotool key Return
}
step 11 "the birth worked out" type_birth settings_hold "出生时间=$birth_date $birth_time"

name_from_birth() { window_at "^名字分析" || chart_click $name_from_suggested; }
table_of_birth() { settings_hold '姓氏=陈' && find_table; }
step 1 "用建议五行取名: the name table of $all_names names" name_from_birth table_of_birth

# 性别: a click opens the choice, a click on 女孩 in its list takes it. Given again, a list
# left open is not opened again.
windows_shown() { xdotool search --all --onlyvisible --pid "$app_pid" --name '' 2>/dev/null | wc -l; }
list_open() { (($(windows_shown) > windows_without_list)); }
windows_without_list=$(windows_shown)
choose_girl() {
    settings_hold "性别=2" && return
    list_open || table_click $gender_choice
    wait_for 30 "the 性别 list" list_open
    table_click $girl_item
}
girls_shown() { settings_hold "性别=2" && (($(shown_count) == girl_names)); }
step 2 "女孩: $girl_names names" choose_girl girls_shown

step 3 "the ten best in the pick list" pick_ten picked_ten

# The file read back: ten names of 陈 and two characters of the suggested lists, each among
# the ten highest 推荐 of the table, its first source 成词 or 相连 and not 伤感, no 谐音.
read -ra names <<<"$(stored 姓名)"
(($(printf '%s\n' "${names[@]}" | sort -u | wc -l) == 10)) || fail "the pick list repeats a name"
for name in "${names[@]}"; do
    [[ ${#name} == 3 && ${name:0:1} == 陈 && $suggested_lists == *"${name:1:1}"* &&
        $suggested_lists == *"${name:2:1}"* ]] ||
        fail "$name is not 陈 with two characters of the ${suggested[*]} lists"
done
verdicts=$("$filter_driver" best 2 陈 "$suggested_lists" "${names[@]}" | tail -n +2)
echo "$verdicts" | sed 's/^/  /'
while read -r name score source sad homophone; do
    ((${score#score=} >= tenth_best)) || fail "$name: $score, below the table's tenth best $tenth_best"
    [[ $source == source=成词 || $source == source=相连 ]] || fail "$name: first $source"
    [[ $sad == sad=no && $homophone == homophone=no ]] || fail "$name: $sad $homophone"
done <<<"$verdicts"

((actions <= birth_action_limit)) ||
    fail "the path from a birth took $actions actions, more than $birth_action_limit"
echo "PASS: from a first start and a birth (${suggested[*]}) to the ten best of $girl_names" \
    "names in $actions actions, input given again $redone times"
