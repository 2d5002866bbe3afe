#!/usr/bin/env bash
# Makes docs/screenshot.png: the built program under its own Xvfb, with a settings file of
# realistic lists, after a combination. Usage: docs/screenshot.sh build/ui/velquor [WxH]; with a
# screen size, such as 1366x768, the whole screen of that size goes to docs/screenshot-WxH.png.
set -euo pipefail
program=$(realpath "$1")
screen=${2:-}
out=$(realpath "$(dirname "$0")")/screenshot${screen:+-$screen}.png

source "$(dirname "$0")/../tests/e2e/x_session.sh"

cp "$program" "$work/velquor"
printf '%s\r\n' '[查询]' '姓氏=王' '指字=子' '空格=2' '[五行]' \
    '属金=鑫锦铭钧铎锐钰锋钊铮铠锡钦镇铄钢钟镕锴钥锵镛鉴' \
    '属木=林森楠桐梓柏松桦栋楷檀梧杉柯' '属水=涵泽洋浩淳润清沐源' '属火=炎煜烨炜焕灿晨' \
    '属土=坤垚培城均坦' '[选中]' '姓名=王子涵 王子铭 王子睿' |
    iconv -f UTF-8 -t CP936 >"$work/myini.ini"

start_xvfb "$screen"
start_program "$work/velquor"

click 1152 45 # 木 in the reference panel
click 576 161 # 起名组合
xdotool mousemove $((window_x + 700)) $((window_y + 790)) # out of the way of the buttons' highlight
sleep 1.5 # the banner's first line has faded in
shown=$window
[[ -z $screen ]] || shown=root
import -window "$shown" "$out"
echo "wrote $out"
