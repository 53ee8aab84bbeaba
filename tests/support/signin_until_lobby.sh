#!/usr/bin/env bash
# The sign-in end to end into the lobby: cardserver-local with the lobby script on a free loopback port, then
# the client headless up to the started lobby. Exits 0 only when the client reached it, the server received
# ReqLoadMainFinishMessage, and neither the trace nor the persistent folder holds the sign-in token or the
# device id.
#
#     signin_until_lobby.sh CARDSERVER CARDCLIENT LOBBY_SCRIPT [REQUEST_ID...]
#
# Each REQUEST_ID given must also have reached the server (a family's own request of the sign-in).
set -euo pipefail
server=$1
client=$2
script=$3
shift 3
extra_requests=("$@")

work=$(mktemp -d)
source "$(dirname "$0")/../../scripts/local_server.sh"
trap 'stop_local_server; rm -rf "$work"' EXIT

start_local_server "$server" "$script" "$work" || exit 1

status=0
"$client" --until lobby --fast --server "127.0.0.1:$port" --persistent "$work/persistent" >"$work/trace.txt" 2>&1 ||
    status=$?
if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/trace.txt" >&2
    echo "cardclient exited with $status" >&2
    exit 1
fi
grep -q "milestone: lobby started, ReqLoadMainFinishMessage sent" "$work/trace.txt" || {
    echo "the trace does not show the started lobby" >&2
    exit 1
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
server_received 102203 ReqLoadMainFinishMessage
for id in "${extra_requests[@]}"; do
    server_received "$id" "request $id"
done
# The lobby's quit notice (the online state's stop) goes out before the link is closed at quit.
server_received 100203 "the quit notice (ReqStopOnlineMessage)"
# The decks, the collection, the pack state, the card points, the binding state, the currency change and
# the fun-match open state sent after the player record are each received and handled, with no unknown id
# and no missing hook on the way.
for id in 104101 104102 106101 106104 133103 110101 120102; do
    grep -q "处理消息 ： $id " "$work/trace.txt" || {
        echo "the trace does not show message $id handled" >&2
        exit 1
    }
done
# The heads, the sign-in state, the buffs, the cumulative-recharge state, the task state, the vitality
# state, the campaign progress, the mail list, the friend list, the player's guild record, the marquee line
# and the guild's honour rewards sent after the player record are each received and handled. (The gift
# list answers the lobby's gift request, which the lobby sends after ReqLoadMainFinishMessage: the run
# stops before that answer comes.)
for id in 108101 109101 112103 135101 107101 115103 118103 116101 130101 136108 122101 136116; do
    grep -q "处理消息 ： $id " "$work/trace.txt" || {
        echo "the trace does not show message $id handled" >&2
        exit 1
    }
done
# The social system files the friend list and the three chat history lines (world, private, guild).
for line in "OnFriendInfo: 1 friends held" "OnFriendChatHistory: filed 1 world, 1 private and 1 guild lines"; do
    grep -qF "$line" "$work/trace.txt" || {
        echo "the trace does not show: $line" >&2
        exit 1
    }
done
if grep -E "Message Does Not Exist|: no [A-Za-z_:]+ is registered" "$work/trace.txt" >&2; then
    echo "the trace shows an unknown message id or a missing hook" >&2
    exit 1
fi
# The fake's sign-in answer carries these; the client must never write them out.
for secret in local-test-token-7f3a 356938035643809; do
    if grep -rqF "$secret" "$work/trace.txt" "$work/persistent"; then
        echo "the trace or the persistent folder holds a sign-in secret" >&2
        exit 1
    fi
done
