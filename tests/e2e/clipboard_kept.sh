#!/usr/bin/env bash
# With no clipboard manager, the code copied last stays pasteable after the window closes, by
# "Avsluta" or by the close box, until another program takes the clipboard; then nothing of
# the program is left. A new start that copies takes the clipboard back in the ordinary way.
source "$(dirname "$0")/lib.sh"
e2e_begin
e2e_window_manager

# The code of favourite 7 (0xC0C0C0 in the QuickBASIC colours).
favourite_code="#808080"

seed_copying Hexadecimal
lumivik_start
click 'picFavorite(7)'
expect_clipboard "$favourite_code"
click avsluta
lumivik_wait_exit
xdotool search --name '^Spektrova v1\.0$' >/dev/null 2>&1 && fail "the window is still there"
[[ $(stored_setting ColorSettings "Current Color") == 8421504 ]] ||
    fail "the settings hold '$(stored_setting ColorSettings "Current Color")', expected 8421504"

[[ $(clipboard) == "$favourite_code" ]] || fail "after closing the clipboard holds '$(clipboard)'"
sleep 5
for target in UTF8_STRING STRING TEXT text/plain; do
    [[ $(clipboard_as $target) == "$favourite_code" ]] ||
        fail "5 s after closing the clipboard as $target holds '$(clipboard_as $target)'"
done
[[ -z $(clipboard_as image/png) ]] || fail "a target that is not text was answered"
[[ $(keeper_processes | wc -l) == 1 ]] || fail "expected one serving process, found: $(keeper_processes)"
# Small: it holds the code for as long as nobody copies anything else, which can be days.
rss=$(awk '/^VmRSS/ { print $2 }' "/proc/$(keeper_processes)/status")
[[ -n ${LUMIVIK_SANITIZED:-} ]] || ((rss <= 3072)) || fail "the keeper's resident set is $rss KiB"

# A new start copies again: it takes the clipboard, so the serving process ends.
lumivik_start
click 'picFavorite(2)'
expect_clipboard "#008080"
for _ in $(seq 20); do
    [[ -z $(keeper_processes) ]] && break
    sleep 0.05
done
[[ -z $(keeper_processes) ]] || fail "the serving process did not end when the program copied again"

# Closed by the close box: the new code is kept, by one process.
wmctrl -i -c "$WIN"
lumivik_wait_exit
sleep 0.5
[[ $(clipboard_as UTF8_STRING) == "#008080" ]] ||
    fail "after the close box the clipboard holds '$(clipboard_as UTF8_STRING)'"
[[ $(keeper_processes | wc -l) == 1 ]] || fail "expected one serving process, found: $(keeper_processes)"

# Another program takes the clipboard: the serving process ends within a second.
take_clipboard "from another program"
expect_no_lumivik_left 1
e2e_pass
