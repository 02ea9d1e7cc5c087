#!/usr/bin/env bash
# Every code the real program prints reads back: for a few hundred colours (the edges of every
# channel, greys and a spread of others), each line of `lumivik --codes C` but the QuickBASIC
# number (an index, not a notation) is given back to `--codes CODE --format hex`, which must print
# C. Run as a script runs it, without a display.
set -euo pipefail
: "${LUMIVIK:?LUMIVIK must name the program to test}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/runtime
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# 300 colours: the eight corners, greys, the channel edges and a fixed spread of others.
python3 - >"$work/colours" <<'PY'
import random
colours = {(r, g, b) for r in (0, 255) for g in (0, 255) for b in (0, 255)}
colours |= {(v, v, v) for v in (1, 17, 119, 128, 254)}
colours |= {(255, 128, 0), (1, 254, 0), (0, 0, 1), (254, 255, 255), (255, 165, 0), (102, 51, 153)}
spread = random.Random(30)
while len(colours) < 300:
    colours.add(tuple(spread.randrange(256) for _ in range(3)))
for r, g, b in sorted(colours):
    print(f"#{r:02X}{g:02X}{b:02X}")
PY

# Every code of every colour, one "colour<TAB>heading<TAB>code" line each.
while read -r colour; do
    "$LUMIVIK" --codes "$colour" >"$work/listing" || fail "--codes $colour: status $?"
    while IFS= read -r line; do
        heading=${line%%: *}
        [[ $heading == QuickBASIC ]] && continue
        printf '%s\t%s\t%s\n' "$colour" "$heading" "${line#*: }"
    done <"$work/listing"
done <"$work/colours" >"$work/codes"
(($(wc -l <"$work/codes") >= 300 * 12)) || fail "only $(wc -l <"$work/codes") codes printed"
for heading in Hex Html Long "Visual Basic" rgb dec hsl oklch name COLORREF Win32 Delphi .NET; do
    grep -q $'\t'"$heading"$'\t' "$work/codes" || fail "no $heading code was printed"
done

# Each code read back, eight at a time; a line for each that does not give its colour.
# shellcheck disable=SC2016
tr '\n' '\0' <"$work/codes" | xargs -0 -P 8 -n 1 bash -c '
    IFS=$'"'\t'"' read -r colour heading code <<<"$1"
    read=$("$LUMIVIK" --codes "$code" --format hex 2>&1) || true
    [[ $read == "$colour" ]] || echo "$heading code $code of $colour reads back as: $read"
' read_back >"$work/wrong"
[[ ! -s $work/wrong ]] || fail "$(wc -l <"$work/wrong") codes do not read back:"$'\n'"$(head -20 "$work/wrong")"
echo "PASS: $(wc -l <"$work/codes") codes of 300 colours read back"
