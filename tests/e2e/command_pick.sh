#!/usr/bin/env bash
# lumivik --pick on X11, as a keyboard shortcut runs it: no window, the pick armed at once. A
# click on a known pixel prints its code in the format asked for, or in the one the settings
# copy, and the clipboard holds it after the program has ended; arrows then Enter take the
# nudged pixel; Escape and a right click cancel with status 1 and print nothing; a colour
# without a code in the format asked for prints and copies nothing, with status 3; --no-copy
# leaves the clipboard as it was; the settings file stays as it is; standard streams that are
# closed or lead nowhere neither hang the pick nor lose the copy; without a display, or when it
# is lost while the pick is armed, status 2 and one line saying why.
source "$(dirname "$0")/lib.sh"
e2e_begin

# Orange and red stripes on the desktop.
stripe_desktop '#FF8000' '#FF0000'

PICK_OUT=$E2E_TMP/pick.out
PICK_ERR=$E2E_TMP/pick.err
PICK_STATUS=""

# Starts a pick with the given options, the pointer at x, y, and waits until it is armed: its
# magnifier, titled with the position and code, is shown.
pick_start() {
    local x=$1 y=$2
    shift 2
    xdotool mousemove "$x" "$y"
    "$LUMIVIK" --pick "$@" >"$PICK_OUT" 2>"$PICK_ERR" &
    LUMIVIK_PID=$!
    pick_armed
}

# Waits until the pick started as LUMIVIK_PID is armed.
pick_armed() {
    for _ in $(seq 100); do
        [[ -n $(magnifiers) ]] && return 0
        running "$LUMIVIK_PID" || fail "the pick ended before it was armed: $(cat "$PICK_ERR")"
        sleep 0.05
    done
    fail "the pick was not armed"
}

# A finished pick that printed the code and a newline, with status 0, the clipboard holding it.
expect_picked() {
    local code=$1 what=$2
    ((PICK_STATUS == 0)) || fail "$what: status $PICK_STATUS: $(cat "$PICK_ERR")"
    [[ $(cat "$PICK_OUT") == "$code" && $(tail -c 1 "$PICK_OUT" | od -An -c) == *'\n'* ]] ||
        fail "$what: printed '$(cat "$PICK_OUT")', expected '$code' and a newline"
    [[ $(clipboard) == "$code" ]] || fail "$what: after the end the clipboard holds '$(clipboard)'"
}

# Format (none: the settings' choice), the copy option saved (none: no settings file), the
# point clicked and the code expected.
while read -r format option x expected; do
    rm -f "$SETTINGS_FILE"
    [[ $option == - ]] || seed_copying "$option"
    before=$(cat "$SETTINGS_FILE" 2>/dev/null || true)
    options=()
    [[ $format == - ]] || options=(--format "$format")
    pick_start "$x" 20 "${options[@]}"
    xdotool click 1
    pick_wait
    expect_picked "${expected//_/ }" "--format $format, $option saved, at $x"
    [[ $(cat "$SETTINGS_FILE" 2>/dev/null || true) == "$before" ]] ||
        fail "--format $format: the settings file changed"
done <<'TABLE'
hex - 20 #FF8000
html - 28 #FF0000
long - 20 &033023
vb - 20 &H000080FF&
qb - 28 12
name - 28 red
rgb - 20 rgb(255,_128,_0)
dec - 20 255,128,0
HEX Html 28 #FF0000
- - 20 #FF8000
- Html 20 #FF8000
- Decimal 20 &033023
- VB 28 &H000000FF&
- None 20 #FF8000
TABLE

# The arrows move the pointer by a pixel, by ten with Shift; Enter takes the pixel reached.
pick_start 20 20 --format hex
xdotool key Right Right Right Right Return
pick_wait
expect_picked "#FF0000" "four steps right from an orange pixel"
pick_start 12 20 --format hex
xdotool key shift+Right Return
pick_wait
expect_picked "#FF8000" "ten pixels right from a red pixel"

# Cancelled by Escape or by a right click: status 1, nothing printed, the clipboard untouched.
take_clipboard "before the cancel"
for cancel in "key Escape" "click 3"; do
    pick_start 20 20
    # shellcheck disable=SC2086
    xdotool $cancel
    pick_wait
    ((PICK_STATUS == 1)) || fail "$cancel: status $PICK_STATUS, expected 1"
    [[ ! -s $PICK_OUT ]] || fail "$cancel: printed '$(cat "$PICK_OUT")'"
    [[ $(clipboard) == "before the cancel" ]] || fail "$cancel: the clipboard holds '$(clipboard)'"
