# shellcheck shell=bash
# The helpers of tests/windows/lib.sh, and what the scenarios of the Windows backends add: another
# program's window painted known colours, and the screen's pixels. LUMIVIK_TEST_TOOLS names the
# folder of painted_window.exe and hold_open.exe. Source it, then windows_begin.
# shellcheck source=tests/windows/lib.sh
source "$(dirname "${BASH_SOURCE[0]}")/../lib.sh"

: "${LUMIVIK_TEST_TOOLS:?LUMIVIK_TEST_TOOLS must name the folder of painted_window.exe}"

# What the screen shows at a point, as #RRGGBB.
screen_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# Another program's window, shown: x y width height left right (#RRGGBB, or buttonface). Its
# colours as the screen shows them in PAINTED_LEFT and PAINTED_RIGHT, its X window in
# PAINTED_ID.
paint_window() {
    local colours=$E2E_TMP/painted line id
    mkfifo "$colours"
    wine "$LUMIVIK_TEST_TOOLS/painted_window.exe" "$@" >"$colours" &
    HELPER_PIDS+=($!)
    read -r line <"$colours" || fail "the painted window did not appear"
    rm -f "$colours"
    # shellcheck disable=SC2034 # the scenarios' to read
    read -r PAINTED_LEFT PAINTED_RIGHT <<<"${line//$'\r'/}"
    for _ in $(seq 100); do
        [[ $(screen_pixel $(($1 + 1)) $(($2 + 1))) == "$PAINTED_LEFT" ]] && break
        sleep 0.1
    done
    [[ $(screen_pixel $(($1 + 1)) $(($2 + 1))) == "$PAINTED_LEFT" ]] ||
        fail "the painted window is not on the screen"
    PAINTED_ID=""
    for id in $(xdotool search --onlyvisible --name '^$' 2>/dev/null); do
        if xwininfo -id "$id" | grep -q "Absolute upper-left X:  $1\$"; then
            PAINTED_ID=$id
            break
        fi
    done
    [[ -n $PAINTED_ID ]] || fail "the painted window has no X window"
}
