#!/usr/bin/env bash
# The program as a native Wayland client on headless sway, with a stand-in desktop portal on a
# private session bus: typing, automatic copying to the Wayland clipboard, a pick through the
# portal, a cancelled pick, and closing with "Avsluta". sway refuses to run as root, so as root
# everything runs as an unprivileged user from a copy in a folder that user can read. Given the
# name of another scenario beside wayland_session.sh, runs that one in the same way.
set -euo pipefail
: "${LUMIVIK:?LUMIVIK must name the program to test}"
scenario=${1:-wayland_session.sh}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
chmod 755 "$work"
cp "$LUMIVIK" "$work/lumivik"
[[ -z ${WAYLAND_OWNER_STANDIN:-} ]] || cp "$WAYLAND_OWNER_STANDIN" "$work/"
cp "$here/$scenario" "$here/sway_lib.sh" "$here/../platform/wayland/stand_in_portal.py" \
    "$here/on_private_bus.sh" "$here/private_bus.sh" "$here/private-session-bus.conf" \
    "$work/"
# A sanitizer build reads its suppressions from the source tree: take them along, with those of
# Qt's Wayland plugins.
lsan=${LSAN_OPTIONS:-}
if [[ $lsan =~ suppressions=([^:]*) ]]; then
    cat "${BASH_REMATCH[1]}" "$here/lsan-wayland.supp" >"$work/lsan.supp"
    lsan=${lsan/suppressions=${BASH_REMATCH[1]}/suppressions=$work/lsan.supp}
fi
# The Wayland plugins' own leaks are told apart from ours by their modules, which the fast
# unwinder does not reach through system libraries built without frame pointers.
asan=${ASAN_OPTIONS:-}
[[ -n $asan ]] && asan+=:fast_unwind_on_malloc=0
as_user=()
if ((EUID == 0)); then
    chown -R 65534:65534 "$work"
    as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
"${as_user[@]}" env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE -u QT_QPA_PLATFORM \
    -u XDG_RUNTIME_DIR -u DBUS_SESSION_BUS_ADDRESS ASAN_OPTIONS="$asan" LSAN_OPTIONS="$lsan" HOME="$work/home" \
    bash "$work/on_private_bus.sh" bash "$work/$scenario" "$work"
