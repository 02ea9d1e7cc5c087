#!/usr/bin/env bash
# lumivik.exe --pick under Wine: the magnifier shows the pixel under the pointer at once; a press
# on another program's window prints its code and a newline and ends with status 0, the code on
# the clipboard; a right press and Escape cancel with status 1 and print nothing; the arrows move
# the pointer by a pixel, by ten with Shift, and Enter takes the pixel reached; a button face
# prints its system colour constant. The time from the start to the magnifier is printed.
# shellcheck source=tests/windows/backends/backends_lib.sh
source "$(dirname "$0")/backends_lib.sh"
windows_begin

paint_window 100 100 200 100 '#FF8000' buttonface
PICK_OUT=$E2E_TMP/pick.out
PICK_ERR=$E2E_TMP/pick.err

# The magnifier's title: the position and the code of its centre.
magnifier() {
    local id
    id=$(magnifiers | head -n 1)
    [[ -z $id ]] || xdotool getwindowname "$id" 2>/dev/null || true
}

# Starts a pick with the pointer at x, y and waits until it is armed: the magnifier is shown.
pick_start() {
    local x=$1 y=$2 started
    shift 2
    xdotool mousemove "$x" "$y"
    # Keys reach Wine only while one of its windows has the X focus: the painted one.
    xdotool windowfocus --sync "$PAINTED_ID"
    started=$(date +%s%N)
    wine "$LUMIVIK" --pick "$@" >"$PICK_OUT" 2>"$PICK_ERR" &
    LUMIVIK_PID=$!
    for _ in $(seq 400); do
        if [[ -n $(magnifier) ]]; then
            ARMED_MS=$((($(date +%s%N) - started) / 1000000))
            return 0
        fi
        running "$LUMIVIK_PID" || fail "the pick ended before it was armed: $(cat "$PICK_ERR")"
        sleep 0.025
    done
    fail "the pick was not armed"
}

expect_picked() {
    local code=$1 what=$2
    ((PICK_STATUS == 0)) || fail "$what: status $PICK_STATUS: $(cat "$PICK_ERR")"
    [[ $(tr -d '\r' <"$PICK_OUT") == "$code" ]] ||
        fail "$what: printed '$(cat "$PICK_OUT")', expected '$code'"
    [[ $(clipboard) == "$code" ]] || fail "$what: the clipboard holds '$(clipboard)'"
}

# The first pick of a fresh prefix, then another: both timed.
pick_start 150 150 --format hex
first_ms=$ARMED_MS
[[ $(magnifier) == "150, 150"*"#FF8000"* ]] || fail "the magnifier shows '$(magnifier)'"
xdotool click 1
pick_wait
expect_picked "#FF8000" "a press on another program's window"
pick_start 150 150 --format hex
echo "start to armed: ${first_ms} ms the first time, ${ARMED_MS} ms the second"
xdotool key Left Return
pick_wait
expect_picked "#FF8000" "one step left, Enter"

# Five pixels left of the halves' border, then right by one and by ten.
pick_start 195 150 --format hex
xdotool key Right Right Right Right Right Return
pick_wait
expect_picked "$PAINTED_RIGHT" "five steps right to the button face"
pick_start 195 150 --format hex
xdotool key shift+Right Left Left Left Left Left Left Return
pick_wait
expect_picked "#FF8000" "ten right and six back"

# The button face is the desktop's, and its constant says so.
pick_start 250 150 --format vb
xdotool click 1
pick_wait
expect_picked "&H8000000F&" "the button face in Visual Basic"

# Cancelled: status 1, nothing printed, the clipboard as it was.
for cancel in "key Escape" "click 3"; do
    pick_start 150 150
    # shellcheck disable=SC2086
    xdotool $cancel
    pick_wait
    ((PICK_STATUS == 1)) || fail "$cancel: status $PICK_STATUS, expected 1"
    [[ ! -s $PICK_OUT ]] || fail "$cancel: printed '$(cat "$PICK_OUT")'"
    [[ $(clipboard) == "&H8000000F&" ]] || fail "$cancel: the clipboard holds '$(clipboard)'"
done
e2e_pass
