#!/usr/bin/env bash
# Makes docs/screenshot.png: the built program under its own Xvfb, with a settings file of
# realistic lists, after a combination. Usage: docs/screenshot.sh build/ui/velquor
set -euo pipefail
program=$(realpath "$1")
out=$(realpath "$(dirname "$0")")/screenshot.png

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

cp "$program" "$work/velquor"
printf '%s\r\n' '[查询]' '姓氏=王' '指字=子' '空格=2' '[五行]' \
    '属金=鑫锦铭钧铎锐钰锋钊铮铠锡钦镇铄钢钟镕锴钥锵镛鉴' \
    '属木=林森楠桐梓柏松桦栋楷檀梧杉柯' '属水=涵泽洋浩淳润清沐源' '属火=炎煜烨炜焕灿晨' \
    '属土=坤垚培城均坦' '[选中]' '姓名=王子涵 王子铭 王子睿' |
    iconv -f UTF-8 -t CP936 >"$work/myini.ini"

Xvfb -displayfd 3 -screen 0 1400x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
until [[ -s $work/display ]]; do sleep 0.1; done
export DISPLAY=:$(cat "$work/display")
unset QT_QPA_PLATFORM
export ASAN_OPTIONS=detect_leaks=0

"$work/velquor" &
app_pid=$!
window=
for _ in $(seq 600); do
    window=$(xdotool search --onlyvisible --name '^Velquor辅助起名软件V1.0$' 2>/dev/null | head -n1) && [[ -n $window ]] && break
    sleep 0.1
done
[[ -n $window ]] || { echo "no window" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$window")"
click() { xdotool mousemove --sync $((X + $1)) $((Y + $2)) click 1; }

click 1152 45 # 木 in the reference panel
click 576 161 # 起名组合
xdotool mousemove $((X + 700)) $((Y + 790)) # out of the way of the buttons' highlight
sleep 1.5 # the banner's first line has faded in
import -window "$window" "$out"
echo "wrote $out"
