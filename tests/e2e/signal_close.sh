#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP, as a log-out, a shutdown or kill send them, close the window as its
# close box does: what was changed is saved and the program ends with status 0.
source "$(dirname "$0")/lib.sh"
e2e_begin

# A shell starts background jobs with SIGINT ignored, and a program keeps a signal ignored that
# it was started with; start it as a desktop would, with every signal at its default.
program=$LUMIVIK
LUMIVIK=$E2E_TMP/lumivik-started
printf '#!/bin/sh\nexec env --default-signal "%s" "$@"\n' "$program" >"$LUMIVIK"
chmod +x "$LUMIVIK"

for signal in TERM INT HUP; do
    seed_copying Decimal
    lumivik_start
    click chkAutoCopy
    kill -s "$signal" "$LUMIVIK_PID"
    lumivik_wait_exit
    [[ $(stored_setting ColorSettings AutoCopy) == 0 ]] ||
        fail "after SIG$signal the settings hold AutoCopy=$(stored_setting ColorSettings AutoCopy)"
done

# A copy killed while it removed a stale lock leaves the lock, naming a process that is gone, and
# an empty removal lock: they hold up no save.
seed_copying Decimal
lumivik_start
click chkAutoCopy
printf '4999999\nlumivik\n%s\n' "$(hostname)" >"$SETTINGS_FILE.lock"
: >"$SETTINGS_FILE.lock.rmlock"
kill -s TERM "$LUMIVIK_PID"
lumivik_wait_exit
[[ $(stored_setting ColorSettings AutoCopy) == 0 ]] ||
    fail "beside a stale lock the settings hold AutoCopy=$(stored_setting ColorSettings AutoCopy)"
[[ ! -e $SETTINGS_FILE.lock && ! -e $SETTINGS_FILE.lock.rmlock ]] || fail "a lock file is left"
e2e_pass
