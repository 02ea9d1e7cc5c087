#!/usr/bin/env bash
# Picking a colour from the screen: "Fånga" arms the picker, the converter swatch follows the
# pointer over the desktop, and a press on the bare desktop takes that colour, whose code goes
# to the clipboard; after the pick the swatch stays.
source "$(dirname "$0")/lib.sh"
e2e_begin
seed_copying Hexadecimal
lumivik_start

# What the screen shows at a point, as #RRGGBB.
screen_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# Waits until the converter swatch shows the colour.
expect_swatch() {
    local expected=$1 sx sy seen=""
    read -r sx sy < <(control_point lblColorBox)
    for _ in $(seq 50); do
        seen=$(screen_pixel "$sx" "$sy")
        [[ $seen == "$expected" ]] && return 0
        sleep 0.1
    done
    fail "the swatch shows $seen, expected $expected"
}

# Stripes, set only while the program runs: an X server with no client left resets its root window.
stripe_desktop '#FF8000' '#0080FF'
[[ $(screen_pixel 20 20) == "#FF8000" && $(screen_pixel 28 20) == "#0080FF" ]] ||
    fail "the desktop stripes were not drawn"

click chkCapture
xdotool mousemove --sync 20 20
expect_swatch "#FF8000"
xdotool mousemove --sync 28 20
expect_swatch "#0080FF"

# The press on the bare desktop, far from the window, completes the pick.
xdotool mousemove --sync 36 20 click 1
expect_clipboard "#FF8000"
expect_swatch "#FF8000"

# Capture has ended: the swatch no longer follows, and a press on the desktop picks nothing.
xdotool mousemove --sync 28 20
sleep 0.3
expect_swatch "#FF8000"
xdotool click 1
sleep 0.3
expect_clipboard "#FF8000"

# A solid desktop colour, picked the same way.
xsetroot -solid '#336699'
click chkCapture
xdotool mousemove --sync 1200 1000 click 1
expect_clipboard "#336699"

# Armed, a press on the window's own "Avsluta" button is a pick too; the button never sees it.
click chkCapture
click avsluta
sleep 0.3
kill -0 "$LUMIVIK_PID" 2>/dev/null || fail "the press reached avsluta and ended the program"
read -r bx by < <(control_point avsluta)
expect_clipboard "$(screen_pixel "$bx" "$by")"

# Off the button first: a move onto the point where the pointer already is never completes.
xdotool mousemove --sync 1200 1000
click avsluta
lumivik_wait_exit
e2e_pass
