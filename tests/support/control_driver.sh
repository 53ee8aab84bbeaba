# Sourced by the scripts that steer the client through its control channel as a program would: the client
# runs in the background with --control stdin against cardserver-local (see client_run.sh), every line it
# writes goes to $work/trace.txt, and `control COMMAND` sends one command and sets $answer to its JSON
# answer. Needs jq.
source "$(dirname "${BASH_SOURCE[0]}")/client_run.sh"

client_pid=""
answer=""

# control_start SERVER CLIENT SCRIPT ARGS...: the server and the update server up, then the client, its
# input and output through two pipes the script holds open (fds 7 and 8).
control_start() {
    local server=$1 client=$2 script=$3
    shift 3
    start_local_server "$server" "$script" "$work" || exit 1
    start_update_server "$client" "$work" || exit 1
    mkfifo "$work/in" "$work/out"
    "$client" "$@" --control stdin --fast --server "127.0.0.1:$port" --package "$package" --updater-answer yes \
        --persistent "$work/persistent" <"$work/in" >"$work/out" 2>"$work/stderr.txt" &
    client_pid=$!
    # A write after the client has gone fails instead of ending this script.
    trap '' PIPE
    trap 'kill "$client_pid" 2>/dev/null || true; stop_local_server; stop_update_server; rm -rf "$work"' EXIT
    exec 7>"$work/in" 8<"$work/out"
}

# control COMMAND: one command, its answer in $answer; returns 1 when the client ended first.
control() {
    local line
    printf '%s\n' "$1" >&7 2>/dev/null || return 1
    while IFS= read -r line <&8; do
        printf '%s\n' "$line" >>"$work/trace.txt"
        case "$line" in
            '{"ok"'*) answer=$line; return 0 ;;
        esac
    done
    return 1
}

# control_ok COMMAND: the same, and the test fails unless the answer is ok.
control_ok() {
    control "$1" || { echo "the client ended before answering: $1" >&2; control_tail; exit 1; }
    if [ "$(jq -r '.ok' <<<"$answer")" != true ]; then
        echo "refused: $1: $answer" >&2
        control_tail
        exit 1
    fi
}

# control_end: closes the client's input (which ends its run), drains its output and sets $client_status.
control_end() {
    local line
    exec 7>&-
    while IFS= read -r line <&8; do printf '%s\n' "$line" >>"$work/trace.txt"; done
    exec 8<&-
    client_status=0
    wait "$client_pid" || client_status=$?
    cat "$work/stderr.txt" >>"$work/trace.txt"
}

control_tail() {
    tail -n 30 "$work/trace.txt" >&2
    [ -f "$work/stderr.txt" ] && tail -n 5 "$work/stderr.txt" >&2
    return 0
}
