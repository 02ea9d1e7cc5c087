#!/usr/bin/env bash
# Dragging the current-colour swatch onto favourite 7 stores the colour there; closing the window
# with the window manager's close box saves it under key 7, and after the next start a click on
# swatch 7 makes it current again and copies its Hex code.
source "$(dirname "$0")/lib.sh"
e2e_begin

# A window manager, so that the window can be closed as a user closes it.
openbox --sm-disable >"$E2E_TMP/openbox.log" 2>&1 &
WM_PID=$!
trap '[[ -n ${WM_PID:-} ]] && kill "$WM_PID" 2>/dev/null; e2e_cleanup' EXIT
for _ in $(seq 50); do
    wmctrl -m >/dev/null 2>&1 && break
    sleep 0.1
done
wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"

close_with_window_manager() {
    wmctrl -i -c "$WIN"
    lumivik_wait_exit
}

# 0x3399FF: red FF, green 99, blue 33.
seed_settings <<'INI'
[ColorSettings]
Current%20Color=3381759
AutoCopy=1
Hexadecimal=True
INI
lumivik_start

read -r x1 y1 < <(control_point picCurColor)
read -r x2 y2 < <(control_point 'picFavorite(7)')
drag "$x1" "$y1" "$x2" "$y2" 15
close_with_window_manager

[[ $(stored_setting ColorFavorites 7) == 3381759 ]] ||
    fail "key 7 holds '$(stored_setting ColorFavorites 7)', expected 3381759"
# Its neighbours keep the QuickBASIC colours they started with.
[[ $(stored_setting ColorFavorites 6) == 12632256 ]] ||
    fail "key 6 holds '$(stored_setting ColorFavorites 6)', expected 12632256"
[[ $(stored_setting ColorFavorites 8) == 16711680 ]] ||
    fail "key 8 holds '$(stored_setting ColorFavorites 8)', expected 16711680"

lumivik_start
click 'picFavorite(0)'
expect_clipboard "#000080"
click 'picFavorite(7)'
expect_clipboard "#FF9933"
click avsluta
lumivik_wait_exit
e2e_pass
