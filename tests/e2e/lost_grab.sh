#!/usr/bin/env bash
# The X server drops the pointer grab of an armed pick when the window is unmapped, as when it is
# minimised or its window manager goes away. The pick notices: it ends with one line, and a new
# pick grabs again, so a press on the bare desktop completes it.
source "$(dirname "$0")/lib.sh"
e2e_begin
seed_copying Hexadecimal
lumivik_start

xsetroot -solid '#336699'
click chkCapture
xdotool windowunmap --sync "$WIN"
sleep 0.3
xdotool windowmap --sync "$WIN"
for _ in $(seq 50); do
    grep -q "pointer grab was lost" "$PROGRAM_LOG" && break
    sleep 0.1
done
grep -q "pointer grab was lost" "$PROGRAM_LOG" || fail "the pick did not notice the lost grab"
[[ $(grep -c "pointer grab was lost" "$PROGRAM_LOG") == 1 ]] || fail "the loss was reported more than once"

click chkCapture
xdotool mousemove --sync 1200 1000 click 1
expect_clipboard "#336699"

click avsluta
lumivik_wait_exit
e2e_pass
