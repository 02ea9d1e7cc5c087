#!/usr/bin/env bash
# An error that nothing traps ends only the handler that raised it: eight digits in the unseen
# HexColor overflow when the field is left, and the Tab, click or key that left it still acts.
source "$(dirname "$0")/lib.sh"
e2e_begin
seed_copying Hexadecimal
lumivik_start

# Tab from "Slumpa färg" enters the unseen HexColor; leaving it with eight digits overflows.
click cmdRandom
xdotool key Tab
xdotool type --delay 50 FFFFFFFF
xdotool key Tab

# The Tab reached "Avsluta"; Shift+Tab goes back. A click on the white favourite leaves HexColor
# again: the validate fails once more, and the click still makes white current.
xdotool key shift+Tab
click "picFavorite(14)"
expect_clipboard "#FFFFFF"

# Typing goes where the click put the focus, not into the unseen field.
click decRed
xdotool type --delay 80 5
expect_clipboard "#05FFFF"

# Once more into HexColor, which the favourite rewrote as FFFFFF: two more digits overflow, and
# the Tab still moves on, to "Avsluta", which the space bar presses.
click cmdRandom
xdotool key Tab
xdotool type --delay 50 FF
xdotool key Tab
sleep 0.2
xdotool key space
lumivik_wait_exit

reports=$(grep -c 'untrapped error in HexColor validate: overflow' "$PROGRAM_LOG" || true)
((reports == 3)) || fail "expected 3 reports of the overflow, saw $reports"
lines=$(grep -c '^lumivik: ' "$PROGRAM_LOG" || true)
((lines == 3)) || fail "expected the 3 reports alone, one line each, saw $lines lines"
e2e_pass
