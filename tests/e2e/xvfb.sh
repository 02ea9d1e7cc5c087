# Starts a private X server (1280 x 1024, 24 bits) on a free display: sets XVFB_PID and exports
# DISPLAY. A server that names its display but does not answer there (seen now and then while
# many servers start and stop at once) is replaced by a new one.
start_xvfb() {
    local log=$1 attempt number
    for attempt in 1 2 3; do
        exec {displayfd}<> <(:)
        Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >>"$log" 2>&1 &
        XVFB_PID=$!
        number=""
        read -r -t 20 number <&"$displayfd" || number=""
        exec {displayfd}>&-
        if [[ -n $number ]]; then
            export DISPLAY=:$number
            for _ in $(seq 20); do
                xdpyinfo >/dev/null 2>&1 && return 0
                sleep 0.1
            done
        fi
        echo "Xvfb (attempt $attempt) did not answer on :${number:-?}" >>"$log"
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    done
    XVFB_PID=""
    return 1
}
