#!/usr/bin/env bash
# Typing into the converter sets the colour while the user types: every accepted keystroke puts
# the new Hex code on the clipboard; Enter walks on to the next field; the filters drop what is
# no digit and turn lowercase hexadecimal letters into uppercase ones.
source "$(dirname "$0")/lib.sh"
e2e_begin
seed_copying Hexadecimal
lumivik_start

# Entering decRed selects its 0, so the digits replace it: red 2, then 25, then 255.
click decRed
xdotool type --delay 80 2
expect_clipboard "#020000"
xdotool type --delay 80 55
expect_clipboard "#FF0000"

# Enter moves on to decGreen with its text selected; the letter is dropped, and so is the é
# composed from a dead key; the digits count.
xdotool key Return
sleep 0.2
xdotool type --delay 80 1x
xdotool key --delay 80 dead_acute e
xdotool type --delay 80 28
expect_clipboard "#FF8000"

# Two lowercase digits in hexRed read as 0F: red 15.
click hexRed
xdotool type --delay 80 0f
expect_clipboard "#0F8000"

# The packed value of white, typed into decColor.
click decColor
xdotool type --delay 80 16777215
expect_clipboard "#FFFFFF"

click avsluta
lumivik_wait_exit
e2e_pass
