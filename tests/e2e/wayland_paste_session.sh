#!/usr/bin/env bash
# A paste on Wayland while the program holding the clipboard does not answer, run by
# wayland_pick.sh on a session bus of its own: Shift+Insert gives up within about a second with
# one line on standard error, and the window goes on.
set -euo pipefail
# shellcheck source=tests/e2e/sway_lib.sh
source "$1/sway_lib.sh"

start_sway

clipboard() { timeout 0.3 wl-paste --no-newline 2>/dev/null || true; }
clipboard_holds() { [[ $(clipboard) == "$1" ]]; }
mapped() {
    kill -0 "$lumivik_pid" 2>/dev/null || fail "the program ended at start-up"
    swaymsg -t get_tree | grep -q '"name": "Spektrova v1.0"'
}
now_ms() { echo $(($(date +%s%N) / 1000000)); }

printf '[ColorSettings]\nAutoCopy=1\nDecimal=True\nHexadecimal=False\nHtml=False\nVB=False\n' \
    >"$settings"
"$work/lumivik" >>"$log" 2>&1 &
lumivik_pid=$!
within 300 "the window did not appear" mapped

# Types a red after the given keys, and measures from the end of the typing until its code is on
# the clipboard.
type_red() {
    local red=$1 start took
    shift
    wtype -s 1500 "$@" "$red"
    start=$(now_ms)
    for _ in $(seq 500); do
        clipboard_holds "&$(printf '%06d' "$red")" && break
        sleep 0.02
    done
    took=$(($(now_ms) - start))
    clipboard_holds "&$(printf '%06d' "$red")" || fail "the typed red $red was not copied: '$(clipboard)'"
    echo "$took"
}

# Four Tabs from txtHexValue, where the focus starts, reach decRed and select its text. Without a
# paste, for comparison.
plain=$(type_red 200 -k Tab -k Tab -k Tab -k Tab)
echo "typing without a paste: the code copied after $plain ms"

"$work/wayland_owner_standin" >"$work/owner.out" 2>&1 &
owner_pid=$!
trap 'kill "$owner_pid" 2>/dev/null || true; cleanup' EXIT
within 50 "the silent owner did not take the clipboard" grep -qx ready "$work/owner.out"
# decRed's text selected again, Shift+Insert, and the typed red in place of the selection.
silent_took=$(type_red 201 -k End -M shift -k Home -k Insert -m shift)
echo "a paste with a silent owner, then typing: the code copied after $silent_took ms"
((silent_took < plain + 1500)) || fail "the window was held up for $((silent_took - plain)) ms"
grep -q "nothing pasted: the program holding the text did not answer" "$log" ||
    fail "no line says the paste was given up"
# The typed red's code took the clipboard from the owner, which then ended.
owner_gone() { ! running "$owner_pid"; }
within 30 "the silent owner still runs" owner_gone

# A paste of what the program itself holds ("&000201" into decRed, its text selected) is
# answered at once, without a word: the pasted digits change the colour and so the code copied.
wtype -s 1500 -k End -M shift -k Home -k Insert -m shift
start=$(now_ms)
for _ in $(seq 100); do
    [[ $(clipboard) != "&000201" ]] && break
    sleep 0.02
done
own_took=$(($(now_ms) - start))
[[ $(clipboard) != "&000201" ]] || fail "pasting its own code changed nothing"
echo "a paste of its own code: the colour changed after $own_took ms"
((own_took < plain + 500)) || fail "its own paste held the window up for $((own_took - plain)) ms"
[[ $(grep -c "nothing pasted" "$log") == 1 ]] || fail "pastes reported: $(grep "nothing pasted" "$log")"
echo "PASS: wayland_paste"
