#!/usr/bin/env bash
# A private session bus with its own accessibility bus, for the scenarios that meet the window
# as an assistive tool does. Source after lib.sh, call a11y_begin after e2e_begin (or
# a11y_start_window for both and the window); every bus and server started here is ended by
# a11y_cleanup, which a11y_begin sets as the exit trap; a11y_finish ends them early and fails
# when any of their processes is left.

# shellcheck source=tests/e2e/private_bus.sh
source "$(dirname "${BASH_SOURCE[0]}")/private_bus.sh"

BUS_PIDS=()
SESSION_BUS_PID=""
LAUNCHER_PID=""

# The session bus, the accessibility bus launcher and what it started, ended children first so
# that each is reaped by its own parent.
a11y_end() {
    local pid
    for ((i = ${#BUS_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${BUS_PIDS[i]}
        kill "$pid" 2>/dev/null || true
        for _ in $(seq 50); do
            [[ -e /proc/$pid && $(awk '{print $3}' "/proc/$pid/stat" 2>/dev/null) != Z ]] || break
            sleep 0.1
        done
    done
    BUS_PIDS=()
    wait "$SESSION_BUS_PID" "$LAUNCHER_PID" 2>/dev/null || true
}

# Every process of the bus stack, by id, children included.
bus_processes() {
    local pid children
    for pid in "$@"; do
        echo "$pid"
        children=$(pgrep -P "$pid" || true)
        [[ -n $children ]] && bus_processes $children
    done
}

# The stack as it runs now (the registry daemon starts with the first client).
a11y_note_processes() {
    mapfile -t BUS_PIDS < <(bus_processes "$SESSION_BUS_PID" "$LAUNCHER_PID")
}

a11y_cleanup() {
    a11y_note_processes
    a11y_end
    e2e_cleanup
}

a11y_begin() {
    trap a11y_cleanup EXIT
    export XDG_RUNTIME_DIR=$E2E_TMP/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    # With the desktop's own configuration, as an assistive tool meets it.
    start_private_bus "$E2E_TMP" /usr/share/dbus-1/session.conf || fail "the session bus did not start"
    SESSION_BUS_PID=$BUS_PID
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>"$E2E_TMP/launcher.log" &
    LAUNCHER_PID=$!
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
            org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
        sleep 0.1
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# The opening of a scenario that meets the window through the bus: the X server and the bus
# stack, the hexadecimal code copied, and the window shown with the stack as it then runs.
a11y_start_window() {
    e2e_begin
    a11y_begin
    seed_copying Hexadecimal
    lumivik_start
    a11y_note_processes
}

# Ends the stack and fails when any of its processes is left.
a11y_finish() {
    a11y_note_processes
    local ended=("${BUS_PIDS[@]}") pid
    a11y_end
    for pid in "${ended[@]}"; do
        [[ -e /proc/$pid ]] && fail "process $pid of the bus stack is left: $(ps -o pid=,stat=,args= -p "$pid")"
    done
    return 0
}
