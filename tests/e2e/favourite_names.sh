#!/usr/bin/env bash
# Named favourites in the settings file: an assistive tool hears a swatch's name after its colour,
# while an unnamed swatch reads as it always has; the current colour dragged onto a named swatch
# takes the name away, and the close writes that and leaves the other names as they were.
source "$(dirname "$0")/lib.sh"
# shellcheck source=tests/e2e/a11y_bus.sh
source "$(dirname "$0")/a11y_bus.sh"
e2e_begin
a11y_begin
e2e_window_manager

tool() { /usr/bin/python3 "$(dirname "$0")/a11y_tool.py" "$@"; }

# Waits until the swatch is described as expected.
expect_description() {
    local seen=""
    for _ in $(seq 30); do
        seen=$(tool describe "$1") || fail "no description of $1"
        [[ $seen == "$2" ]] && return 0
        sleep 0.1
    done
    fail "$1 is described as '$seen', expected '$2'"
}

# 0x3399FF current; favourites 11 and 12 named, 13 with an empty name.
seed_settings <<'INI'
[ColorFavoriteNames]
11=Butter 1
12=Sky Blue
13=

[ColorSettings]
AutoCopy=1
Current%20Color=3381759
Hexadecimal=True
INI
lumivik_start
a11y_note_processes

expect_description 'Standardfärg 12' '#FF0000, Butter 1'
expect_description 'Standardfärg 13' '#FF00FF, Sky Blue'
expect_description 'Standardfärg 14' '#FFFF00'
expect_description 'Standardfärg 1' '#000080'

read -r x1 y1 < <(control_point picCurColor)
read -r x2 y2 < <(control_point 'picFavorite(11)')
drag "$x1" "$y1" "$x2" "$y2" 15
expect_description 'Standardfärg 12' '#FF9933'
expect_description 'Standardfärg 13' '#FF00FF, Sky Blue'

wmctrl -i -c "$WIN"
lumivik_wait_exit
[[ $(stored_setting ColorFavorites 11) == 3381759 ]] ||
    fail "favourite 11 holds '$(stored_setting ColorFavorites 11)'"
[[ $(stored_setting ColorFavoriteNames 11) == "" ]] ||
    fail "the name of favourite 11 is still '$(stored_setting ColorFavoriteNames 11)'"
grep -qx '11=' "$SETTINGS_FILE" || fail "the dropped name was not written as an empty text"
[[ $(stored_setting ColorFavoriteNames 12) == "Sky Blue" ]] ||
    fail "the name of favourite 12 is '$(stored_setting ColorFavoriteNames 12)'"
# Names only where there is one or was one.
[[ $(grep -c '^[0-9]*=' <(sed -n '/^\[ColorFavoriteNames\]/,/^\[/p' "$SETTINGS_FILE")) == 3 ]] ||
    fail "names were written for favourites without one: $(cat "$SETTINGS_FILE")"
a11y_finish
e2e_pass
