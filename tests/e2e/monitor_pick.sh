#!/usr/bin/env bash
# The pick takes the device pixel under the pointer at every scale and on every monitor layout:
# each row is a screen of its own, its monitors set with RandR, its scale from QT_SCALE_FACTOR,
# QT_SCREEN_SCALE_FACTORS or Xft.dpi, and a desktop in which every pixel has a colour of its own.
# At each point of a row a press picks, and so does an arrow key from the pixel before it, across
# a seam where there is one, then Enter. Each pick must be the root window's pixel there, and the
# magnifier must show that pixel's place and code, lie wholly on the monitor under the pointer
# (the nearest one where none is) and keep off the pixels it reads around the pointer.
# Each row starts and ends the scenario of lib.sh in a shell of its own.
set -euo pipefail
here=$(dirname "$0")

# The colour of pixel x, y on the desktop: x * 2048 + y, unique on screens up to 8192 x 2048.
pattern() {
    printf '#%06X' $((($1 << 11) | $2))
}

# Draws that desktop on the root window of the given size.
draw_pattern() {
    local image=$E2E_TMP/desktop.ppm
    python3 - "$1" "$2" "$image" <<'EOF'
import sys
width, height, path = int(sys.argv[1]), int(sys.argv[2]), sys.argv[3]
row = bytearray(3 * width)
row[0::3] = bytes((x >> 5) & 0xFF for x in range(width))
greens = [bytes(((x & 31) << 3) | high for x in range(width)) for high in range(8)]
with open(path, "wb") as out:
    out.write(b"P6 %d %d 255\n" % (width, height))
    for y in range(height):
        row[1::3] = greens[y >> 8]
        row[2::3] = bytes([y & 0xFF]) * width
        out.write(row)
EOF
    display -window root "$image" >/dev/null 2>&1 || true
}

root_pixel() {
    import -window root -crop "1x1+$1+$2" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# Replaces the screen's one monitor with the given ones, "WxH+X+Y" each; the first keeps the
# screen's output and with it the place of the primary monitor.
set_monitors() {
    local output=screen i=0 w h x y
    for monitor in "$@"; do
        IFS='x+' read -r w h x y <<<"$monitor"
        xrandr --setmonitor "m$i" "$w/$((w / 4))x$h/$((h / 4))+$x+$y" "$output" >/dev/null ||
            fail "no monitor $monitor"
        output=none
        i=$((i + 1))
    done
}

# The monitor that holds a point, or the nearest one: "WxH+X+Y".
monitor_of() {
    local px=$1 py=$2
    shift 2
    printf '%s\n' "$@" | awk -F'[x+]' -v px="$px" -v py="$py" '
        {
            dx = px < $3 ? $3 - px : (px >= $3 + $1 ? px - ($3 + $1 - 1) : 0)
            dy = py < $4 ? $4 - py : (py >= $4 + $2 ? py - ($4 + $2 - 1) : 0)
            d = dx * dx + dy * dy
            if (NR == 1 || d < best) { best = d; chosen = $0 }
        }
        END { print chosen }'
}

# Waits until the pointer is at x, y: the program moves it when it handles the key.
expect_pointer() {
    # shellcheck disable=SC2034 # getmouselocation sets all four
    local X Y SCREEN WINDOW
    for _ in $(seq 50); do
        eval "$(xdotool getmouselocation --shell)"
        [[ $X == "$1" && $Y == "$2" ]] && return 0
        sleep 0.05
    done
    fail "$ROW: the pointer is at $X, $Y, expected $1, $2"
}

# Waits until the magnifier reads "X, Y  #RRGGBB" with the desktop's colour there; checks that
# it lies wholly on the pointer's monitor and keeps off the 15 x 15 pixels around the pointer.
expect_magnifier() {
    local x=$1 y=$2 expected win="" info mx my mw mh w h ox oy
    expected=$(pattern "$x" "$y")
    for _ in $(seq 50); do
        win=$(xdotool search --onlyvisible --name "^$x, $y  $expected\$" 2>/dev/null | head -n 1 || true)
        [[ -n $win ]] && break
        sleep 0.1
    done
    [[ -n $win ]] || fail "$ROW: no magnifier reads '$x, $y  $expected'; shown: $(for w in $(magnifiers); do xdotool getwindowname "$w"; done)"
    info=$(xwininfo -id "$win")
    mx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    my=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    mw=$(awk '/Width:/ {print $NF}' <<<"$info")
    mh=$(awk '/Height:/ {print $NF}' <<<"$info")
    IFS='x+' read -r w h ox oy < <(monitor_of "$x" "$y" "${MONITORS[@]}")
    ((mx >= ox && my >= oy && mx + mw <= ox + w && my + mh <= oy + h)) ||
        fail "$ROW: the magnifier for $x, $y lies at ${mw}x$mh+$mx+$my, not whole on ${w}x$h+$ox+$oy"
    ((mx > x + 7 || mx + mw <= x - 7 || my > y + 7 || my + mh <= y - 7)) ||
        fail "$ROW: the magnifier at ${mw}x$mh+$mx+$my covers the pixels around $x, $y"
}

# Presses a control of the window, at the scale of the monitor that shows the window.
press() {
    local x y w h
    read -r x y w h < <(control_rect "$1")
    xdotool mousemove "$(awk -v o="$OX" -v p=$((x + w / 2)) -v s="$WINDOW_SCALE" 'BEGIN { printf "%d", o + p * s }')" \
        "$(awk -v o="$OY" -v p=$((y + h / 2)) -v s="$WINDOW_SCALE" 'BEGIN { printf "%d", o + p * s }')" click 1
    sleep 0.2
}

# Picks x, y twice: with a press, and with an arrow key (dx, dy) from the pixel before it and
# Enter; both times the root window's pixel there must be the pick. A pick of the colour the
# window already shows copies nothing, so a favourite is chosen between the two.
pick_at() {
    local x=$1 y=$2 dx=$3 dy=$4 key expected
    expected=$(root_pixel "$x" "$y")
    [[ $expected == "$(pattern "$x" "$y")" ]] || fail "$ROW: the desktop shows $expected at $x, $y"
    take_clipboard "before $x, $y"
    press chkCapture
    xdotool mousemove "$x" "$y"
    expect_magnifier "$x" "$y"
    xdotool click 1
    expect_clipboard "$expected"
    expect_no_magnifier

    press "picFavorite(0)"
    for _ in $(seq 50); do
        [[ $(clipboard) != "$expected" ]] && break
        sleep 0.1
    done
    press chkCapture
    xdotool mousemove $((x - dx)) $((y - dy))
    expect_magnifier $((x - dx)) $((y - dy))
    ((dx != 0)) && key=Right || key=Down
    xdotool key "$key"
    expect_pointer "$x" "$y"
    expect_magnifier "$x" "$y"
    xdotool key Return
    expect_clipboard "$expected"
    expect_no_magnifier
}

# One row: its name, the screen's size, the scale of the window's monitor, its monitors, the
# settings (Xft.dpi=N for the X resource, else environment variables), the points "x,y,dx,dy"
# and, if given, arrows that meet an edge: "x y keys lastX lastY" (keys joined with commas).
row() {
    (
        # shellcheck source=tests/e2e/lib.sh
        source "$here/lib.sh"
        ROW=$1
        local size=$2 point x y dx dy setting
        WINDOW_SCALE=$3
        read -r -a MONITORS <<<"$4"
        e2e_begin "$size"
        for setting in $5; do
            case $setting in
            Xft.dpi=*) echo "Xft.dpi: ${setting#*=}" | xrdb -merge ;;
            *) export "${setting?}" ;;
            esac
        done
        set_monitors "${MONITORS[@]}"
        draw_pattern "${size%x*}" "${size#*x}"
        e2e_window_manager
        seed_copying Hexadecimal
        lumivik_start
        for point in $6; do
            IFS=, read -r x y dx dy <<<"$point"
            pick_at "$x" "$y" "$dx" "$dy"
        done
        if [[ -n ${7:-} ]]; then
            # shellcheck disable=SC2086 # its five words
            arrows_stop $7
        fi
        echo "row passed: $ROW"
    ) || exit 1
}

