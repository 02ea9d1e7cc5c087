#!/usr/bin/env bash
# Helpers for driving the real program on a private X server as a person would: xdotool moves
# the pointer and types, xclip reads the clipboard, the settings file is read as text.
# A scenario sources this file, calls e2e_begin, and ends with e2e_pass.
set -euo pipefail

: "${LUMIVIK:?LUMIVIK must name the program to test}"
# shellcheck source=tests/e2e/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
# Prints the design table's control rectangles; built beside the program.
LUMIVIK_LAYOUT=${LUMIVIK_LAYOUT:-$(dirname "$LUMIVIK")/tests/e2e/print_layout}

E2E_TMP=$(mktemp -d)
LUMIVIK_PID=""
XVFB_PID=""
WM_PID=""
# Programs a scenario starts in the background besides these; ended with the scenario.
HELPER_PIDS=()
export XDG_CONFIG_HOME=$E2E_TMP/config
SETTINGS_FILE=$XDG_CONFIG_HOME/Lumivik/Lumivik.ini
PROGRAM_LOG=$E2E_TMP/lumivik.log

fail() {
    echo "FAIL: $*" >&2
    if [[ -s $PROGRAM_LOG ]]; then
        echo "--- program output" >&2
        cat "$PROGRAM_LOG" >&2
    fi
    exit 1
}

# True while the process runs (an ended child waiting to be reaped counts as ended).
running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}

