#!/usr/bin/env bash
# The common ground of the Wayland scenarios, which wayland_pick.sh runs with their folder as
# their first argument: sourced by each, it sets up the session's folders and gives them their
# checks and a headless sway. What a scenario starts in the background it records in lumivik_pid
# or portal_pid, so that the exit trap set here ends it, with the clipboard keepers and sway.
work=$1
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export LC_ALL=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME/Lumivik" "$XDG_CACHE_HOME" "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
settings=$XDG_CONFIG_HOME/Lumivik/Lumivik.ini
log=$work/lumivik.log
sway_pid="" lumivik_pid="" portal_pid=""

fail() {
    echo "FAIL: $*" >&2
    for file in "$log" "$work/sway.log" "$work/portal.out"; do
        [[ -s $file ]] && { echo "--- $(basename "$file")" >&2; cat "$file" >&2; }
    done
    exit 1
}

# Runs a check every 0.1 s until it holds, for at most the given tenths of a second.
within() {
    local tenths=$1 what=$2
    shift 2
    for _ in $(seq "$tenths"); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}

# The same for at most 30 s: the machine may be busy.
wait_until() {
    within 300 "$@"
}

# True while the process runs (an ended one waiting to be reaped counts as ended).
running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) || return 1
    [[ $state != Z* ]]
}

# The wl-copy processes serving this session's clipboard, one id a line.
keepers() {
    local pid
    for pid in $(pgrep -x wl-copy); do
        running "$pid" || continue
        grep -qxzF "XDG_RUNTIME_DIR=$XDG_RUNTIME_DIR" "/proc/$pid/environ" 2>/dev/null && echo "$pid"
    done
    return 0
}

cleanup() {
    local pid
    for pid in $lumivik_pid $portal_pid $(keepers) $sway_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $lumivik_pid $portal_pid $sway_pid; do
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# Its Wayland socket and its IPC socket, both in our runtime folder.
sway_sockets() {
    local display ipc
    display=$(cd "$XDG_RUNTIME_DIR" && ls wayland-[0-9]* 2>/dev/null | grep -v lock | head -n 1)
    ipc=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1)
    [[ -n $display && -n $ipc ]] || return 1
    export WAYLAND_DISPLAY=$display SWAYSOCK=$ipc
}

# sway: headless, one output, no Xwayland, no borders (so the window's rectangle is its client
# area), new windows floating where their size is fixed. Sets sway_pid.
start_sway() {
    cat >"$work/sway.conf" <<CONF
output HEADLESS-1 resolution 1280x1024 position 0 0
xwayland disable
default_border none
default_floating_border none
CONF
    WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
        sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
    sway_pid=$!
    wait_until "sway did not start" sway_sockets
    wait_until "sway does not answer" swaymsg -q -t get_version
}
