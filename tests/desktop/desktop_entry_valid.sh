#!/usr/bin/env bash
# Lints a desktop entry: no errors and no warnings. Hints pass (the menu categories that a colour
# tool for web developers wants, Graphics and Development, are both main ones).
set -euo pipefail
report=$(desktop-file-validate "$1") || {
    echo "$report"
    exit 1
}
[[ -n $report ]] && echo "$report"
if grep -E ': (error|warning): ' <<<"$report"; then
    echo "FAIL: the desktop entry has errors or warnings" >&2
    exit 1
fi
echo "PASS: desktop entry"
