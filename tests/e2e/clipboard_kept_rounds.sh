#!/usr/bin/env bash
# Fifty rounds of opening the program, copying and closing it, with no clipboard manager: each
# new keeper replaces the one before, so one is left, serving the last code.
source "$(dirname "$0")/lib.sh"
e2e_begin
e2e_window_manager

seed_copying Hexadecimal
codes=("#808080" "#008080")
for round in $(seq 50); do
    favourite=$((round % 2 ? 7 : 2))
    code=${codes[round % 2 ? 0 : 1]}
    lumivik_start
    click "picFavorite($favourite)"
    expect_clipboard "$code"
    if ((round % 2)); then
        click avsluta
    else
        wmctrl -i -c "$WIN"
    fi
    lumivik_wait_exit
    (($(keeper_processes | wc -l) <= 2)) || fail "round $round left keepers: $(keeper_processes)"
done
for _ in $(seq 20); do
    [[ $(keeper_processes | wc -l) == 1 ]] && break
    sleep 0.05
done
[[ $(keeper_processes | wc -l) == 1 ]] || fail "after 50 rounds the keepers are: $(keeper_processes)"
[[ $(clipboard_as UTF8_STRING) == "#008080" ]] ||
    fail "after 50 rounds the clipboard holds '$(clipboard_as UTF8_STRING)'"
take_clipboard "from another program"
expect_no_lumivik_left 1
e2e_pass
