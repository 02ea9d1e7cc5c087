#!/usr/bin/env bash
# Runs one command with a private session bus of its own, which ends with it, and passes on its
# status. The bus starts no services by itself: only what the test starts is on it.
set -euo pipefail
# shellcheck source=tests/e2e/private_bus.sh
source "$(dirname "${BASH_SOURCE[0]}")/private_bus.sh"
tmp=$(mktemp -d)
BUS_PID=""
trap '[[ -n $BUS_PID ]] && kill "$BUS_PID" 2>/dev/null; rm -rf "$tmp"' EXIT
trap 'exit 143' TERM INT
start_private_bus "$tmp" || { echo "the session bus did not start" >&2; exit 1; }
"$@"
