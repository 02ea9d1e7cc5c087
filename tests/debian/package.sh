#!/usr/bin/env bash
# Usage: tests/debian/package.sh DEB - checks a built package: lintian finds no errors, it depends
# on the ABI of the Qt it was built with, and, as root, installing it for real gives a lumivik on
# the PATH that answers --version and, started as its desktop entry says, opens its window with
# the icon and entry where a desktop looks for them, and that the installed keeper holds the
# copied code after closing (the favourite is found with the print_layout of the normal build in
# build/). The package is purged again at the end.
set -euo pipefail
deb=$(realpath "$1")
id=org.lumivik.Lumivik
version=$(dpkg-deb --field "$deb" Version)

echo "-- lintian"
lintian --info "$deb" || {
    echo "FAIL: lintian reports errors" >&2
    exit 1
}

echo "-- the Qt ABI"
# The private Qt API that Lumivik links holds only for the Qt it was compiled with, the one whose
# headers this machine builds against; the package must depend on exactly that Qt's ABI.
qt=$(pkg-config --modversion Qt6Core)
abi=$(dpkg-deb --field "$deb" Depends | tr ',' '\n' | sed -n 's/^ *\(qt6-base-abi.*\)/\1/p')
[[ $abi == "qt6-base-abi (= $qt)" ]] || {
    echo "FAIL: the package depends on '${abi:-no qt6-base-abi}', it was built with Qt $qt" >&2
    exit 1
}

installed() {
    [[ $(dpkg-query -W -f='${Status}' lumivik 2>/dev/null || true) == "install ok installed" ]]
}
if ((EUID != 0)); then
    echo "SKIP: installing the package for real needs root (CI runs this as root)"
    exit 0
fi
# The package database is the system's: one check at a time, and never over a real install.
mkdir -p /run/lock
exec {lock}>/run/lock/lumivik-package-check.lock
flock -w 900 "$lock"
if installed; then
    echo "SKIP: lumivik is already installed on this system; the check would replace and remove it"
    exit 0
fi

export LUMIVIK=lumivik
export LUMIVIK_LAYOUT=${LUMIVIK_LAYOUT:-$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)/build/tests/e2e/print_layout}
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/lib.sh"
we_installed=""
finish() {
    e2e_cleanup
    if [[ -n $we_installed ]]; then
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=600 lumivik \
            >/dev/null 2>&1 || echo "could not purge lumivik" >&2
    fi
}
export XDG_DATA_HOME=$E2E_TMP/data
unset XDG_DATA_DIRS
e2e_begin
trap finish EXIT

echo "-- apt-get install"
we_installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq -o DPkg::Lock::Timeout=600 "$deb" \
    >"$E2E_TMP/apt.log" 2>&1 || {
    cat "$E2E_TMP/apt.log" >&2
    fail "the package did not install"
}
installed || fail "the package is not installed after apt-get install"

[[ $(command -v lumivik) == /usr/bin/lumivik ]] || fail "lumivik on the PATH is '$(command -v lumivik)'"
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM lumivik --version 2>/dev/null)
[[ $answer == "lumivik $version" ]] || fail "lumivik --version says '$answer', the package is $version"

entry=/usr/share/applications/$id.desktop
for file in "$entry" /usr/share/metainfo/$id.metainfo.xml \
    /usr/share/icons/hicolor/scalable/apps/$id.svg \
    /usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/$id.png; do
    [[ -f $file ]] || fail "$file is missing"
done
[[ $(man -w lumivik) == /usr/share/man/man1/lumivik.1.gz ]] || fail "man does not find lumivik(1)"
[[ -f /usr/share/bash-completion/completions/lumivik ]] || fail "the bash completion is missing"

echo "-- the window, started as the desktop entry says"
# The entry's own Exec, not those of its actions.
LUMIVIK=$(sed -n '/^\[Desktop Entry\]/,/^\[/s/^Exec=//p' "$entry")
lumivik_start
wm_class=$(xprop -id "$WIN" WM_CLASS | sed 's/.* = //')
startup_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[[ $wm_class == *", \"$startup_class\"" ]] ||
    fail "WM_CLASS is $wm_class, the desktop entry expects the class '$startup_class'"
# The icon built into the program, up to 128 px.
icons=$(xprop -id "$WIN" _NET_WM_ICON | grep -ao 'Icon ([0-9]* x [0-9]*)' | sort -u)
grep -qx 'Icon (128 x 128)' <<<"$icons" ||
    fail "the window does not show its icon up to 128 px (it has: ${icons:-none})"
kill "$LUMIVIK_PID"
wait "$LUMIVIK_PID" 2>/dev/null || true
LUMIVIK_PID=""

echo "-- the copied code kept after closing, by the installed keeper"
seed_copying Hexadecimal
lumivik_start
click 'picFavorite(7)'
expect_clipboard "#808080"
click avsluta
lumivik_wait_exit
keeper=$(keeper_processes)
[[ -n $keeper && $(readlink "/proc/$keeper/exe") == /usr/libexec/lumivik/lumivik-clipboard ]] ||
    fail "no installed keeper serves the clipboard (found: ${keeper:-none})"
[[ $(clipboard) == "#808080" ]] || fail "after closing the clipboard holds '$(clipboard)'"
take_clipboard "from another program"
expect_no_lumivik_left 1

echo "-- apt-get purge"
DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq -o DPkg::Lock::Timeout=600 lumivik \
    >"$E2E_TMP/apt.log" 2>&1 || {
    cat "$E2E_TMP/apt.log" >&2
    fail "the package did not purge"
}
we_installed=""
! installed || fail "lumivik is still installed after the purge"
[[ ! -e /usr/bin/lumivik && ! -e $entry ]] || fail "files of lumivik are left after the purge"
e2e_pass
