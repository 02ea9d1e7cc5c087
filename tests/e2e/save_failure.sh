#!/usr/bin/env bash
# A save that fails at a close asks the user: the message box names the file and the reason
# and offers "Försök igen" and "Avsluta utan att spara"; at a signal the save is tried for a few
# seconds, then the program ends with a line on standard error. The folder cannot be made because a file stands in its
# place, which holds for root too.
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/a11y_bus.sh
source "$(dirname "$0")/a11y_bus.sh"
e2e_begin
a11y_begin

FOLDER=$XDG_CONFIG_HOME/Lumivik
tool() { /usr/bin/python3 "$(dirname "$0")/a11y_tool.py" "$@"; }

# The folder's place taken by a file; a change made in the window that a save would write.
start_blocked() {
    rm -rf "$FOLDER"
    printf 'in the way\n' >"$FOLDER"
    : >"$PROGRAM_LOG"
    lumivik_start
    a11y_note_processes
    click sldRed 0.985
}

expect_box() {
    local lines
    lines=$(tool box) || fail "the message box could not be read"
    for expected in "Inställningarna kunde inte sparas." \
        "Filen $FOLDER/Lumivik.ini kunde inte skrivas: its folder cannot be made." \
        "button: Försök igen" "button: Avsluta utan att spara"; do
        grep -qxF "$expected" <<<"$lines" || fail "the box lacks '$expected'; it shows: $lines"
    done
    running "$LUMIVIK_PID" || fail "the program ended while the box was open"
}

# "Försök igen" once the folder can be made: the save goes through and the program ends.
start_blocked
click avsluta
expect_box
rm "$FOLDER"
tool press "Försök igen"
lumivik_wait_exit
[[ $(stored_setting ColorSettings "Current Color") == 1 ]] ||
    fail "after the retry the file holds Current Color '$(stored_setting ColorSettings "Current Color")'"

# "Avsluta utan att spara": the program ends and the file in the folder's place is untouched.
start_blocked
click avsluta
expect_box
tool press "Avsluta utan att spara"
lumivik_wait_exit
[[ -f $FOLDER && $(cat "$FOLDER") == "in the way" ]] || fail "the file in the folder's place changed"
grep -q "the settings could not be written to $FOLDER/Lumivik.ini" "$PROGRAM_LOG" ||
    fail "no line on standard error says the save failed"

# SIGTERM: nobody to ask; the save is tried for about three seconds, then one line says it was
# given up, and the program ends.
start_blocked
kill -TERM "$LUMIVIK_PID"
started=$(date +%s%N)
lumivik_wait_exit
waited=$((($(date +%s%N) - started) / 1000000))
((waited >= 2500)) || fail "the save was given up after $waited ms"
[[ -f $FOLDER && $(cat "$FOLDER") == "in the way" ]] || fail "the file in the folder's place changed"
[[ $(grep -c "the settings could not be written to" "$PROGRAM_LOG") == 1 ]] ||
    fail "not one line on standard error about the failed save: $(cat "$PROGRAM_LOG")"
grep -q "given up after 3 s of trying" "$PROGRAM_LOG" || fail "no line says the save was given up"

# SIGTERM while the folder is in the way for a second more: the save goes through after all.
start_blocked
kill -TERM "$LUMIVIK_PID"
sleep 1
rm "$FOLDER"
lumivik_wait_exit
[[ $(stored_setting ColorSettings "Current Color") == 1 ]] ||
    fail "after the retries the file holds Current Color '$(stored_setting ColorSettings "Current Color")'"

# SIGTERM while the box is open: the box gets no answer and the program ends.
start_blocked
click avsluta
expect_box
kill -TERM "$LUMIVIK_PID"
lumivik_wait_exit
[[ $(cat "$FOLDER") == "in the way" ]] || fail "the file in the folder's place changed"
e2e_pass
