#!/usr/bin/env bash
# Installs a build into a prefix of its own and checks that exactly the expected files land there,
# that they fit together as a desktop and a software centre read them, that the installed
# program answers with the version of the newest AppStream release, the changelog's, and that its
# bash completion offers what it takes.
#
# Usage: install_tree.sh BUILD_DIR [x11]   (x11: the build has the X11 backends and their keeper)
set -euo pipefail
build=$1
backends=${2:-}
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
    share/bash-completion/completions/lumivik
    share/applications/$id.desktop
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man1/lumivik.1
    share/metainfo/$id.metainfo.xml
)
[[ $backends == x11 ]] && expected+=(libexec/lumivik/lumivik-clipboard)
for size in 16 24 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x$size/apps/$id.png")
done
if ! difference=$(diff <(printf '%s\n' "${expected[@]}" | sort) \
    <(cd "$prefix" && find . -not -type d | sed 's|^\./||' | sort)); then
    echo "$difference" >&2
    fail "the installed files differ from the expected ones (< expected, > installed)"
fi

for size in 16 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [[ $(identify -format '%wx%h' "$png") == "${size}x$size" ]] || fail "$png is not $size px"
done
entry=$prefix/share/applications/$id.desktop
grep -qx "Icon=$id" "$entry" || fail "the desktop entry does not name the icon $id"
grep -qx "Exec=lumivik" "$entry" || fail "the desktop entry does not start lumivik"
grep -qx "Exec=lumivik --pick" "$entry" || fail "the desktop entry has no action that picks"
# The metainfo's launchable must find the entry in the tree.
appstreamcli validate-tree --pedantic --strict --no-net "$prefix" ||
    fail "the installed tree does not fit together"
man --warnings -l "$prefix/share/man/man1/lumivik.1" 2>&1 >/dev/null | grep . &&
    fail "the manual page has faults"

release=$(grep -m 1 -o '<release version="[^"]*"' "$prefix/share/metainfo/$id.metainfo.xml" | cut -d '"' -f 2)
answer=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/lumivik" --version 2>/dev/null)
[[ $answer == "lumivik $release" ]] || fail "lumivik --version says '$answer', the release is $release"

# What the completion offers after the words typed so far.
completion=$prefix/share/bash-completion/completions/lumivik
offered() {
    bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _lumivik
             printf "%s\n" "${COMPREPLY[@]}"' completion "$completion" lumivik "$@" | sort | xargs
}
[[ $(bash -c "source '$completion'; complete -p lumivik") == *"-F _lumivik lumivik" ]] ||
    fail "the completion is not bound to lumivik"
[[ $(offered --fo) == "--format" ]] || fail "--fo completes to '$(offered --fo)'"
[[ $(offered --format "") == "dec hex html long qb rgb vb" ]] || fail "--format offers '$(offered --format "")'"
[[ $(offered --favourites j) == "json" ]] || fail "--favourites j offers '$(offered --favourites j)'"
[[ -z $(offered --codes "") ]] || fail "--codes offers '$(offered --codes "")'"
# Every option the program lists is offered.
options=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/lumivik" --help 2>/dev/null |
    grep -o -- '--[a-z-]*' | sort -u)
for option in $options; do
    [[ " $(offered "") " == *" $option "* ]] || fail "the completion does not offer $option"
done
echo "PASS: install tree"
