# Starts a private session bus with its socket (and its log, bus.log) in the given folder, by the
# given configuration or by one that activates no services, so that only what a test starts is
# on it: sets BUS_PID and exports DBUS_SESSION_BUS_ADDRESS. The bus
# is a child that gets SIGTERM when the shell that started it dies, so even a shell killed
# outright leaves no bus behind.
start_private_bus() {
    local folder=$1
    local config=${2:-$(dirname "${BASH_SOURCE[0]}")/private-session-bus.conf}
    setpriv --pdeathsig TERM dbus-daemon --config-file="$config" --address="unix:dir=$folder" \
        --nofork --nopidfile --print-address=3 3>"$folder/bus.address" 2>"$folder/bus.log" &
    BUS_PID=$!
    for _ in $(seq 100); do
        [[ -s $folder/bus.address ]] && break
        sleep 0.05
    done
    [[ -s $folder/bus.address ]] || return 1
    DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$folder/bus.address")
    export DBUS_SESSION_BUS_ADDRESS
}
