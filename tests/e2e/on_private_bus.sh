#!/usr/bin/env bash
# Runs one command with a private session bus of its own, which ends with it, and passes on its
# status. The bus starts no services by itself: only what the test starts is on it.
set -euo pipefail
tmp=$(mktemp -d)
bus=""
trap '[[ -n $bus ]] && kill "$bus" 2>/dev/null; rm -rf "$tmp"' EXIT
trap 'exit 143' TERM INT
{
    read -r address
    read -r bus
} < <(dbus-daemon --config-file="$(dirname "${BASH_SOURCE[0]}")/private-session-bus.conf" \
    --address="unix:dir=$tmp" --fork --print-address=1 --print-pid=1)
[[ -n $address && -n $bus ]] || { echo "the session bus did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=$address
"$@"
