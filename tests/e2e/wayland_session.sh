#!/usr/bin/env bash
# The Wayland scenario itself, run by wayland_pick.sh on a session bus of its own: starts headless
# sway, the stand-in portal and the program in the given folder, and ends them all.
set -euo pipefail
# shellcheck source=tests/e2e/sway_lib.sh
source "$1/sway_lib.sh"

start_sway

"$work/stand_in_portal.py" --log "$work/portal.log" colour:0.2,0.4,0.6 cancel \
    >"$work/portal.out" 2>&1 &
portal_pid=$!
wait_until "the stand-in portal did not start" grep -q ready "$work/portal.out"

# Automatic copying of the Hex code.
printf '[ColorSettings]\nAutoCopy=1\nDecimal=False\nHexadecimal=True\nHtml=False\nVB=False\n' \
    >"$settings"
"$work/lumivik" >"$log" 2>&1 &
lumivik_pid=$!

# The window's place and the shell it uses, from sway's tree: "x y shell".
window() {
    swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("name") == "Spektrova v1.0":
        r = node["rect"]
        print(r["x"], r["y"], node.get("shell"))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
mapped() {
    kill -0 "$lumivik_pid" 2>/dev/null || fail "the program ended at start-up"
    [[ -n $(window) ]]
}
wait_until "the window did not appear" mapped
read -r ox oy shell < <(window)
[[ $shell == xdg_shell ]] || fail "the window is a $shell client, not a native Wayland one"

# What the screen shows at a point of the window, as RRGGBB.
pixel() {
    grim -g "$((ox + $1)),$((oy + $2)) 1x1" -t ppm - | tail -c 3 | od -An -tx1 | tr -d ' \n'
}
# The look of the "Fånga" box (Conversioni at 400,152; the box at 88,144, 65 x 17).
capture_box() {
    grim -g "$((ox + 488)),$((oy + 296)) 65x17" -t ppm - | md5sum
}
# The current colour swatch picCurColor, at 8,112, 377 x 49.
swatch_shows() { [[ $(pixel 196 136) == "$1" ]]; }
clipboard_holds() { [[ $(wl-paste --no-newline 2>/dev/null) == "$1" ]]; }
# One virtual keyboard per sequence; it waits until the program has bound it.
keys() {
    local args=(-s 1500) key
    for key in "$@"; do
        case $key in
        Tab | space) args+=(-k "$key") ;;
        *) args+=("$key") ;;
        esac
    done
    wtype "${args[@]}"
}
tabs() { local i; for ((i = 0; i < $1; i++)); do echo Tab; done; }

wait_until "the window was not drawn" swatch_shows 000000
unchecked=$(capture_box)

# The focus starts on txtHexValue; four Tabs reach decRed (past the Hex option, txtNumChars and
# txtLongValue). Typing replaces its selected text.
mapfile -t to_decred < <(tabs 4)
keys "${to_decred[@]}" 200
wait_until "typing into decRed did not reach the clipboard" clipboard_holds "#C80000"
wait_until "the swatch does not show the typed colour" swatch_shows c80000

# Fifteen Tabs on to chkCapture; Space checks it and the portal answers (0.2, 0.4, 0.6).
mapfile -t to_capture < <(tabs 15)
keys "${to_capture[@]}" space
wait_until "the picked colour did not reach the clipboard" clipboard_holds "#336699"
wait_until "the swatch does not show the picked colour" swatch_shows 336699
box_unchecked() { [[ $(capture_box) == "$unchecked" ]]; }
wait_until "the box stayed checked after the pick" box_unchecked

# Again, and the portal answers "cancelled": nothing changes and the box is unchecked.
keys space
wait_until "the cancelled pick was not reported" grep -q "no colour picked: the pick was cancelled" "$log"
wait_until "the box stayed checked after the cancelled pick" box_unchecked
swatch_shows 336699 || fail "the cancelled pick changed the colour"
clipboard_holds "#336699" || fail "the cancelled pick changed the clipboard"
[[ $(wc -l <"$work/portal.log") == 2 ]] || fail "the portal was asked $(wc -l <"$work/portal.log") times"
# Over the window, named by the handle that sway gave for its export (xdg-foreign).
! grep -Evxq 'wayland:[^ ]+ lumivik[0-9]+' "$work/portal.log" ||
    fail "the portal was asked: $(cat "$work/portal.log")"

# On past cmdRandom and HexColor to "Avsluta".
keys Tab Tab Tab space
ended() { ! kill -0 "$lumivik_pid" 2>/dev/null; }
wait_until "the program did not end" ended
status=0
wait "$lumivik_pid" || status=$?
lumivik_pid=""
((status == 0)) || fail "the program ended with status $status"
grep -qx 'Current%20Color=10053171' "$settings" || fail "settings: $(cat "$settings")"
echo "PASS: wayland_pick"
