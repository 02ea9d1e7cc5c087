#!/usr/bin/env bash
# Runs one command on a private X server of its own (1280 x 1024, 24 bits) and passes on its
# status: for the tests that need a real screen but drive no program.
set -euo pipefail
tmp=$(mktemp -d)
xvfb=""
trap '[[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null; rm -rf "$tmp"' EXIT
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
number=""
if ! read -r -t 20 number <&"$displayfd"; then
    echo "Xvfb did not start" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
fi
export DISPLAY=:$number
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
"$@"
