#!/usr/bin/env bash
# Helpers for driving the Windows build under Wine as a person would: the end-to-end helpers of
# tests/e2e (xdotool, xclip, the settings file as text) on a private Xvfb with openbox, and a
# Wine prefix of the scenario's own, whose %APPDATA% holds the settings. A scenario sources this
# file, calls windows_begin, and ends with e2e_pass.
set -euo pipefail

: "${LUMIVIK:?LUMIVIK must name lumivik.exe}"
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=tests/e2e/lib.sh
source "$here/../e2e/lib.sh"
# shellcheck source=tests/windows/wine-lib.sh
source "$here/wine-lib.sh"

windows_cleanup() {
    local status=$?
    e2e_cleanup_wine
    e2e_cleanup
    return "$status"
}

# Ends the program and every other Windows process of the prefix, and removes the prefix.
e2e_cleanup_wine() {
    if [[ -n $LUMIVIK_PID ]]; then
        kill "$LUMIVIK_PID" 2>/dev/null || true
        LUMIVIK_PID=""
    fi
    wine_end
}

# Starts a private X server with openbox and a fresh prefix; sets SETTINGS_FILE to the prefix's
# %APPDATA%\Lumivik\Lumivik.ini.
windows_begin() {
    e2e_begin "$@"
    trap windows_cleanup EXIT
    e2e_window_manager
    wine_new_prefix
    SETTINGS_FILE=$(wine_user_dir)/AppData/Roaming/Lumivik/Lumivik.ini
    # The design table's rectangles, for clicking controls by name.
    if [[ -n ${LUMIVIK_LAYOUT:-} ]]; then
        wine "$LUMIVIK_LAYOUT" | tr -d '\r' >"$E2E_TMP/layout" || fail "no layout from $LUMIVIK_LAYOUT"
    fi
}

# Starts the program under Wine and waits until its window is mapped; sets WIN, OX and OY
# (the client area's origin).
lumivik_start() {
    wine "$LUMIVIK" "$@" >>"$PROGRAM_LOG" 2>&1 &
    LUMIVIK_PID=$!
    # Wine's own start comes first.
    lumivik_wait_window 200
    xdotool windowactivate --sync "$WIN" 2>/dev/null || true
    sleep 0.5
}

# Runs the program with the given arguments to its end, its output in OUT (line ends as Unix
# writes them), its standard error in ERR and its exit status in STATUS.
lumivik_run() {
    STATUS=0
    # A message box would wait for a click for ever.
    timeout 60 wine "$LUMIVIK" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err" || STATUS=$?
    OUT=$(tr -d '\r' <"$E2E_TMP/out")
    ERR=$(tr -d '\r' <"$E2E_TMP/err")
}

# The text stored under a key of a section of the settings file, which Windows' Qt writes with
# CR LF line ends.
stored_setting() {
    local section=$1 key=${2// /%20}
    tr -d '\r' <"$SETTINGS_FILE" | awk -v section="[$section]" -v key="$key" '
        /^\[/ { inside = ($0 == section); next }
        inside && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    '
}
