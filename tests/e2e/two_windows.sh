#!/usr/bin/env bash
# Two windows open on one settings file, side by side: each saves at its close only what it
# changed, merged into the file as it is then. A table of cases: different favourites, the same
# favourite in both, and values a third writer changed on disk while both were open: a hand edit
# and a palette imported from the command line.
source "$(dirname "$0")/lib.sh"
e2e_begin

# Starts a window and moves it to the given left edge; sets WIN_<name>, OX_<name>, OY_<name>.
start_window() {
    local name=$1 left=$2 before win="" info
    before=$(xdotool search --onlyvisible --name '^Spektrova v1\.0$' 2>/dev/null || true)
    "$LUMIVIK" >>"$PROGRAM_LOG" 2>&1 &
    HELPER_PIDS+=($!)
    printf -v "PID_$name" %s $!
    for _ in $(seq 100); do
        win=$(xdotool search --onlyvisible --name '^Spektrova v1\.0$' 2>/dev/null |
            grep -vxF -e "${before:-none}" | head -n 1 || true)
        [[ -n $win ]] && break
        sleep 0.1
    done
    [[ -n $win ]] || fail "window $name did not appear"
    xdotool windowmove --sync "$win" "$left" 40
    sleep 0.3
    info=$(xwininfo -id "$win")
    printf -v "WIN_$name" %s "$win"
    printf -v "OX_$name" %s "$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")"
    printf -v "OY_$name" %s "$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")"
}

# Makes a window the one the helpers of lib.sh act on.
in_window() {
    local win=WIN_$1 ox=OX_$1 oy=OY_$1
    WIN=${!win} OX=${!ox} OY=${!oy}
    xdotool windowfocus --sync "$WIN" 2>/dev/null || true
    sleep 0.1
}

# One step of a window: "red" or "green" (one click on the slider's right arrow), or "drop N"
# (the current colour dragged onto favourite N).
act() {
    case $1 in
    red) click sldRed 0.985 ;;
    green) click sldGreen 0.985 ;;
    blue) click sldBlue 0.985 ;;
    drop)
        read -r x1 y1 < <(control_point picCurColor)
        read -r x2 y2 < <(control_point "picFavorite($2)")
        drag "$x1" "$y1" "$x2" "$y2" 15
        ;;
    *) fail "unknown step $1" ;;
    esac
}

close_window() {
    local pid=PID_$1
    in_window "$1"
    click avsluta
    for _ in $(seq 100); do
        running "${!pid}" || return 0
        sleep 0.1
    done
    fail "window $1 did not end"
}

expect_stored() {
    local section=$1 key=$2 expected=$3 seen
    seen=$(stored_setting "$section" "$key")
    [[ $seen == "$expected" ]] || fail "$CASE: $section/$key holds '$seen', expected '$expected'"
}

# The third writer: "-" none, "autocopy N" a hand edit, "import" a palette of two colours given to
# lumivik --import-favourites, favourites 0 and 1.
third_writer() {
    case $1 in
    -) ;;
    autocopy) sed -i "s/^AutoCopy=.*/AutoCopy=$2/" "$SETTINGS_FILE" ;;
    import)
        printf '#010203\n#040506\n' >"$E2E_TMP/palette.txt"
        "$LUMIVIK" --import-favourites "$E2E_TMP/palette.txt" >>"$PROGRAM_LOG" 2>&1 ||
            fail "$CASE: the import failed"
        ;;
    *) fail "unknown third writer $1" ;;
    esac
}

# name | steps in A | steps in B | third writer | closed first | expected
# The colours: red 1 is 1, green 1 is 256, and both is 257.
CASES=(
    "different favourites|red;drop 3|green;drop 7;blue|-|A|ColorFavorites 3=1;ColorFavorites 7=256;ColorSettings Current Color=65792"
    "the same favourite, B closed last|red;drop 3|green;drop 3|-|A|ColorFavorites 3=256;ColorFavorites 7=16777215;ColorSettings Current Color=256"
    "the same favourite, A closed last|red;drop 3|green;drop 3|-|B|ColorFavorites 3=1;ColorFavorites 7=16777215;ColorSettings Current Color=1"
    "a third writer's value stays|red;drop 3|green|autocopy 0|A|ColorFavorites 3=1;ColorSettings AutoCopy=0;ColorSettings Current Color=256"
    "an imported palette stays|red;drop 3|green|import|A|ColorFavorites 0=197121;ColorFavorites 1=394500;ColorFavorites 3=1;ColorSettings Current Color=256"
)
for row in "${CASES[@]}"; do
    IFS='|' read -r CASE stepsA stepsB third first expected <<<"$row"
    seed_settings <<'INI'
[ColorFavorites]
3=8421504
7=16777215

[ColorSettings]
AutoCopy=1
Hexadecimal=True
INI
    start_window A 0
    start_window B 650
    for who in A B; do
        in_window "$who"
        steps=stepsA
        [[ $who == B ]] && steps=stepsB
        IFS=';' read -ra list <<<"${!steps}"
        for step in "${list[@]}"; do
            # shellcheck disable=SC2086
            act $step
        done
    done
    # shellcheck disable=SC2086
    third_writer $third
    if [[ $first == A ]]; then
        close_window A
        close_window B
    else
        close_window B
        close_window A
    fi
    IFS=';' read -ra checks <<<"$expected"
    for check in "${checks[@]}"; do
        read -r section key <<<"${check%%=*}"
        expect_stored "$section" "$key" "${check#*=}"
    done
    echo "ok: $CASE"
done
e2e_pass
