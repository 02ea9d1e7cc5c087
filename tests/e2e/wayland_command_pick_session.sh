#!/usr/bin/env bash
# lumivik --pick as a native Wayland client, run by wayland_pick.sh on a session bus of its
# own: headless sway and the stand-in desktop portal. A pick through the portal prints the code
# and exits 0, the clipboard holding the code after the program has ended; a cancel prints
# nothing and exits 1; a portal that fails, and no portal at all, exit 2 with one line each.
set -euo pipefail
# shellcheck source=tests/e2e/sway_lib.sh
source "$1/sway_lib.sh"
out=$work/pick.out

start_sway

# Runs one pick to its end, at most 30 s; sets status, its output in $out, its errors in $log.
status=0
pick() {
    status=0
    timeout 30 "$work/lumivik" --pick "$@" >"$out" 2>"$log" || status=$?
    ((status != 124)) || fail "the pick did not end"
}
# Exactly one line on standard error, containing the text.
said_one_line() {
    [[ $(wc -l <"$log") == 1 ]] && grep -q "$1" "$log"
}

# No portal on the bus.
pick
((status == 2)) || fail "without a portal: status $status"
[[ ! -s $out ]] || fail "without a portal: printed '$(cat "$out")'"
said_one_line "no desktop portal" || fail "without a portal: said '$(cat "$log")'"

"$work/stand_in_portal.py" --log "$work/portal.log" colour:0.2,0.4,0.6 cancel error \
    >"$work/portal.out" 2>&1 &
portal_pid=$!
wait_until "the stand-in portal did not start" grep -q ready "$work/portal.out"

pick --format rgb
((status == 0)) || fail "the pick: status $status: $(cat "$log")"
[[ $(cat "$out") == "rgb(51, 102, 153)" ]] || fail "the pick printed '$(cat "$out")'"
clipboard_holds() { [[ $(wl-paste --no-newline 2>/dev/null) == "rgb(51, 102, 153)" ]]; }
wait_until "the clipboard does not hold the code after the end: $(wl-paste 2>&1)" clipboard_holds

pick
((status == 1)) || fail "the cancelled pick: status $status: $(cat "$log")"
[[ ! -s $out ]] || fail "the cancelled pick printed '$(cat "$out")'"

pick
((status == 2)) || fail "the failing portal: status $status"
[[ ! -s $out ]] || fail "the failing portal: printed '$(cat "$out")'"
said_one_line "no colour picked" || fail "the failing portal: said '$(cat "$log")'"

# Each asked over no window of the program's.
[[ $(wc -l <"$work/portal.log") == 3 ]] || fail "the portal was asked: $(cat "$work/portal.log")"
! grep -Evxq ' lumivik[0-9]+' "$work/portal.log" || fail "the portal was asked: $(cat "$work/portal.log")"
echo "PASS: wayland_command_pick"
