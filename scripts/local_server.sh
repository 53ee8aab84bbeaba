# Sourced by the scripts that run the client against the local game server. start_local_server SERVER
# SCRIPT WORKDIR [ARGS...] starts cardserver-local on a free loopback port with the given JSON script (and
# the server's ARGS, such as --faults), logging to
# WORKDIR/server.log, and sets server_pid and port; stop_local_server ends it. Returns 1 when the server does
# not come up, with its log on stderr.
server_pid=""
port=""

start_local_server() {
    # Emptied first: the server's shell opens the log only once it runs, and a log left by an earlier server
    # in the same folder would otherwise be read for its port.
    : >"$3/server.log"
    "$1" --port 0 --script "$2" "${@:4}" >"$3/server.log" 2>&1 &
    server_pid=$!
    port=""
    for _ in $(seq 1 200); do
        port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$3/server.log" | head -n 1)
        [ -n "$port" ] && return 0
        kill -0 "$server_pid" 2>/dev/null || break
        sleep 0.1
    done
    echo "cardserver-local did not start:" >&2
    cat "$3/server.log" >&2
    return 1
}

stop_local_server() {
    if [ -n "$server_pid" ] && kill -0 "$server_pid" 2>/dev/null; then
        kill "$server_pid" 2>/dev/null || true
        wait "$server_pid" 2>/dev/null || true
    fi
    server_pid=""
}
