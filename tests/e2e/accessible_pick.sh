#!/usr/bin/env bash
# An armed pick as a screen reader meets it: a listener on a private accessibility bus, started
# before the program, hears the magnifier's notification once at each rest of the pointer with
# its position and code, hardly any while the pointer moves, and nothing from the live swatch
# while its colour stays.
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/a11y_bus.sh"

e2e_begin
a11y_begin
seed_copying Hexadecimal
xsetroot -solid '#336699'
listening=$E2E_TMP/listening
/usr/bin/python3 "$(dirname "$0")/accessible_pick_check.py" "$listening" &
checker=$!
HELPER_PIDS+=("$checker")
for _ in $(seq 100); do
    [[ -e $listening ]] && break
    sleep 0.1
done
[[ -e $listening ]] || fail "the listener did not start"
lumivik_start
a11y_note_processes
wait "$checker" || fail "the accessible pick checker failed"
lumivik_wait_exit
a11y_finish
e2e_pass
