#!/usr/bin/env bash
# With a clipboard manager running, closing hands the copied code to the manager and nothing of
# the program is left.
source "$(dirname "$0")/lib.sh"
: "${CLIPBOARD_MANAGER_STANDIN:?CLIPBOARD_MANAGER_STANDIN must name the stand-in manager}"
e2e_begin
e2e_window_manager

manager_log=$E2E_TMP/manager.log
"$CLIPBOARD_MANAGER_STANDIN" >"$manager_log" 2>&1 &
HELPER_PIDS+=($!)
for _ in $(seq 50); do
    grep -qx ready "$manager_log" && break
    sleep 0.1
done
grep -qx ready "$manager_log" || fail "the clipboard manager did not start: $(cat "$manager_log")"

seed_copying Hexadecimal
lumivik_start
click 'picFavorite(7)'
expect_clipboard "#808080"
click avsluta
lumivik_wait_exit
grep -qx "saved #808080" "$manager_log" ||
    fail "the manager did not get the code; it says: $(cat "$manager_log")"
expect_no_lumivik_left 1
e2e_pass
