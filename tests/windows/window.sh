#!/usr/bin/env bash
# Under Wine the window comes up with its 569 x 345 client area and the program's icon, and
# "Avsluta" ends the program with status 0.
source "$(dirname "$0")/lib.sh"
windows_begin
lumivik_start

size=$(xwininfo -id "$WIN" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
[[ $size == 569x345 ]] || fail "the client area is $size, expected 569x345"
# Wine hands the window's icons to the desktop as _NET_WM_ICON.
icons=$(xprop -id "$WIN" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u | tr '\n' ' ')
[[ $icons == *"Icon (16 x 16)"* && $icons == *"Icon (32 x 32)"* ]] ||
    fail "the window's icons are '$icons', expected 16 and 32 px ones"

click avsluta
lumivik_wait_exit
e2e_pass
