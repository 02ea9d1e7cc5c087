#!/usr/bin/env bash
# A desktop portal that takes PickColor and never answers: unchecking "Fånga" lets the pick go
# within a second, closing the portal's request, checking it again asks anew, and the answer to
# the first request, sent late, changes nothing. On Xvfb, as an X11 session that hides the
# screen, with a stand-in portal on a private session bus.
if [[ -z ${LUMIVIK_PRIVATE_BUS:-} ]]; then
    LUMIVIK_PRIVATE_BUS=1 exec bash "$(dirname "$0")/on_private_bus.sh" bash "$0" "$@"
fi
source "$(dirname "$0")/lib.sh"
e2e_begin
export XDG_SESSION_TYPE=wayland
calls=$E2E_TMP/portal-calls.log
: >"$calls"
# The first answer comes 3 s after its call, whether the request was closed or not.
/usr/bin/python3 "$(dirname "$0")/../platform/wayland/stand_in_portal.py" --log "$calls" \
    late:1,0,0:3000 colour:0,0,1 >"$E2E_TMP/portal.out" 2>&1 &
HELPER_PIDS+=($!)
for _ in $(seq 100); do
    [[ $(head -n 1 "$E2E_TMP/portal.out" 2>/dev/null) == ready ]] && break
    sleep 0.1
done
[[ $(head -n 1 "$E2E_TMP/portal.out") == ready ]] || fail "the stand-in portal did not start"
seed_copying Hexadecimal
lumivik_start

logged() { grep -c "$1" "$calls" || true; }
now_ms() { echo $(($(date +%s%N) / 1000000)); }

click chkCapture
for _ in $(seq 100); do
    (($(logged ' lumivik1$') == 1)) && break
    sleep 0.05
done
(($(logged ' lumivik1$') == 1)) || fail "no PickColor reached the portal"
asked=$(now_ms)

start=$(now_ms)
click chkCapture
for _ in $(seq 100); do
    grep -q "the desktop's picker was given up" "$PROGRAM_LOG" && (($(logged '^close lumivik1$') == 1)) && break
    sleep 0.02
done
took=$(($(now_ms) - start))
echo "unchecking let the pick go in $took ms"
(($(logged '^close lumivik1$') == 1)) || fail "the first request was not closed"
grep -q "no colour picked: the desktop's picker was given up before it answered" "$PROGRAM_LOG" ||
    fail "no line says the pick was given up"
((took < 1000)) || fail "letting the pick go took $took ms"

# Checking again asks anew; this answer picks blue.
click chkCapture
expect_clipboard "#0000FF"
(($(logged ' lumivik2$') == 1)) || fail "checking again sent no second PickColor"

# The first request's late answer (red) changes nothing.
while (($(now_ms) < asked + 3600)); do
    sleep 0.1
done
[[ $(clipboard) == "#0000FF" ]] || fail "the late answer changed the clipboard to '$(clipboard)'"
[[ $(grep -c "no colour picked" "$PROGRAM_LOG") == 1 ]] || fail "more than one pick reported"
click avsluta
lumivik_wait_exit
[[ $(stored_setting ColorSettings "Current Color") == 16711680 ]] ||
    fail "the saved colour is $(stored_setting ColorSettings "Current Color"), not blue"
e2e_pass
