#!/usr/bin/env bash
# "Fånga" under Wine: armed, the converter swatch follows the pointer over another program's
# window; a press on that window, of any button, is the window's and takes the colour, whose code
# goes to the clipboard; a press on the window's own "Avsluta" picks too and closes nothing; Enter
# takes the pixel under the pointer and Escape ends the pick with nothing taken.
# shellcheck source=tests/windows/backends/backends_lib.sh
source "$(dirname "$0")/backends_lib.sh"
windows_begin

paint_window 100 100 200 100 '#FF8000' '#0080FF'
lumivik_start

expect_swatch() {
    local expected=$1 x y seen=""
    read -r x y < <(control_point lblColorBox)
    for _ in $(seq 50); do
        seen=$(screen_pixel "$x" "$y")
        [[ $seen == "$expected" ]] && return 0
        sleep 0.1
    done
    fail "the swatch shows $seen, expected $expected"
}


click chkCapture
xdotool mousemove 150 150
expect_swatch "#FF8000"
xdotool mousemove 250 150
expect_swatch "#0080FF"
# The press on the other program's window is the pick, and that window never sees it.
xdotool mousemove 150 150 click 1
expect_clipboard "#FF8000"
xdotool mousemove 250 150
sleep 0.3
expect_swatch "#FF8000"

# A right press picks as well.
click chkCapture
xdotool mousemove 250 150 click 3
expect_clipboard "#0080FF"

# Armed, a press on "Avsluta" picks what is under it and leaves the program running.
click chkCapture
read -r bx by < <(control_point avsluta)
click avsluta
sleep 0.3
running "$LUMIVIK_PID" || fail "the press reached avsluta and ended the program"
expect_clipboard "$(screen_pixel "$bx" "$by")"

# The keys: Enter takes, Escape cancels and takes nothing.
click chkCapture
xdotool mousemove 150 150
expect_swatch "#FF8000"
xdotool key Return
expect_clipboard "#FF8000"
click chkCapture
xdotool mousemove 250 150
expect_swatch "#0080FF"
xdotool key Escape
sleep 0.3
[[ $(clipboard) == "#FF8000" ]] || fail "Escape took a colour: the clipboard holds '$(clipboard)'"
xdotool mousemove 150 150
sleep 0.3
expect_swatch "#0080FF"

click avsluta
lumivik_wait_exit
e2e_pass