e2e_cleanup() {
    # The program saves its settings when it is told to end: let it finish before its folder goes.
    if [[ -n $LUMIVIK_PID ]] && kill "$LUMIVIK_PID" 2>/dev/null; then
        for _ in $(seq 100); do
            running "$LUMIVIK_PID" || break
            sleep 0.1
        done
        kill -9 "$LUMIVIK_PID" 2>/dev/null || true
    fi
    local pid
    for pid in "${HELPER_PIDS[@]}" $WM_PID; do
        kill "$pid" 2>/dev/null || true
    done
    [[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$E2E_TMP"
}

# Starts a private X server on a free display (1280x1024, or the size given as WxH).
e2e_begin() {
    trap e2e_cleanup EXIT
    mkdir -p "$XDG_CONFIG_HOME"
    start_xvfb "$E2E_TMP/xvfb.log" "${1:-1280x1024}" || fail "Xvfb did not start: $(cat "$E2E_TMP/xvfb.log")"
    # An X11 session of its own, also when the tests are run from a Wayland desktop.
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE
}

# Starts openbox, so that the window can be closed as a user closes it.
e2e_window_manager() {
    openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
    WM_PID=$!
    for _ in $(seq 50); do
        wmctrl -m >/dev/null 2>&1 && break
        sleep 0.1
    done
    wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"
}

e2e_pass() {
    echo "PASS: $(basename "$0" .sh)"
}

# Waits until the window of the program started as LUMIVIK_PID is mapped, checking every 0.1 s
# up to the given number of times (100); sets WIN, OX and OY (client origin).
lumivik_wait_window() {
    local tries=${1:-100}
    WIN=""
    for _ in $(seq "$tries"); do
        WIN=$(xdotool search --onlyvisible --name '^Spektrova v1\.0$' 2>/dev/null | head -n 1 || true)
        [[ -n $WIN ]] && break
        kill -0 "$LUMIVIK_PID" 2>/dev/null || fail "the program ended at start-up"
        sleep 0.1
    done
    [[ -n $WIN ]] || fail "the window did not appear"
    local info
    info=$(xwininfo -id "$WIN")
    OX=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    OY=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
}

# Starts the program and waits until its window is mapped and focused; sets WIN, OX and OY.
lumivik_start() {
    "$LUMIVIK" >>"$PROGRAM_LOG" 2>&1 &
    LUMIVIK_PID=$!
    lumivik_wait_window
    xdotool windowfocus --sync "$WIN" 2>/dev/null || true
    sleep 0.3
}

# Waits for a pick without the window, started as LUMIVIK_PID, to end; sets PICK_STATUS.
pick_wait() {
    for _ in $(seq 100); do
        running "$LUMIVIK_PID" || break
        sleep 0.05
    done
    running "$LUMIVIK_PID" && fail "the pick did not end"
    PICK_STATUS=0
    wait "$LUMIVIK_PID" || PICK_STATUS=$?
    LUMIVIK_PID=""
}

# Waits for the program to end by itself and checks that it ended well.
lumivik_wait_exit() {
    local status=0
    for _ in $(seq 100); do
        kill -0 "$LUMIVIK_PID" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$LUMIVIK_PID" 2>/dev/null && fail "the program did not end"
    wait "$LUMIVIK_PID" || status=$?
    LUMIVIK_PID=""
    ((status == 0)) || fail "the program ended with status $status"
}

# The processes of the program under test on this scenario's display, one id a line: the window
# and whatever it left running (its clipboard keeper).
lumivik_processes() {
    local exe link dir
    exe=$(readlink -f "$LUMIVIK")
    while read -r link; do
        dir=${link%/exe}
        grep -qxzF "DISPLAY=$DISPLAY" "$dir/environ" 2>/dev/null || continue
        echo "${dir#/proc/}"
    done < <(find /proc -mindepth 2 -maxdepth 2 -name exe \( -lname "$exe" -o -lname '*/lumivik-clipboard' \) \
        2>/dev/null)
}

# The clipboard keepers among them, one id a line.
keeper_processes() {
    local pid
    for pid in $(lumivik_processes); do
        [[ $(readlink "/proc/$pid/exe" 2>/dev/null) == */lumivik-clipboard ]] && echo "$pid"
    done
    return 0
}

# Waits up to the given seconds (default 1) until no process of the program is left.
expect_no_lumivik_left() {
    local seconds=${1:-1} left=""
    for _ in $(seq $((seconds * 20))); do
        left=$(lumivik_processes)
        [[ -z $left ]] && return 0
        sleep 0.05
    done
    fail "processes of the program are left: $(ps -o pid=,args= -p "${left//$'\n'/,}")"
}

# The rectangle of a control in window pixels: "x y width height", as the design table has it.
control_rect() {
    [[ -s $E2E_TMP/layout ]] || "$LUMIVIK_LAYOUT" >"$E2E_TMP/layout" || fail "no layout from $LUMIVIK_LAYOUT"
    local rect
    rect=$(awk -v name="$1" '$1 == name { print $2, $3, $4, $5 }' "$E2E_TMP/layout")
    [[ -n $rect ]] || fail "no layout known for $1"
    echo "$rect"
}

# Screen coordinates of a point inside a control, given as fractions of its size (default centre).
control_point() {
    local name=$1 fx=${2:-0.5} fy=${3:-0.5} x y w h
    read -r x y w h < <(control_rect "$name")
    awk -v ox="$OX" -v oy="$OY" -v x="$x" -v y="$y" -v w="$w" -v h="$h" -v fx="$fx" -v fy="$fy" \
        'BEGIN { printf "%d %d\n", ox + x + w * fx, oy + y + h * fy }'
}

# Clicks a control (at its centre, or at the given fractions of its size).
click() {
    local sx sy
    read -r sx sy < <(control_point "$@")
    # No --sync: it waits for a pointer move, which never comes when the pointer is already there.
    xdotool mousemove "$sx" "$sy"
    sleep 0.05
    xdotool click 1
    sleep 0.15
}

# Presses the left button at one point, moves in steps to another and releases there.
drag() {
    local x1=$1 y1=$2 x2=$3 y2=$4 steps=${5:-10} i
    xdotool mousemove "$x1" "$y1"
    sleep 0.05
    xdotool mousedown 1
    for ((i = 1; i <= steps; i++)); do
        xdotool mousemove $((x1 + (x2 - x1) * i / steps)) $((y1 + (y2 - y1) * i / steps))
        sleep 0.03
    done
    xdotool mouseup 1
    sleep 0.2
}

clipboard() {
    xclip -selection clipboard -o 2>/dev/null || true
}

# The clipboard converted to one target, e.g. UTF8_STRING or STRING.
clipboard_as() {
    xclip -selection clipboard -o -t "$1" 2>/dev/null || true
}

# Another program takes the clipboard with a text and holds it until the scenario ends.
take_clipboard() {
    printf '%s' "$1" | xclip -i -selection clipboard -quiet >/dev/null 2>&1 &
    HELPER_PIDS+=($!)
    expect_clipboard "$1"
}

# Waits until the clipboard holds the expected text.
expect_clipboard() {
    local expected=$1 seen=""
    for _ in $(seq 50); do
        seen=$(clipboard)
        [[ $seen == "$expected" ]] && return 0
        sleep 0.1
    done
    fail "clipboard holds '$seen', expected '$expected'"
}

# Writes settings as a previous run would have left them (INI text).
seed_settings() {
    mkdir -p "$(dirname "$SETTINGS_FILE")"
    cat >"$SETTINGS_FILE"
}

# Settings with automatic copying on and one code chosen: Decimal, Hexadecimal, Html or VB.
seed_copying() {
    local chosen=$1 option
    {
        echo "[ColorSettings]"
        echo "AutoCopy=1"
        for option in Decimal Hexadecimal Html VB; do
            [[ $option == "$chosen" ]] && echo "$option=True" || echo "$option=False"
        done
    } | seed_settings
}

# The text stored under a key of a section of the settings file.
stored_setting() {
    local section=$1 key=${2// /%20}
    awk -v section="[$section]" -v key="$key" '
        /^\[/ { inside = ($0 == section); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$SETTINGS_FILE"
}

# Paints the desktop in stripes 8 pixels wide: x = 16k..16k+7 in the first colour,
# 16k+8..16k+15 in the second.
stripe_desktop() {
    printf '#define s_width 16\n#define s_height 1\nstatic unsigned char s_bits[] = {\n 0xff, 0x00};\n' \
        >"$E2E_TMP/stripes.xbm"
    xsetroot -bitmap "$E2E_TMP/stripes.xbm" -fg "$1" -bg "$2"
}

# The magnifiers shown, one window id a line: each is named by its caption, "X, Y  #RRGGBB".
magnifiers() {
    xdotool search --onlyvisible --name '^[0-9]+, [0-9]+' 2>/dev/null || true
}

expect_no_magnifier() {
    for _ in $(seq 20); do
        [[ -z $(magnifiers) ]] && return 0
        sleep 0.1
    done
    fail "${ROW:+$ROW: }the magnifier is still shown: $(xdotool getwindowname "$(magnifiers | head -n 1)")"
}
