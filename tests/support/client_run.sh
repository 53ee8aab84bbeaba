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

# A walk written as a script (data/walks/NAME.walk) answers each of its commands in the trace as
# "walk NAME: {...,"line":N}".
walk_script() { echo "$(dirname "${BASH_SOURCE[0]}")/../../data/walks/$1.walk"; }

# walk_answer WALK COMMAND: the trace's answer to the first line of the walk's script that is COMMAND
# (exactly); empty when the script has no such line or it was not answered.
walk_answer() {
    local line
    line=$(grep -nxF -- "$2" "$(walk_script "$1")" | head -n 1 | cut -d: -f1)
    [ -n "$line" ] || return 0
    sed -n "s/^.*walk $1: \({.*,\"line\":$line}\)\$/\1/p" "$work/trace.txt" | head -n 1
}

# walk_met WALK COMMAND WHAT: the walk's script has the line COMMAND and the trace shows it answered ok.
walk_met() {
    grep -qxF -- "$2" "$(walk_script "$1")" || {
        echo "the $1 walk's script has no line: $2" >&2
        exit 1
    }
    [ "$(walk_answer "$1" "$2" | jq -r '.ok' 2>/dev/null)" = true ] || {
        echo "the trace does not show $3 (the $1 walk's line: $2)" >&2
        exit 1
    }
}

# walk_all_ok WALK: the walk began, no command of its script was refused, and it ended.
walk_all_ok() {
    expect_trace "walk $1 begins" "the walk's start in the lobby"
    if grep -q "walk $1: {\"ok\":false" "$work/trace.txt"; then
        grep "walk $1: {\"ok\":false" "$work/trace.txt" >&2
        echo "the $1 walk's script had a command refused" >&2
        exit 1
    fi
    expect_trace "milestone: lobby started, walk $1 done" "the walk's end"
}
