# Sourced by the end-to-end test and by docs/screenshot.sh: a work folder, a private Xvfb,
# and helpers to start the program and click in its window. All of it goes on exit.
work=$(mktemp -d)
xvfb_pid=
app_pid=
other_pids=() # further programs the caller started, ended on exit too
cleanup() {
    [[ -n $app_pid ]] && kill "$app_pid" 2>/dev/null || true
    for pid in "${other_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The caller may define show_state to print what it knows when a step fails.
fail() {
    echo "FAIL: $*" >&2
    [[ -s $work/app.log ]] && sed 's/^/  program: /' "$work/app.log" >&2
    declare -F show_state >/dev/null && show_state >&2
    exit 1
}

# wait_for SECONDS WHAT COMMAND...: polls COMMAND until it succeeds.
wait_for() {
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@"; do
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        sleep 0.1
    done
}

# start_xvfb [WIDTHxHEIGHT]: a screen of that size (1400x900 unless given) on a free display
# number. It never resets: a reset, when the last program has gone, would refuse the next one
# that connects meanwhile.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "${1:-1400x900}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    wait_for 30 "Xvfb" test -s "$work/display"
    export DISPLAY=:$(cat "$work/display")
    unset QT_QPA_PLATFORM # the test command sets offscreen for the unit tests
    export ASAN_OPTIONS=detect_leaks=0
}

window=
window_x=0
window_y=0
window_width=0
window_height=0
# The window of the program started last (its process's, when another copy runs too; any
# copy's while its process is not known yet).
find_window() {
    window=$(xdotool search --all --onlyvisible ${app_pid:+--pid "$app_pid"} \
        --name '^Velquor辅助起名软件V1.0$' 2>/dev/null | head -n1)
    [[ -n $window ]]
}

# start_program EXECUTABLE [ARGS]: starts it (or a command that execs it, such as setpriv) and
# waits for its window to show.
start_program() {
    "$@" >"$work/app.log" 2>&1 &
    app_pid=$!
    wait_for 60 "the window" find_window
    measure_window
}

# measure_window: where the window found lies; and the input focus on it.
measure_window() {
    local WIDTH HEIGHT X Y SCREEN WINDOW
    eval "$(xdotool getwindowgeometry --shell "$window")"
    window_x=$X window_y=$Y window_width=$WIDTH window_height=$HEIGHT
    xdotool windowfocus --sync "$window"
}

# click X Y: a left click at a point of the window's client area. A move with --sync to where
# the pointer already is would wait for ever, so a second click on a spot moves off it first.
click() {
    local x=$((window_x + $1)) y=$((window_y + $2)) X=-1 Y=-1 SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell 2>/dev/null)"
    ((X != x || Y != y)) || xdotool mousemove --sync $((x - 1)) "$y"
    xdotool mousemove --sync "$x" "$y" click 1
}

# A busy program acts on input late, so each step waits for its effect; input it has not acted
# on within this many seconds is taken as lost and given again.
redo_after=5
redone=0 # how often input was given again, for the summary line

# program_running: the program started last has not ended (a killed one stays a zombie until
# waited for, so its state tells, not its pid).
program_running() {
    local state
    [[ -n $app_pid ]] && read -r _ _ state _ 2>/dev/null <"/proc/$app_pid/stat" && [[ $state != Z ]]
}

# settle SECONDS WHAT INPUT CHECK...: runs the function INPUT, then polls CHECK, running INPUT
# again each redo_after seconds while CHECK fails; INPUT must do no harm when an earlier run
# lands after all. Fails at the deadline, or when the program ends, unless program_may_end is
# set: then it returns 1 at once.
program_may_end=
settle() {
    local deadline=$((SECONDS + $1)) what=$2 input=$3 next
    shift 3
    "$input"
    next=$((SECONDS + redo_after))
    until "$@"; do
        if ! program_running; then
            [[ -n $program_may_end ]] && return 1
            fail "the program ended while waiting for $what"
        fi
        ((SECONDS < deadline)) || fail "timed out waiting for $what"
        if ((SECONDS >= next)); then
            echo "  no effect after ${redo_after} s, input again: $what" >&2
            ((++redone))
            "$input"
            next=$((SECONDS + redo_after))
        fi
        sleep 0.1
    done
}

# file_mark FILE: changes with every save, which replaces the file by a new one.
file_mark() { stat -c '%i %.9Y %s' "$1" 2>/dev/null || echo none; }
