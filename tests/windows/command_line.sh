#!/usr/bin/env bash
# Under Wine the command-line modes print what they print on Linux and end with the same
# status, whether their output goes to a file, a pipe or the console of cmd; --import-favourites
# keeps what it read for the next --favourites.
source "$(dirname "$0")/lib.sh"
: "${LUMIVIK_VERSION:?LUMIVIK_VERSION must give the project version}"
windows_begin

codes=$'Hex: #FF8000\nHtml: #FF8000\nLong: &033023\nVisual Basic: &H000080FF&\nrgb: rgb(255, 128, 0)\ndec: 255,128,0\nhsl: hsl(30, 100%, 50%)\noklch: oklch(73.2% 0.1858 53)\nCOLORREF: 0x000080FF\nWin32: RGB(255, 128, 0)\nDelphi: $000080FF\n.NET: Color.FromArgb(255, 128, 0)'
# name | arguments (tab-separated) | status | the whole output, or * and a part of it | a part of the errors
rows=(
    "every code|--codes	#FF8000|0|$codes|"
    "one code|--codes	#FF8000	--format	vb|0|&H000080FF&|"
    "the version|--version|0|lumivik $LUMIVIK_VERSION|"
    "the help|--help|0|*--import-favourites <FILE>|"
    "the favourites as CSS|--favourites	css|0|*  --lumivik-favourite-1: #000080;|"
    "no colour|--codes	bad|2||\"bad\" is no colour"
    "the contrast|--contrast	#777777	white|1|*4.47:1|"
    "no QuickBASIC number|--codes	#123456	--format	qb|3||has no QuickBASIC number"
    "an unknown option|--bogus|2||Unknown option 'bogus'."
    "two commands|--codes	#000000	--favourites	css|2||go one at a time"
)
for row in "${rows[@]}"; do
    IFS='|' read -r -d '' name arguments status output errors <<<"$row" || true
    errors=${errors%$'\n'}
    IFS=$'\t' read -r -a args <<<"$arguments"
    lumivik_run "${args[@]}"
    ((STATUS == status)) || fail "$name: status $STATUS, expected $status ($ERR)"
    if [[ $output == \** ]]; then
        part=${output:1}
        [[ $OUT == *"$part"* ]] || fail "$name: printed '$OUT', expected it to hold '$part'"
    else
        [[ $OUT == "$output" ]] || fail "$name: printed '$OUT', expected '$output'"
    fi
    [[ $ERR == *"$errors"* ]] || fail "$name: said '$ERR', expected '$errors'"
done

# Through a pipe as through a file.
piped=$(wine "$LUMIVIK" --codes '#FF8000' 2>/dev/null | tr -d '\r')
[[ $piped == "$codes" ]] || fail "through a pipe: printed '$piped'"

# Started from cmd in a console, Wine's on a pseudo-terminal, it answers there. The console
# draws with cursor moves, so only the text without its blanks is compared.
drawn=$(timeout 60 script -qc "wine cmd /c \"$(winepath -w "$LUMIVIK")\" --version" /dev/null |
    sed 's/\x1b\[[0-9;?]*[a-zA-Z]//g' | tr -d '\r ') || true
[[ $drawn == *"lumivik$LUMIVIK_VERSION"* ]] || fail "in the console of cmd it drew '$drawn'"

# Favourites read from a Windows path are there for the next command.
printf '#123456\n#ABCDEF\n' >"$E2E_TMP/favourites.txt"
lumivik_run --import-favourites "$(winepath -w "$E2E_TMP/favourites.txt")"
((STATUS == 0)) || fail "the import ended with status $STATUS ($ERR)"
lumivik_run --favourites css
[[ $OUT == *"--lumivik-favourite-1: #123456;"*"--lumivik-favourite-2: #ABCDEF;"* ]] ||
    fail "after the import the favourites are '$OUT'"
[[ -f $SETTINGS_FILE ]] || fail "the import left no $SETTINGS_FILE"
e2e_pass
