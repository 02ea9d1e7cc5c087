#!/usr/bin/env bash
# An open window follows its settings file: a palette imported from the command line shows in its
# swatches within a second, except on the swatch the window changed itself and has not saved;
# at its close the file holds the import and that one change, nothing else of the window. Then
# a second window's save reaches the first one the same way.
source "$(dirname "$0")/lib.sh"
e2e_begin
e2e_window_manager

# The colour shown at the centre of a control, as #RRGGBB.
shown_colour() {
    local sx sy
    read -r sx sy < <(control_point "$1")
    import -window root -crop "1x1+$sx+$sy" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -n 1
}

# Waits up to a second for every "control=#RRGGBB" given.
expect_shown_within_a_second() {
    local started=$SECONDS check seen all
    for _ in $(seq 20); do
        all=1
        for check in "$@"; do
            seen=$(shown_colour "${check%%=*}")
            [[ $seen == "${check#*=}" ]] || { all=0 && break; }
        done
        ((all)) && return 0
        sleep 0.05
    done
    fail "after $((SECONDS - started)) s ${check%%=*} shows $seen, expected ${check#*=}"
}

# What an earlier close left: every key, the QuickBASIC favourites, 0x3399FF current (whose Long
# code has seven digits).
{
    echo "[ColorFavorites]"
    for i in $(seq 0 14); do
        echo "$i=$(awk -v i="$i" 'BEGIN { split("8388608 32768 8421376 128 8388736 32896 12632256 8421504 16711680 65280 16776960 255 16711935 65535 16777215", q, " "); print q[i + 1] }')"
    done
    echo
    echo "[ColorSettings]"
    echo "AutoCopy=1"
    echo "Current%20Color=3381759"
    echo "Decimal=False"
    echo "Hexadecimal=True"
    echo "Html=False"
    echo "Number%20of%20Characters=7"
    echo "VB=False"
} | seed_settings
cp "$SETTINGS_FILE" "$E2E_TMP/before.ini"
lumivik_start

# The window's own change: the current colour onto favourite 5.
read -r x1 y1 < <(control_point picCurColor)
read -r x2 y2 < <(control_point 'picFavorite(5)')
drag "$x1" "$y1" "$x2" "$y2" 15
expect_shown_within_a_second 'picFavorite(5)=#FF9933'

printf '#102030\n#405060\n#708090\n#A0B0C0\n#D0E0F0\n#123456\n#654321\n' >"$E2E_TMP/palette.txt"
"$LUMIVIK" --import-favourites "$E2E_TMP/palette.txt" >>"$PROGRAM_LOG" 2>&1 || fail "the import failed"
expect_shown_within_a_second 'picFavorite(0)=#102030' 'picFavorite(1)=#405060' \
    'picFavorite(2)=#708090' 'picFavorite(3)=#A0B0C0' 'picFavorite(4)=#D0E0F0' \
    'picFavorite(6)=#654321' 'picFavorite(5)=#FF9933' 'picFavorite(7)=#808080'
[[ $(stored_setting ColorFavorites 5) == 5649426 ]] || fail "the import did not write favourite 5"

wmctrl -i -c "$WIN"
lumivik_wait_exit
# The import, with the window's favourite 5 over it, and every other text as it was.
expected=$(sed -e 's/^0=.*/0=3153936/' -e 's/^1=.*/1=6312000/' -e 's/^2=.*/2=9470064/' \
    -e 's/^3=.*/3=12628128/' -e 's/^4=.*/4=15786192/' -e 's/^5=.*/5=3381759/' \
    -e 's/^6=.*/6=2179941/' "$E2E_TMP/before.ini")
# In any order of lines: the save writes the keys in its own.
diff <(sort <<<"$expected") <(sort "$SETTINGS_FILE") >"$E2E_TMP/diff" ||
    fail "the file is not the import and the window's change: $(cat "$E2E_TMP/diff")"

# Another window's save: the first window shows it and keeps its own.
lumivik_start
FIRST_WIN=$WIN FIRST_PID=$LUMIVIK_PID FIRST_OX=$OX FIRST_OY=$OY
xdotool windowmove --sync "$WIN" 0 40
sleep 0.3
"$LUMIVIK" >>"$PROGRAM_LOG" 2>&1 &
SECOND_PID=$!
HELPER_PIDS+=("$SECOND_PID")
for _ in $(seq 100); do
    SECOND_WIN=$(xdotool search --onlyvisible --name '^Spektrova v1\.0$' 2>/dev/null |
        grep -vxF "$FIRST_WIN" | head -n 1 || true)
    [[ -n $SECOND_WIN ]] && break
    sleep 0.1
done
[[ -n $SECOND_WIN ]] || fail "the second window did not appear"
xdotool windowmove --sync "$SECOND_WIN" 650 40
sleep 0.3
info=$(xwininfo -id "$FIRST_WIN")
FIRST_OX=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
FIRST_OY=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
info=$(xwininfo -id "$SECOND_WIN")
WIN=$SECOND_WIN
OX=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
OY=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
xdotool windowfocus --sync "$WIN" 2>/dev/null || true
read -r x1 y1 < <(control_point picCurColor)
read -r x2 y2 < <(control_point 'picFavorite(9)')
drag "$x1" "$y1" "$x2" "$y2" 15
click avsluta
for _ in $(seq 100); do
    running "$SECOND_PID" || break
    sleep 0.1
done
running "$SECOND_PID" && fail "the second window did not end"
WIN=$FIRST_WIN OX=$FIRST_OX OY=$FIRST_OY
expect_shown_within_a_second 'picFavorite(9)=#FF9933' 'picFavorite(0)=#102030'
LUMIVIK_PID=$FIRST_PID
wmctrl -i -c "$FIRST_WIN"
lumivik_wait_exit
[[ $(stored_setting ColorFavorites 9) == 3381759 ]] ||
    fail "favourite 9 holds '$(stored_setting ColorFavorites 9)' after the first window closed"
e2e_pass
