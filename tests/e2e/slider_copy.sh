#!/usr/bin/env bash
# Moving the colour sliders with the mouse puts the chosen code on the clipboard; "Avsluta" ends
# the program.
source "$(dirname "$0")/lib.sh"
e2e_begin
seed_copying Decimal
lumivik_start

# Drag the red thumb from the far left to beyond the right end: red 255.
read -r x1 y < <(control_point sldRed 0.09)
read -r x2 _ < <(control_point sldRed 1.2)
drag "$x1" "$y" "$x2" "$y"
expect_clipboard "&000255"

# One click on the right arrow of the green slider: green 1.
click sldGreen 0.985
expect_clipboard "&000511"

# Choose "Hex"; the next colour change copies the Hex code.
click optHex
click sldBlue 0.985
expect_clipboard "#FF0101"

click avsluta
lumivik_wait_exit
e2e_pass
