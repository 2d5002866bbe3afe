#!/usr/bin/env bash
# Makes docs/bazi.png: the 生辰八字 window of the built program under its own Xvfb, on a kept
# birth time. Usage: docs/bazi-screenshot.sh build/ui/velquor
set -euo pipefail
program=$(realpath "$1")
out=$(realpath "$(dirname "$0")")/bazi.png

source "$(dirname "$0")/../tests/e2e/x_session.sh"

cp "$program" "$work/velquor"
printf '%s\r\n' '[五行]' '属金=铭锦钰' '属水=涵泽洋' '[八字]' '出生时间=2021-02-03 22:59' \
    '晚子时=次日' '经度=116.40' | iconv -f UTF-8 -t CP936 >"$work/myini.ini"

start_xvfb
start_program "$work/velquor"
click 514 726 # 生辰八字, under the result box
chart_window() {
    chart=$(xdotool search --all --onlyvisible --pid "$app_pid" --name '^生辰八字$' 2>/dev/null |
        head -n1)
    [[ -n $chart ]]
}
wait_for 30 "the 生辰八字 window" chart_window
sleep 0.5
import -window "$chart" "$out"
echo "wrote $out"
