#!/usr/bin/env bash
# Without XDG_RUNTIME_DIR (sudo, cron) no mode says a word about it: the commands print only
# what they are asked for, and the window opens and closes with nothing on standard error.
source "$(dirname "$0")/lib.sh"
e2e_begin
e2e_window_manager
unset XDG_RUNTIME_DIR

# Runs the program with the given arguments; its standard error must stay empty.
expect_quiet() {
    local errors=$E2E_TMP/errors
    "$LUMIVIK" "$@" >"$E2E_TMP/output" 2>"$errors" || fail "lumivik $* ended with status $?"
    [[ ! -s $errors ]] || fail "lumivik $* wrote on standard error: $(cat "$errors")"
}

expect_quiet --version
expect_quiet --help
expect_quiet --codes '#123456'
expect_quiet --favourites GPL
head -n 1 "$E2E_TMP/output" | grep -qx 'GIMP Palette' || fail "--favourites GPL printed no GIMP palette"
printf '#102030\n' >"$E2E_TMP/one.txt"
expect_quiet --import-favourites "$E2E_TMP/one.txt"

lumivik_start
wmctrl -i -c "$WIN"
lumivik_wait_exit
[[ ! -s $PROGRAM_LOG ]] || fail "the window wrote on standard error: $(cat "$PROGRAM_LOG")"
[[ $(stored_setting ColorFavorites 0) == 3153936 ]] ||
    fail "the imported favourite is '$(stored_setting ColorFavorites 0)', expected 3153936"
e2e_pass
