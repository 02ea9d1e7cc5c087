#!/usr/bin/env bash
# lumivik.exe is one 64-bit GUI program that needs only Windows' own DLLs, and carries its icon
# at every drawn size and its version information.
set -euo pipefail
: "${LUMIVIK:?LUMIVIK must name lumivik.exe}"
: "${LUMIVIK_VERSION:?LUMIVIK_VERSION must give the project version}"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

headers=$(x86_64-w64-mingw32-objdump -p "$LUMIVIK")
grep -q '^Magic.*20b' <<<"$headers" || fail "not a 64-bit (PE32+) program"
grep -q 'Subsystem.*(Windows GUI)' <<<"$headers" || fail "not a GUI program: $(grep Subsystem <<<"$headers")"
# What MinGW or Qt would ship as DLLs of their own must be linked in.
dlls=$(awk '/DLL Name:/ { print tolower($3) }' <<<"$headers" | sort -u)
foreign=$(grep -E '^(lib|qt6)' <<<"$dlls" || true)
[[ -z $foreign ]] || fail "needs DLLs that Windows does not have: $foreign"
grep -qx 'user32.dll' <<<"$dlls" || fail "the DLL list is not what a Windows program imports: $dlls"

# The icon group holds every size that the desktop's drawings are rendered at.
wrestool --extract --type=14 --output="$work/icon.ico" "$LUMIVIK" 2>/dev/null || true
[[ -s $work/icon.ico ]] || fail "no icon in the program"
sizes=$(icotool --list "$work/icon.ico" | grep -o -- '--width=[0-9]*' | cut -d= -f2 | sort -n | tr '\n' ' ' || true)
[[ $sizes == "16 24 32 48 64 128 256 " ]] || fail "the icon has the sizes $sizes"

# The version information, in the UTF-16 of Windows' resources.
wrestool --extract --type=16 --raw "$LUMIVIK" >"$work/version" || fail "no version information"
strings=$(iconv -f UTF-16LE -t UTF-8 <"$work/version" 2>/dev/null | tr -c '[:print:]' '\n' | grep -v '^$')
for pair in "ProductName Lumivik" "ProductVersion $LUMIVIK_VERSION" "FileVersion $LUMIVIK_VERSION" \
    "FileDescription Lumivik colour tool" "OriginalFilename lumivik.exe"; do
    read -r name value <<<"$pair"
    grep -A1 -x "$name" <<<"$strings" | tail -n 1 | grep -qxF "$value" ||
        fail "$name is not '$value' in: $(tr '\n' ' ' <<<"$strings")"
done
echo "PASS: program_file"
