# Sourced by the scripts that run the client headless against the local game server. client_run SERVER
# CLIENT SCRIPT ARGS... starts cardserver-local with SCRIPT on a free loopback port and cardupdate-local
# with the sample update set, runs the client through the update (its questions answered yes) with ARGS, a
# fresh persistent folder and the trace in $work/trace.txt, and exits 1 with the trace's tail when the
# client fails. The checks after it exit 1 naming what is missing.
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/local_server.sh"
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/update_server.sh"
work=$(mktemp -d)
trap 'stop_local_server; stop_update_server; rm -rf "$work"' EXIT

client_run() {
    local server=$1 client=$2 script=$3 status=0
    shift 3
    start_local_server "$server" "$script" "$work" || exit 1
    start_update_server "$client" "$work" || exit 1
    "$client" "$@" --fast --server "127.0.0.1:$port" --package "$package" --updater-answer yes \
        --persistent "$work/persistent" >"$work/trace.txt" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 40 "$work/trace.txt" >&2
        echo "cardclient exited with $status" >&2
        exit 1
    fi
}

# expect_trace LINE WHAT: the trace holds a line with LINE (a fixed text).
expect_trace() {
    grep -qF -- "$1" "$work/trace.txt" || {
        echo "the trace does not show $2" >&2
        exit 1
    }
}

# server_received ID WHAT: the server logs each request on its own thread, so it is given a moment after
# the client is gone.
server_received() {
    for _ in $(seq 50); do
        grep -q "^request $1 " "$work/server.log" && return 0
        sleep 0.1
    done
    echo "the local game server did not receive $2" >&2
    exit 1
}

# handled ID...: the client's trace shows each message id handled.
handled() {
    local id
    for id in "$@"; do expect_trace "处理消息 ： $id " "message $id handled"; done
}

# no_unknown_messages: no unknown message id and no missing hook on the way.
no_unknown_messages() {
    if grep -E "Message Does Not Exist|: no [A-Za-z_:]+ is (registered|installed)" "$work/trace.txt" >&2; then
        echo "the trace shows an unknown message id or a missing hook" >&2
        exit 1
    fi
}

# no_signin_secrets: the fake's sign-in answer carries these; the client must never write them out.
no_signin_secrets() {
    local secret
    for secret in local-test-token-7f3a 356938035643809; do
        if grep -rqF "$secret" "$work/trace.txt" "$work/persistent"; then
            echo "the trace or the persistent folder holds a sign-in secret" >&2
            exit 1
        fi
    done
}
