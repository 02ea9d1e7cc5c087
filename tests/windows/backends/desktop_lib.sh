# shellcheck shell=bash
# The Windows program on a desktop of its own: a private Xvfb with openbox, Wine in a prefix of
# its own (wine-lib.sh), and the tools that look at it as a person would (xdotool, xclip,
# ImageMagick's import). Source it, then desktop_begin. LUMIVIK, LUMIVIK_LAYOUT and
# LUMIVIK_TEST_TOOLS (the folder of painted_window.exe, hold_open.exe, client_origin.exe) come
# from CTest.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/windows/wine-lib.sh
source "$here/../wine-lib.sh"
# shellcheck source=tests/e2e/xvfb.sh
source "$here/../../e2e/xvfb.sh"

DESKTOP_PIDS=()
LUMIVIK_PID=""
SCENARIO_TMP=""
WINDOW_TITLE="Spektrova v1.0"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

desktop_end() {
    local pid
    [[ -z $LUMIVIK_PID ]] || kill "$LUMIVIK_PID" 2>/dev/null || true
    wine_end
    for pid in "${DESKTOP_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    [[ -z $SCENARIO_TMP ]] || rm -rf "$SCENARIO_TMP"
}

# A display of its own, its window manager, a fresh prefix; the pointer in the middle.
desktop_begin() {
    SCENARIO_TMP=$(mktemp -d)
    trap desktop_end EXIT
    start_xvfb "$SCENARIO_TMP/xvfb.log" ||
        fail "Xvfb did not start: $(cat "$SCENARIO_TMP/xvfb.log")"
    DESKTOP_PIDS+=("$XVFB_PID")
    openbox >/dev/null 2>&1 &
    DESKTOP_PIDS+=($!)
    unset WAYLAND_DISPLAY
    wine_new_prefix
    # Wine's first look at the pointer in a new prefix can be an old one: moved before any look.
    xdotool mousemove 640 512
}

running() {
    kill -0 "$1" 2>/dev/null
}

# A Windows program of the tests, started in the background; its pid in TOOL_PID.
tool_start() {
    local name=$1
    shift
    wine "$LUMIVIK_TEST_TOOLS/$name.exe" "$@" &
    TOOL_PID=$!
    DESKTOP_PIDS+=("$TOOL_PID")
}

# The painted window of the tests, shown: x y width height left right. Its colours as the
# screen shows them in PAINTED_LEFT and PAINTED_RIGHT.
paint_window() {
    local colours=$SCENARIO_TMP/painted.$$
    mkfifo "$colours"
    wine "$LUMIVIK_TEST_TOOLS/painted_window.exe" "$@" >"$colours" &
    DESKTOP_PIDS+=($!)
    local line
    read -r line <"$colours" || fail "the painted window did not appear"
    # shellcheck disable=SC2034 # the scenarios' to read
    read -r PAINTED_LEFT PAINTED_RIGHT <<<"${line//$'\r'/}"
    rm -f "$colours"
    for _ in $(seq 100); do
        [[ $(screen_pixel $(($1 + 1)) $(($2 + 1))) == "$PAINTED_LEFT" ]] && return 0
        sleep 0.1
    done
    fail "the painted window is not on the screen"
}

screen_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

clipboard() {
    xclip -selection clipboard -o 2>/dev/null || true
}

# The program's window; returns once it can be clicked, its client area's corner in OX, OY.
lumivik_start() {
    wine "$LUMIVIK" >"$SCENARIO_TMP/lumivik.out" 2>"$SCENARIO_TMP/lumivik.err" &
    LUMIVIK_PID=$!
    for _ in $(seq 200); do
        if read -r OX OY < <(wine "$LUMIVIK_TEST_TOOLS/client_origin.exe" "$WINDOW_TITLE" \
            2>/dev/null); then
            sleep 0.5
            return 0
        fi
        running "$LUMIVIK_PID" ||
            fail "the program ended at start: $(cat "$SCENARIO_TMP/lumivik.err")"
        sleep 0.1
    done
    fail "the window did not appear"
}

lumivik_wait_exit() {
    for _ in $(seq 100); do
        running "$LUMIVIK_PID" || break
        sleep 0.1
    done
    running "$LUMIVIK_PID" && fail "the program did not end"
    # shellcheck disable=SC2034 # the scenarios' to read
    LUMIVIK_STATUS=0
    # shellcheck disable=SC2034
    wait "$LUMIVIK_PID" || LUMIVIK_STATUS=$?
    LUMIVIK_PID=""
}

# Where a control of the design is on the screen, at the given fractions of its size.
control_point() {
    local name=$1 fx=${2:-0.5} fy=${3:-0.5} rect
    [[ -n ${LAYOUT:-} ]] || LAYOUT=$(wine "$LUMIVIK_LAYOUT" 2>/dev/null | tr -d '\r')
    rect=$(awk -v name="$name" '$1 == name { print $2, $3, $4, $5 }' <<<"$LAYOUT")
    [[ -n $rect ]] || fail "no control $name in the layout"
    awk -v ox="$OX" -v oy="$OY" -v fx="$fx" -v fy="$fy" -v r="$rect" \
        'BEGIN { split(r, a, " "); printf "%d %d\n", ox + a[1] + a[3] * fx, oy + a[2] + a[4] * fy }'
}

click() {
    local x y
    read -r x y < <(control_point "$@")
    xdotool mousemove "$x" "$y"
    sleep 0.05
    xdotool click 1
    sleep 0.2
}

# The Windows user's settings file in the prefix.
settings_file() {
    echo "$(wine_user_dir)/AppData/Roaming/Lumivik/Lumivik.ini"
}
