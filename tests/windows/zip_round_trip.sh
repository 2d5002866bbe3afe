#!/usr/bin/env bash
# The Windows zip under Wine and its own Xvfb: unpacked into a folder with a Chinese name and a
# space, started on a myini.ini as the earlier Windows program wrote it (CR LF, code page 936,
# a list holding 瀅 and 琝, whose second bytes are "]" and "\"); a surname pasted, 起名组合, the
# names selected, 选中到列表, 保存, 退出系统; then the file read back: the query, the pick list,
# and every untouched line byte for byte. Run by scripts/windows/test.sh, in its Wine; a second
# argument saves a picture of the window with its names there (the README's).
set -euo pipefail
zip=$(realpath "$1")
picture=${2:+$(realpath -m "$2")}
: "${WINEPREFIX:?zip_round_trip.sh: no Wine prefix: run through scripts/windows/test.sh}"
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/x_session.sh"
source "$here/../e2e/window_controls.sh"

app="$work/桌面/起名 Velquor"
file=$app/Velquor-1.0-win64/myini.ini
settings_text() { iconv -f CP936 -t UTF-8 "$file" | tr -d '\r'; }
settings_hold() { settings_text 2>/dev/null | grep -qxF -- "$1"; }
show_state() { settings_text | sed 's/^/  myini.ini: /'; }
gbk() { printf "$1" | iconv -f UTF-8 -t CP936; }

mkdir -p "$app"
unzip -q "$zip" -d "$app"
# As WritePrivateProfileString leaves it: a comment, CR LF, the lists in code page 936.
gbk '; 起名\r\n[查询]\r\n指字=子\r\n[五行]\r\n属金=瀅琝\r\n属木=林 森\r\n[其他]\r\nk=v\r\n' >"$file"

start_xvfb
start_program "${VELQUOR_WINE:-/usr/lib/wine/wine64}" "$app/Velquor-1.0-win64/velquor.exe"
echo "  the window under Wine: ${window_width}x$window_height at $window_x,$window_y"

# xdotool types a Chinese character by remapping a key for a moment, which Wine reads too late:
# the surname comes from the clipboard, as a parent may paste it.
surname_box='100 163'
printf 李 | xclip -quiet -selection clipboard 2>/dev/null &
other_pids+=($!)
type_surname_and_combine() {
    click $surname_box && xdotool key ctrl+a ctrl+v
    click $combine
}
settle 90 "the query to be stored" type_surname_and_combine settings_hold '姓氏=李'
add_all_to_pick_list() {
    click $pick_list && xdotool key ctrl+a Delete
    click $result_box && xdotool key ctrl+a
    click $add_to_pick_list
}
settle 60 "the pick list to be stored" add_all_to_pick_list settings_hold '姓名=李子瀅  李子琝'
if [[ -n $picture ]]; then
    click $pick_list && sleep 1
    import -window "$window" "$picture" || fail "could not save the picture $picture"
fi
mark=$(file_mark "$file")
save_pick_list() { click $pick_list_save; }
saved() { [[ $(file_mark "$file") != "$mark" ]]; }
settle 60 "the pick list to be saved" save_pick_list saved

program_ended() { ! program_running; }
press_exit() { click 1191 773; } # 退出系统
settle 60 "the program to end" press_exit program_ended
status=0
wait "$app_pid" || status=$?
app_pid=
((status == 0)) || fail "the program ended with status $status"

expected=$(gbk '; 起名\r\n[查询]\r\n指字=子\r\n姓氏=李\r\n空格=2\r\n[五行]\r\n属金=瀅琝\r\n属木=林 森\r\n[其他]\r\nk=v\r\n[选中]\r\n姓名=李子瀅  李子琝\r\n' | od -An -tx1)
actual=$(od -An -tx1 "$file")
[[ $actual == "$expected" ]] || fail "settings file differs:"$'\n'"$(settings_text)"
leftovers=$(ls -A "$app/Velquor-1.0-win64" | grep -E '\.(lock|tmp)$|^myini\.ini\.' || true)
[[ -z $leftovers ]] || fail "left beside the settings file: $leftovers"
echo "PASS: the zip under Wine: surname pasted, combined, picked, saved, exited; the file kept"
