#!/usr/bin/env bash
# Installs a build into a prefix of its own and checks that exactly the expected files land there,
# that they fit together as a desktop and a software centre read them, and that the installed
# program answers with the version of the AppStream release.
set -euo pipefail
build=$1
id=org.lumivik.Lumivik
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
expected=(
    bin/lumivik
    libexec/lumivik/lumivik-clipboard
    share/applications/$id.desktop
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/lumivik.1
    share/metainfo/$id.metainfo.xml
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
if ! difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) \
    <(cd "$prefix" && find . -not -type d | sed 's|^\./||' | sort)); then
    echo "$difference" >&2
    fail "the installed files differ from the expected ones (< expected, > installed)"
fi

for size in 16 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ $(identify -format '%wx%h' "$png") == "${size}x$size" ]] || fail "$png is not $size px"
done
entry=$prefix/share/applications/$id.desktop
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=lumivik" "$entry" || fail "the desktop entry does not start lumivik"
# The metainfo's launchable must find the entry in the tree.
appstreamcli validate-tree --no-net "$prefix" || fail "the installed tree does not fit together"
man --warnings -l "$prefix/share/man/man1/lumivik.1" 2>&1 >/dev/null | grep . &&
    fail "the manual page has faults"

release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$prefix/share/metainfo/$id.metainfo.xml")
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/lumivik" --version 2>/dev/null)
[[ $answer == "lumivik $release" ]] || fail "lumivik --version says '$answer', the release is $release"
echo "PASS: install tree"
