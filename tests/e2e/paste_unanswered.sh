#!/usr/bin/env bash
# A paste while the program holding the clipboard does not answer: Shift+Insert gives up within
# about a second with one line on standard error, and the window goes on at once; a large answer
# that comes in parts (INCR) still pastes as much as the field takes.
source "$(dirname "$0")/lib.sh"
e2e_begin
seed_copying Decimal
lumivik_start

# Starts the stand-in owner with the given answer and waits until it holds the clipboard.
OWNERS=0
own_clipboard() {
    local out=$E2E_TMP/owner-$((++OWNERS)).out
    "$CLIPBOARD_OWNER_STANDIN" "$@" >"$out" 2>&1 &
    HELPER_PIDS+=($!)
    for _ in $(seq 100); do
        [[ $(head -n 1 "$out" 2>/dev/null) == ready ]] && return 0
        sleep 0.05
    done
    fail "the stand-in owner ($1) did not take the clipboard"
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Waits for the clipboard to hold the text; xclip itself would wait for ever on the silent owner.
expect_clipboard_soon() {
    local seen=""
    for _ in $(seq 100); do
        seen=$(timeout 0.3 xclip -selection clipboard -o 2>/dev/null || true)
        [[ $seen == "$1" ]] && return 0
        sleep 0.02
    done
    fail "clipboard holds '$seen', expected '$1'"
}

# Pastes by the given xdotool command while the owner stays silent and clicks the slider at
# once: the click waits behind the paste, and the code it copies shows when the window goes on.
# Checks that this took under two seconds (the patience of one second, the click's own pauses
# and the clipboard's polling) and that the pastes so far left as many lines as given.
expect_paste_given_up() {
    local what=$1 code=$2 reported=$3 start took lines
    shift 3
    start=$(now_ms)
    xdotool "$@"
    click sldRed 0.985
    expect_clipboard_soon "$code"
    took=$(($(now_ms) - start))
    echo "$what with a silent owner and a slider click: $took ms"
    ((took < 2000)) || fail "the window was held up for $took ms"
    lines=$(grep -c "nothing pasted: the program holding the text did not answer" "$PROGRAM_LOG" || true)
    ((lines == reported)) || fail "$lines lines about the pastes on standard error, expected $reported"
}

own_clipboard silent
click decRed
expect_paste_given_up paste "&000001" 1 key shift+Insert
[[ $(grep -c '^lumivik:' "$PROGRAM_LOG") == 1 ]] || fail "more reports than that line"

# The middle button pastes the primary selection the same way: a silent owner holds it up for
# a second at most.
own_clipboard silent --primary
click decGreen
read -r x y < <(control_point decGreen)
xdotool mousemove "$x" "$y"
sleep 0.05
expect_paste_given_up "middle-button paste" "&000002" 2 click 2

# A mebibyte of sevens in parts: the red hex field takes two of them, 0x77 is red 119.
own_clipboard incr $((1 << 20))
click hexRed
xdotool key End shift+Home shift+Insert
expect_clipboard_soon "&000119"

click avsluta
lumivik_wait_exit
e2e_pass
