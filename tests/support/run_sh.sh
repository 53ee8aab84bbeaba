#!/usr/bin/env bash
# scripts/run.sh as a user runs it, on an already built tree (CARDCLIENT_BUILT_TREE, so nothing is
# installed or built): the script's own choice of server script, its update server, its folders and its
# signal handling run exactly as they do for a user.
#
#     run_sh.sh TREE walk NAME     `bash scripts/run.sh --until lobby --walk NAME --fast` exits 0 with the
#                                  walk's closing line, against the server script --help names for it
#     run_sh.sh TREE persistent    two runs in a row with one --persistent folder both reach the lobby
#     run_sh.sh TREE term          TERM to the script stops the client (its shutdown in order), then the
#                                  servers; the script exits with the client's 143
set -euo pipefail
tree=$1
case_name=$2
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export CARDCLIENT_BUILT_TREE=$tree

fail() {
    tail -n 40 "$work/out.txt" >&2 || true
    echo "run.sh ($case_name): $*" >&2
    exit 1
}
# run ARGS...: the script with ARGS, its output in $work/out.txt; sets status.
run() {
    status=0
    bash "$repo/scripts/run.sh" "$@" >"$work/out.txt" 2>&1 || status=$?
}
expect() { grep -qF -- "$1" "$work/out.txt" || fail "no line: $1"; }
# The client the script started is gone (by the id it printed).
client_gone() {
    local pid
    pid=$(sed -n 's/^run.sh: cardclient is process \([0-9][0-9]*\)$/\1/p' "$work/out.txt" | tail -n 1)
    [ -n "$pid" ] || fail "the script did not name the client's process"
    if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cardclient ]; then fail "the client $pid still runs"; fi
}

case "$case_name" in
walk)
    walk=$3
    script=$("$tree/src/main/cardclient" --help | sed -n "s/^ \{20,\}$walk: .* (server script: \([a-z0-9-]*\.json\))\$/\1/p")
    [ -n "$script" ] || fail "--help names no server script for walk $walk"
    run --until lobby --walk "$walk" --fast
    [ "$status" -eq 0 ] || fail "exit $status"
    expect "(data/samples/server/$script)"
    expect "milestone: lobby started, walk $walk done"
    expect "run.sh: cardclient exited with 0"
    client_gone
    ;;
persistent)
    for n in 1 2; do
        run --persistent "$work/kept" --until lobby --fast
        [ "$status" -eq 0 ] || fail "run $n exited $status"
        expect "milestone: lobby started, ReqLoadMainFinishMessage sent"
        cp "$work/out.txt" "$work/out$n.txt"
    done
    # The second run was served the update where the folder's version file says it lives.
    first=$(sed -n 's/^run.sh: cardupdate-local listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/out1.txt")
    second=$(sed -n 's/^run.sh: cardupdate-local listening on 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$work/out2.txt")
    [ -n "$first" ] && [ "$first" = "$second" ] || fail "the update was served on port $first, then on $second"
    ;;
term)
    status=0
    bash "$repo/scripts/run.sh" --seconds 100000 >"$work/out.txt" 2>&1 &
    script_pid=$!
    for _ in $(seq 1 1200); do
        grep -qF 'state change' "$work/out.txt" 2>/dev/null && break
        kill -0 "$script_pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -TERM "$script_pid" 2>/dev/null || true
    wait "$script_pid" || status=$?
    [ "$status" -eq 143 ] || fail "the script exited $status, not the client's 143"
    expect "stop signal received; quitting"
    expect "cardclient: stopped by SIGTERM"
    expect "run.sh: cardclient exited with 143"
    client_gone
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
