#!/usr/bin/env bash
# The README's command-line examples run as pasted: each "$ " line of its Command line section
# (but the pick, which waits for a click) is run by bash in a folder of its own, with settings of
# its own, and prints what the README shows after it, saying nothing on standard error.
# Usage: readme_examples.sh README PROGRAM
set -euo pipefail
readme=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/config" "$work/here" && mkdir -m 700 "$work/runtime"
ln -s "$(realpath "$program")" "$work/bin/lumivik"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# The lines of the first sh block after the heading.
block=$(awk '/^## Command line/ { section = 1 } section && /^```sh/ { inside = 1; next }
    inside && /^```/ { exit } inside { print }' "$readme")
[[ -n $block ]] || fail "no sh block in the Command line section of $readme"

commands=0
run() {
    local command=$1 expected=$2 printed said
    [[ $command == *"--pick"* ]] && return 0
    printed=$(cd "$work/here" && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        PATH="$work/bin:$PATH" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" \
        bash -c "$command" 2>"$work/said") || true
    said=$(cat "$work/said")
    [[ -z $said ]] || fail "'$command' said: $said"
    [[ $printed == "$expected" ]] ||
        fail "'$command' printed:"$'\n'"$printed"$'\n'"where the README shows:"$'\n'"$expected"
    commands=$((commands + 1))
}

command=""
expected=""
while IFS= read -r line; do
    if [[ $line == '$ '* ]]; then
        [[ -z $command ]] || run "$command" "$expected"
        command=${line#'$ '}
        expected=""
    else
        expected+=${expected:+$'\n'}$line
    fi
done <<<"$block"
[[ -z $command ]] || run "$command" "$expected"
((commands > 3)) || fail "only $commands examples found"
echo "PASS: $commands README examples"
