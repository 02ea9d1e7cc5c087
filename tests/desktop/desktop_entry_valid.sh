#!/usr/bin/env bash
# Lints a desktop entry: desktop-file-validate has nothing to say, not even a hint (two main
# categories, for one, are only a hint, yet put the program in the menu twice).
set -euo pipefail
report=$(desktop-file-validate "$1" 2>&1) || {
    echo "$report"
    exit 1
}
if [[ -n $report ]]; then
    echo "$report"
    echo "FAIL: desktop-file-validate reports on the desktop entry" >&2
    exit 1
fi
echo "PASS: desktop entry"
