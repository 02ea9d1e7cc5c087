#!/usr/bin/env bash
# Runs one command on a private X server of its own (1280 x 1024, 24 bits) and passes on its
# status: for the tests that need a real screen but drive no program.
set -euo pipefail
# shellcheck source=tests/e2e/xvfb.sh
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.sh"
tmp=$(mktemp -d)
XVFB_PID=""
trap '[[ -n $XVFB_PID ]] && kill "$XVFB_PID" 2>/dev/null; rm -rf "$tmp"' EXIT
if ! start_xvfb "$tmp/xvfb.log"; then
    echo "Xvfb did not start" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
fi
unset WAYLAND_DISPLAY XDG_SESSION_TYPE
"$@"
