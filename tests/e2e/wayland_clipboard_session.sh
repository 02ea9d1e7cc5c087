#!/usr/bin/env bash
# The clipboard after closing on Wayland, run by wayland_pick.sh on a session bus of its own:
# headless sway offers data control and drops a closed client's clipboard, so the copied code is
# handed to wl-copy, which keeps it until another program copies. With copying off nothing is
# started and the clipboard keeps what it held.
set -euo pipefail
# shellcheck source=tests/e2e/sway_lib.sh
source "$1/sway_lib.sh"

start_sway

clipboard() { wl-paste --no-newline 2>/dev/null || true; }
clipboard_holds() { [[ $(clipboard) == "$1" ]]; }
mapped() {
    kill -0 "$lumivik_pid" 2>/dev/null || fail "the program ended at start-up"
    swaymsg -t get_tree | grep -q '"name": "Spektrova v1.0"'
}
ended() { ! kill -0 "$lumivik_pid" 2>/dev/null; }
gone() { ! running "$1"; }
keys() { wtype -s 1500 "$@"; }
tabs() { local i; for ((i = 0; i < $1; i++)); do printf -- '-k\nTab\n'; done; }

# Starts the program with automatic copying of the Hex code on (1) or off (0), types 200 into
# decRed (four Tabs from txtHexValue) and closes the window: by "Avsluta", eighteen Tabs on, or
# as its close box does.
round() {
    local copying=$1 closing=$2 status=0
    printf '[ColorSettings]\nAutoCopy=%s\nDecimal=False\nHexadecimal=True\nHtml=False\nVB=False\n' \
        "$copying" >"$settings"
    "$work/lumivik" >>"$log" 2>&1 &
    lumivik_pid=$!
    within 300 "the window did not appear" mapped
    mapfile -t to_decred < <(tabs 4)
    keys "${to_decred[@]}" 200
    if ((copying)); then
        within 300 "typing into decRed did not reach the clipboard" clipboard_holds "#C80000"
    fi
    if [[ $closing == avsluta ]]; then
        mapfile -t to_avsluta < <(tabs 18)
        keys "${to_avsluta[@]}" -k space
    else
        swaymsg -q '[title="^Spektrova v1\.0$"] kill'
    fi
    within 300 "the program did not end" ended
    wait "$lumivik_pid" || status=$?
    lumivik_pid=""
    ((status == 0)) || fail "the program ended with status $status"
    grep -qx 'Current%20Color=200' "$settings" || fail "settings: $(cat "$settings")"
}

# Copying on, closed by "Avsluta": the code stays, kept by one wl-copy, also 5 s later.
round 1 avsluta
within 30 "after closing the clipboard holds '$(clipboard)'" clipboard_holds "#C80000"
sleep 5
clipboard_holds "#C80000" || fail "5 s after closing the clipboard holds '$(clipboard)'"
[[ $(keepers | wc -l) == 1 ]] || fail "expected one keeper, found: $(keepers)"
[[ $(wl-paste --list-types) == *text/plain* ]] || fail "the keeper offers: $(wl-paste --list-types)"

# Another program copies: the keeper ends within a second.
keeper=$(keepers)
wl-copy other
within 10 "the keeper did not end when another program copied" gone "$keeper"
clipboard_holds other || fail "the clipboard holds '$(clipboard)', not what was copied last"

# Copying on, closed as by the close box: the program took the clipboard from the other
# program, and one keeper is left.
round 1 closebox
within 30 "after the close box the clipboard holds '$(clipboard)'" clipboard_holds "#C80000"
within 10 "expected one keeper, found: $(keepers)" test "$(keepers | wc -l)" == 1

# Copying off: nothing is started, and the clipboard keeps what it held.
wl-copy before
within 10 "wl-copy did not take the clipboard" clipboard_holds before
held=$(keepers)
round 0 avsluta
sleep 1
clipboard_holds before || fail "with copying off the clipboard holds '$(clipboard)'"
[[ $(keepers) == "$held" ]] || fail "with copying off the keepers are $(keepers), before $held"
grep -q 'could not be kept' "$log" && fail "a keep was reported"
echo "PASS: wayland_clipboard"
