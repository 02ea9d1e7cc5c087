# Starts a private X server (1280 x 1024, or the size given as WxH; 24 bits) on a free display:
# sets XVFB_PID and exports DISPLAY. Without -noreset the server resets whenever its last client
# leaves and drops the connections that arrive meanwhile, so a program started right after a
# short-lived tool (xdotool, wmctrl) would now and then find its connection reset.
start_xvfb() {
    local log=$1 size=${2:-1280x1024} number=""
    exec {displayfd}<> <(:)
    # Ended with the shell that started it, also one killed outright.
    setpriv --pdeathsig TERM Xvfb -displayfd "$displayfd" -noreset -screen 0 "${size}x24" \
        -nolisten tcp >>"$log" 2>&1 &
    XVFB_PID=$!
    read -r -t 20 number <&"$displayfd" || number=""
    exec {displayfd}>&-
    [[ -n $number ]] || return 1
    export DISPLAY=:$number
}
