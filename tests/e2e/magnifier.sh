#!/usr/bin/env bash
# The magnifier of an armed pick, on a desktop of single-pixel colours: its centre cell shows the
# pixel under the pointer and its text that pixel's place and code; an arrow key moves the
# pointer by one screen pixel (ten with Shift) and the magnifier follows; Enter picks what the
# centre shows; Escape ends the pick and changes nothing; near the screen's edges the magnifier
# stays whole on the screen. "--scale 2" runs the program at two device pixels to the logical one.
source "$(dirname "$0")/lib.sh"
scale=1
[[ ${1:-} == --scale ]] && scale=$2
export QT_SCALE_FACTOR=$scale
e2e_begin
e2e_window_manager
seed_copying Hexadecimal
lumivik_start

# The desktop: a 16 x 16 tile in which every pixel has a colour of its own, repeated.
pattern() {
    local x=$(($1 % 16)) y=$(($2 % 16))
    printf '#%02X%02X%02X' $((x * 16)) $((y * 16)) $((128 + (x + y) % 2 * 64))
}
tile=$E2E_TMP/tile.ppm
awk 'BEGIN {
    print "P3 16 16 255"
    for (y = 0; y < 16; y++)
        for (x = 0; x < 16; x++)
            print x * 16, y * 16, 128 + (x + y) % 2 * 64
}' >"$tile"
display -window root "$tile" >/dev/null 2>&1 || true

screen_colours() {
    import -window root -crop "$1" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | sort -u
}
[[ $(screen_colours 1x1+37+45) == "$(pattern 37 45)" && $(screen_colours 1x1+38+45) == "$(pattern 38 45)" ]] ||
    fail "the desktop pattern was not drawn"

# A control's rectangle on the screen, in device pixels: "WxH+X+Y", and its centre: "X Y".
control_on_screen() {
    local x y w h
    read -r x y w h < <(control_rect "$1")
    echo "$((w * scale))x$((h * scale))+$((OX + x * scale))+$((OY + y * scale))"
}
control_centre() {
    local x y w h
    read -r x y w h < <(control_rect "$1")
    echo "$((OX + (x + w / 2) * scale)) $((OY + (y + h / 2) * scale))"
}

expect_pointer() {
    local X Y SCREEN WINDOW
    eval "$(xdotool getmouselocation --shell)"
    [[ $X == "$1" && $Y == "$2" ]] || fail "the pointer is at $X, $Y, expected $1, $2"
}

# Waits until the magnifier reads "X, Y  #RRGGBB" with the pattern's colour there and the inside
# of its centre cell shows that colour; checks that it is whole on the screen and clear of the
# pixels it shows. Its cells are 8 logical pixels after a border of 1, each opening with a grid
# line; the centre one is the eighth.
expect_magnifier() {
    local x=$1 y=$2 expected win="" seen="" info mx my mw mh
    expected=$(pattern "$x" "$y")
    local inside=$(((1 + 7 * 8 + 1) * scale)) side=$((7 * scale))
    for _ in $(seq 50); do
        win=$(xdotool search --onlyvisible --name "^$x, $y  $expected\$" 2>/dev/null | head -n 1 || true)
        if [[ -n $win ]]; then
            info=$(xwininfo -id "$win")
            mx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
            my=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
            mw=$(awk '/Width:/ {print $NF}' <<<"$info")
            mh=$(awk '/Height:/ {print $NF}' <<<"$info")
            seen=$(screen_colours "${side}x${side}+$((mx + inside))+$((my + inside))" | tr '\n' ' ')
            [[ $seen == "$expected " ]] && break
        fi
        sleep 0.1
    done
    [[ -n $win ]] || fail "no magnifier reads '$x, $y  $expected'; shown: $(for w in $(magnifiers); do xdotool getwindowname "$w"; done)"
    [[ $seen == "$expected " ]] || fail "the centre cell at $x, $y shows $seen, expected $expected"
    ((mx >= 0 && my >= 0 && mx + mw <= 1280 && my + mh <= 1024)) ||
        fail "the magnifier at $x, $y lies at ${mw}x$mh+$mx+$my, not whole on the screen"
    ((mx > x + 7 || mx + mw <= x - 7 || my > y + 7 || my + mh <= y - 7)) ||
        fail "the magnifier at ${mw}x$mh+$mx+$my covers the pixels around $x, $y"
}

arm() {
    local bx by
    read -r bx by < <(control_centre chkCapture)
    xdotool mousemove --sync "$bx" "$by" click 1
    sleep 0.2
}

expect_no_magnifier
arm
xdotool mousemove --sync 37 45
expect_magnifier 37 45

# One pixel right: the pointer, the centre cell and the text follow; Enter picks that pixel.
xdotool key Right
expect_pointer 38 45
expect_magnifier 38 45
xdotool key Return
expect_clipboard "$(pattern 38 45)"
expect_no_magnifier

# Escape: the pick ends, nothing is picked, the box is unchecked as before arming, and a press
# on the desktop afterwards picks nothing either.
sleep 0.3
box_before=$(import -window root -crop "$(control_on_screen chkCapture)" -depth 8 txt:- | md5sum)
arm
xdotool mousemove --sync 37 45
expect_magnifier 37 45
xdotool key shift+Down
expect_pointer 37 55
expect_magnifier 37 55
xdotool key Escape
expect_no_magnifier
sleep 0.3
box_after=$(import -window root -crop "$(control_on_screen chkCapture)" -depth 8 txt:- | md5sum)
[[ $box_after == "$box_before" ]] || fail "Escape left the box looking otherwise than unchecked"
xdotool click 1
sleep 0.3
expect_clipboard "$(pattern 38 45)"

# Near the edges and in the corners it flips to stay whole on the screen.
arm
for point in "1279 1023" "1279 500" "640 1023" "0 0" "1270 8"; do
    read -r px py <<<"$point"
    xdotool mousemove --sync "$px" "$py"
    expect_magnifier "$px" "$py"
done
xdotool key Escape
expect_no_magnifier
expect_clipboard "$(pattern 38 45)"
e2e_pass
