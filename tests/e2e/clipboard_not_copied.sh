#!/usr/bin/env bash
# With copying off the program never takes the clipboard: after closing nothing of it is left
# and the clipboard holds what another program put there before.
source "$(dirname "$0")/lib.sh"
e2e_begin
e2e_window_manager

take_clipboard "held before"
seed_settings <<'INI'
[ColorSettings]
AutoCopy=0
Hexadecimal=True
INI
lumivik_start
click 'picFavorite(7)'
click avsluta
lumivik_wait_exit
expect_no_lumivik_left 1
[[ $(clipboard) == "held before" ]] || fail "the clipboard holds '$(clipboard)'"
e2e_pass
