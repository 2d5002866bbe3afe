# Sourced after x_session.sh by the crash, two-copy and refused-write tests: the program's
# folder, where the window's controls are (client coordinates from the layout), and the
# settings file's values read by the program's own store through the store driver.

# The program's folder and its settings file, and what a failed step prints.
app=$work/app
file=$app/myini.ini
show_state() { iconv -f CP936 -t UTF-8 "$file" | sed 's/^/  myini.ini: /'; }

# Controls, as "x y" for click.
pick_list='1183 400'
pick_list_save='1184 725'
candidates='500 230'
candidates_save='1207 232'
references='500 70'
references_save='1207 65'
reference_metal='1150 22' # first item of the reference panel's element switch
combine='576 161'
result_box='516 510'
add_to_pick_list='1069 726'
spaces_box='99 727'

# hex TEXT: the text in code page 936, as the store driver takes it.
hex() {
    local bytes
    bytes=$(printf %s "$1" | iconv -f UTF-8 -t CP936 | xxd -p | tr -d '\n')
    printf %s "$bytes"
}

# The keys whose values the tests follow, as "section key".
tracked_keys=('查询 姓氏' '查询 指字' '查询 空格' '五行 属金' '五行 属木' '五行 属水' '五行 属火'
    '五行 属土' '选中 姓名')

# open_store DRIVER FILE: starts the store driver on the file, kept running for store_values
# (a start per read would cost more than the read).
open_store() {
    local key
    store_requests=
    for key in "${tracked_keys[@]}"; do
        store_requests+="read $(hex "${key% *}") $(hex "${key#* }") $(hex '<none>')"$'\n'
    done
    coproc store_driver { "$1" "$2" serve; }
    other_pids+=("$store_driver_PID")
}

# store_values: one line per tracked key, "section key=value" in UTF-8 ("<none>" for a missing
# key), as the store reads them now. Values hold no line breaks here.
store_values() {
    local key answer answers=
    printf %s "$store_requests" >&"${store_driver[1]}"
    for key in "${tracked_keys[@]}"; do
        read -r answer <&"${store_driver[0]}"
        answers+="${answer#value }0a"
    done
    paste -d= <(printf '%s\n' "${tracked_keys[@]}") <(xxd -r -p <<<"$answers" | iconv -f CP936 -t UTF-8)
}

# append_and_save WHAT BOX SAVE TEXT CHECK...: types TEXT at the end of a list box and saves
# the box, until CHECK holds. Typing twice would add the text twice, so it is typed again only
# once a save that came after the typing left the file without it; a missed save click is
# clicked again. Returns 1, like settle, when the program may end and has.
append_and_save() {
    local what=$1 box=$2 save=$3 text=$4 mark=
    shift 4
    # The input settle repeats: the typing and the save at first; then the save alone while
    # no save came, or the typing again when one came without it.
    append_or_save() {
        if [[ -n $mark && $(file_mark "$file") == "$mark" ]]; then
            click $save
            return
        fi
        mark=$(file_mark "$file")
        click $box && xdotool key ctrl+End type -- "$text"
        click $save
    }
    settle 90 "$what" append_or_save "$@"
}