done

# A colour without a code in the format: status 3, nothing printed or copied, one line why.
for format in qb name; do
    pick_start 20 20 --format "$format"
    xdotool click 1
    pick_wait
    ((PICK_STATUS == 3)) || fail "--format $format of orange: status $PICK_STATUS, expected 3"
    [[ ! -s $PICK_OUT ]] || fail "--format $format of orange: printed '$(cat "$PICK_OUT")'"
    grep -q "#FF8000 has no" "$PICK_ERR" || fail "--format $format of orange: said '$(cat "$PICK_ERR")'"
    [[ $(clipboard) == "before the cancel" ]] ||
        fail "--format $format of orange: the clipboard holds '$(clipboard)'"
done

# --no-copy prints the code and leaves the clipboard as it was.
pick_start 20 20 --no-copy --format rgb
xdotool click 1
pick_wait
((PICK_STATUS == 0)) || fail "--no-copy: status $PICK_STATUS"
[[ $(cat "$PICK_OUT") == "rgb(255, 128, 0)" ]] || fail "--no-copy printed '$(cat "$PICK_OUT")'"
[[ $(clipboard) == "before the cancel" ]] || fail "--no-copy: the clipboard holds '$(clipboard)'"

# Standard streams that lead nowhere: closed ones are no place for the display's connection; a
# reader that has gone or a full disk end the pick with status 2 and one line, never by a signal,
# and the code is copied all the same. The streams, the status and the line said ("-" none); in a
# session's own runtime folder, where Qt has nothing to say of its own.
mkdir -m 700 "$E2E_TMP/runtime"
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
while read -r streams status said; do
    take_clipboard "before the pick"
    : >"$PICK_ERR"
    xdotool mousemove 20 20
    case $streams in
    output-closed) "$LUMIVIK" --pick --format hex >&- 2>"$PICK_ERR" & ;;
    all-three-closed) "$LUMIVIK" --pick --format hex <&- >&- 2>&- & ;;
    reader-gone) "$LUMIVIK" --pick --format hex 2>"$PICK_ERR" > >(true) & ;;
    disk-full) "$LUMIVIK" --pick --format hex >/dev/full 2>"$PICK_ERR" & ;;
    esac
    LUMIVIK_PID=$!
    pick_armed
    xdotool click 1
    pick_wait
    ((PICK_STATUS == status)) || fail "$streams: status $PICK_STATUS, expected $status: $(cat "$PICK_ERR")"
    expect_clipboard "#FF8000"
    if [[ $said == - ]]; then
        [[ ! -s $PICK_ERR ]] || fail "$streams: said '$(cat "$PICK_ERR")'"
    else
        [[ $(cat "$PICK_ERR") == "lumivik: ${said//_/ }" ]] ||
            fail "$streams: said '$(cat "$PICK_ERR")', expected '${said//_/ }'"
    fi
done <<'TABLE'
output-closed 0 -
all-three-closed 0 -
reader-gone 2 the_code_could_not_be_written_to_standard_output:_Broken_pipe
disk-full 2 the_code_could_not_be_written_to_standard_output:_No_space_left_on_device
TABLE

# No display: status 2 and one line saying why (in a session's own runtime folder, where Qt has
# nothing to say of its own).
status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$E2E_TMP/runtime" "$LUMIVIK" --pick >"$PICK_OUT" 2>"$PICK_ERR" || status=$?
((status == 2)) || fail "without a display: status $status"
[[ ! -s $PICK_OUT && $(wc -l <"$PICK_ERR") == 1 ]] ||
    fail "without a display: printed '$(cat "$PICK_OUT")', said '$(cat "$PICK_ERR")'"
grep -q "no display" "$PICK_ERR" || fail "without a display: said '$(cat "$PICK_ERR")'"

# The X server ending while the pick is armed: status 2, not a cancel's 1, and a line saying so.
pick_start 20 20
kill "$XVFB_PID"
XVFB_PID=""
pick_wait
((PICK_STATUS == 2)) || fail "the display lost: status $PICK_STATUS: $(cat "$PICK_ERR")"
grep -qxF "lumivik: no colour picked: the connection to the display was lost" "$PICK_ERR" ||
    fail "the display lost: said '$(cat "$PICK_ERR")'"
[[ ! -s $PICK_OUT ]] || fail "the display lost: printed '$(cat "$PICK_OUT")'"
e2e_pass
