#!/usr/bin/env bash
# Under Wine the installer installs silently (/S) for all users: the program in Program Files,
# its Start menu entry and its entry in Apps & features. Installing over an older version leaves
# one entry, of the new version. The uninstaller removes all of that, silently too, and leaves
# the user's settings.
source "$(dirname "$0")/lib.sh"
: "${LUMIVIK_SETUP:?LUMIVIK_SETUP must name the installer}"
: "${LUMIVIK_VERSION:?LUMIVIK_VERSION must give the project version}"
: "${LUMIVIK_NSI:?LUMIVIK_NSI must name the installer script}"
: "${LUMIVIK_ICON:?LUMIVIK_ICON must name the program icon}"
: "${LUMIVIK_LICENSE:?LUMIVIK_LICENSE must name the licence the installer shows}"
windows_begin

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Lumivik'
folder="$WINEPREFIX/drive_c/Program Files/Lumivik"
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Lumivik.lnk"

# The uninstall entry's values as "name=value" lines, or nothing when there is none.
entry() {
    wine reg query "$key" /reg:64 2>/dev/null | tr -d '\r' |
        awk '$2 ~ /^REG_/ { value = $3; for (i = 4; i <= NF; i++) value = value " " $i; print $1 "=" value }'
}

# Waits until a path is gone: an uninstaller hands over to a copy of itself and ends at once.
expect_gone() {
    for _ in $(seq 100); do
        [[ -e $1 ]] || return 0
        sleep 0.2
    done
    fail "$1 is still there"
}

# An older version, built from the same script.
older=$E2E_TMP/lumivik-0.9.0-setup.exe
makensis -V1 -X"SetCompressor /FINAL zlib" -DVERSION=0.9.0 -DEXE="$LUMIVIK" -DICON="$LUMIVIK_ICON" \
    -DLICENSE="$LUMIVIK_LICENSE" -DOUTFILE="$older" "$LUMIVIK_NSI" ||
    fail "the older installer did not build"
wine "$older" /S || fail "the older version's installer ended with status $?"
[[ $(entry) == *"DisplayVersion=0.9.0"* ]] || fail "after the older install the entry is: $(entry)"

wine "$LUMIVIK_SETUP" /S || fail "the installer ended with status $?"
[[ -f $folder/lumivik.exe && -f $folder/uninstall.exe ]] || fail "installed: $(ls "$folder" 2>&1)"
[[ $(ls "$folder") == $'lumivik.exe\nuninstall.exe' ]] || fail "the folder holds: $(ls "$folder")"
cmp -s "$folder/lumivik.exe" "$LUMIVIK" || fail "the installed program is not the one built"
[[ -f $shortcut ]] || fail "no Start menu entry at $shortcut"
values=$(entry)
for expected in "DisplayName=Lumivik" "DisplayVersion=$LUMIVIK_VERSION" \
    "Publisher=The Lumivik developers" 'DisplayIcon=C:\Program Files\Lumivik\lumivik.exe,0' \
    'UninstallString="C:\Program Files\Lumivik\uninstall.exe"'; do
    grep -qxF "$expected" <<<"$values" || fail "the entry lacks $expected: $values"
done
size=$(awk -F= '$1 == "EstimatedSize" { print $2 }' <<<"$values")
(($(printf '%d' "$size") * 1024 >= $(stat -c %s "$LUMIVIK"))) || fail "EstimatedSize is $size KiB"
# The installed program answers.
wine "C:\\Program Files\\Lumivik\\lumivik.exe" --version >"$E2E_TMP/installed" ||
    fail "the installed program ended with status $?"
[[ $(tr -d '\r' <"$E2E_TMP/installed") == "lumivik $LUMIVIK_VERSION" ]] ||
    fail "the installed program says '$(cat "$E2E_TMP/installed")'"

# The user's settings, as the program leaves them.
printf '[ColorSettings]\r\nCurrent%%20Color=255\r\n' | seed_settings
wine "$folder/uninstall.exe" /S || fail "the uninstaller ended with status $?"
expect_gone "$folder"
expect_gone "$shortcut"
[[ -z $(entry) ]] || fail "the uninstall entry is still there: $(entry)"
[[ $(stored_setting ColorSettings "Current Color") == 255 ]] || fail "the settings went with the program"
e2e_pass