# The arrows stop at the edges of the whole screen: from x, y the keys would go past an edge,
# and leave the pointer on the screen's last pixel there instead, where Enter picks.
arrows_stop() {
    local x=$1 y=$2 keys=${3//,/ } lastX=$4 lastY=$5
    take_clipboard "before the keys to the edge"
    press chkCapture
    xdotool mousemove "$x" "$y"
    expect_magnifier "$x" "$y"
    # shellcheck disable=SC2086 # one key a word
    xdotool key $keys
    expect_pointer "$lastX" "$lastY"
    expect_magnifier "$lastX" "$lastY"
    xdotool key Return
    expect_clipboard "$(pattern "$lastX" "$lastY")"
}

row "scale 1.875 (Xft.dpi 144, QT_SCALE_FACTOR 1.25), last column" 1600x1200 1.875 \
    "1600x1200+0+0" "Xft.dpi=144 QT_SCALE_FACTOR=1.25" "1599,938,1,0 1599,1100,1,0" \
    "1598 1195 Right,Right,shift+Down 1599 1199"
row "seam at x 1600, QT_SCREEN_SCALE_FACTORS 1.5;1" 3200x1200 1.5 \
    "1600x1200+0+0 1600x1200+1600+0" "QT_SCREEN_SCALE_FACTORS=1.5;1" "1600,600,1,0"
row "seam at x 1600, QT_SCALE_FACTOR 1.5" 3200x1200 1.5 \
    "1600x1200+0+0 1600x1200+1600+0" "QT_SCALE_FACTOR=1.5" "1600,600,1,0 1600,1199,1,0"
row "seam at x 2560, Xft.dpi 144" 5120x1440 1.5 \
    "2560x1440+0+0 2560x1440+2560+0" "Xft.dpi=144" "2560,700,1,0"
row "stacked, seam at y 1024, QT_SCALE_FACTOR 1.5" 1280x2048 1.5 \
    "1280x1024+0+0 1280x1024+0+1024" "QT_SCALE_FACTOR=1.5" "640,1024,0,1 1279,1024,0,1"
row "a point no monitor shows" 2880x1200 1 \
    "1600x1200+0+0 1280x1024+1600+0" "" "2000,1100,1,0 2879,1199,1,0"
row "scale 1" 1280x1024 1 "1280x1024+0+0" "" "37,45,1,0 1279,1023,1,0"
row "scale 2" 1280x1024 2 "1280x1024+0+0" "QT_SCALE_FACTOR=2" "37,45,1,0 1279,1023,0,1" \
    "1 3 Left,Left,shift+Up 0 0"
echo "PASS: $(basename "$0" .sh)"
