#!/usr/bin/env bash
# The settings under Wine: a close writes them to the user's roaming application data,
# AppData\Roaming\Lumivik\Lumivik.ini, in INI format with the same keys as on Linux. A file that
# another program holds open for a moment is replaced once it is let go; one held longer makes
# the close ask, and "Försök igen" saves once it is free.
# shellcheck source=tests/windows/backends/backends_lib.sh
source "$(dirname "$0")/backends_lib.sh"
windows_begin

# The question box has the window's title: a second window of that name.
box_open() {
    (($(xdotool search --onlyvisible --name '^Spektrova v1\.0$' 2>/dev/null | wc -l) >= 2))
}

# A start that makes the red channel one more, and its close.
start_and_change() {
    lumivik_start
    click sldRed 0.985
}

# The held file, while hold_open.exe runs: it says so once it has it.
hold() {
    local said
    said=$(mktemp -p "$E2E_TMP" held.XXXXXX)
    wine "$LUMIVIK_TEST_TOOLS/hold_open.exe" "$(winepath -w "$SETTINGS_FILE")" "$1" >"$said" &
    HOLDER_PID=$!
    HELPER_PIDS+=("$HOLDER_PID")
    for _ in $(seq 100); do
        grep -q held "$said" && return 0
        sleep 0.05
    done
    fail "hold_open.exe did not take the file"
}

start_and_change
click avsluta
lumivik_wait_exit
[[ -f $SETTINGS_FILE ]] ||
    fail "no settings file in AppData/Roaming: $(find "$(wine_user_dir)" -name '*.ini')"
[[ $(stored_setting ColorSettings "Current Color") == 1 ]] ||
    fail "Current Color is '$(stored_setting ColorSettings "Current Color")'"
for key in AutoCopy Decimal Hexadecimal Html VB "Number of Characters"; do
    [[ -n $(stored_setting ColorSettings "$key") ]] || fail "the file lacks ColorSettings/$key"
done
[[ $(stored_setting ColorFavorites 14) == 16777215 ]] || fail "the favourites are not in the file"

# Held for a moment: the close waits it out and saves.
start_and_change
hold 150
click avsluta
lumivik_wait_exit
[[ $(stored_setting ColorSettings "Current Color") == 2 ]] ||
    fail "after a short hold Current Color is '$(stored_setting ColorSettings "Current Color")'"
box_open && fail "a short hold asked"

# Held for long: the close asks; "Försök igen", the default, saves once it is let go.
start_and_change
hold 60000
click avsluta
for _ in $(seq 50); do
    box_open && break
    sleep 0.1
done
box_open || fail "no question while the file is held"
running "$LUMIVIK_PID" || fail "the program ended while the file was held"
[[ $(stored_setting ColorSettings "Current Color") == 2 ]] || fail "the held file changed"
kill "$HOLDER_PID"
wait "$HOLDER_PID" 2>/dev/null || true
xdotool key Return
lumivik_wait_exit
[[ $(stored_setting ColorSettings "Current Color") == 3 ]] ||
    fail "after the retry Current Color is '$(stored_setting ColorSettings "Current Color")'"
e2e_pass
