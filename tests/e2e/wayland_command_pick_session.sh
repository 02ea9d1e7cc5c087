#!/usr/bin/env bash
# lumivik --pick as a native Wayland client, run by wayland_pick.sh on a session bus of its
# own: headless sway and the stand-in desktop portal. A pick through the portal prints the code
# and exits 0, the clipboard holding the code after the program has ended; a cancel prints
# nothing and exits 1; a portal that fails, and no portal at all, exit 2 with one line each.
set -euo pipefail
work=$1
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config XDG_CACHE_HOME=$work/cache
export LC_ALL=C.UTF-8
mkdir -p "$XDG_CONFIG_HOME/Lumivik" "$XDG_CACHE_HOME" "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
log=$work/lumivik.log
out=$work/pick.out
sway_pid="" portal_pid=""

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
    for pid in $portal_pid $(keepers) $sway_pid; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in $portal_pid $sway_pid; do
        wait "$pid" 2>/dev/null || true
    done
}
trap cleanup EXIT
trap 'exit 143' TERM INT

fail() {
    echo "FAIL: $*" >&2
    for file in "$log" "$work/sway.log" "$work/portal.out"; do
        [[ -s $file ]] && { echo "--- $(basename "$file")" >&2; cat "$file" >&2; }
    done
    exit 1
}

wait_until() {
    local what=$1
    shift
    for _ in $(seq 300); do
        "$@" && return 0
        sleep 0.1
    done
    fail "$what"
}

cat >"$work/sway.conf" <<CONF
output HEADLESS-1 resolution 1280x1024 position 0 0
xwayland disable
CONF
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
    sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
sway_pid=$!
sockets() {
    local display ipc
    display=$(cd "$XDG_RUNTIME_DIR" && ls wayland-[0-9]* 2>/dev/null | grep -v lock | head -n 1)
    ipc=$(ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n 1)
    [[ -n $display && -n $ipc ]] || return 1
    export WAYLAND_DISPLAY=$display SWAYSOCK=$ipc
}
wait_until "sway did not start" sockets
wait_until "sway does not answer" swaymsg -q -t get_version

# Runs one pick to its end, at most 30 s; sets status, its output in $out, its errors in $log.
status=0
pick() {
    status=0
    timeout 30 "$work/lumivik" --pick "$@" >"$out" 2>"$log" || status=$?
    ((status != 124)) || fail "the pick did not end"
}
# Exactly one line on standard error, containing the text.
said_one_line() {
    [[ $(wc -l <"$log") == 1 ]] && grep -q "$1" "$log"
}

# No portal on the bus.
pick
((status == 2)) || fail "without a portal: status $status"
[[ ! -s $out ]] || fail "without a portal: printed '$(cat "$out")'"
said_one_line "no desktop portal" || fail "without a portal: said '$(cat "$log")'"

"$work/stand_in_portal.py" --log "$work/portal.log" colour:0.2,0.4,0.6 cancel error \
    >"$work/portal.out" 2>&1 &
portal_pid=$!
wait_until "the stand-in portal did not start" grep -q ready "$work/portal.out"

pick --format rgb
((status == 0)) || fail "the pick: status $status: $(cat "$log")"
[[ $(cat "$out") == "rgb(51, 102, 153)" ]] || fail "the pick printed '$(cat "$out")'"
clipboard_holds() { [[ $(wl-paste --no-newline 2>/dev/null) == "rgb(51, 102, 153)" ]]; }
wait_until "the clipboard does not hold the code after the end: $(wl-paste 2>&1)" clipboard_holds

pick
((status == 1)) || fail "the cancelled pick: status $status: $(cat "$log")"
[[ ! -s $out ]] || fail "the cancelled pick printed '$(cat "$out")'"

pick
((status == 2)) || fail "the failing portal: status $status"
[[ ! -s $out ]] || fail "the failing portal: printed '$(cat "$out")'"
said_one_line "no colour picked" || fail "the failing portal: said '$(cat "$log")'"

# Each asked over no window of the program's.
[[ $(wc -l <"$work/portal.log") == 3 ]] || fail "the portal was asked: $(cat "$work/portal.log")"
! grep -Evxq ' lumivik[0-9]+' "$work/portal.log" || fail "the portal was asked: $(cat "$work/portal.log")"
echo "PASS: wayland_command_pick"
