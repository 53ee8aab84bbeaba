#!/usr/bin/env bash
# The sign-in end to end into a battle: cardserver-local with the battle script (the lobby script whose
# referee starts a battle once the lobby has finished loading), then the client headless up to the first
# round's deployment. Exits 0 only when the client reached it and the server received that deployment.
#
#     signin_until_battle.sh CARDSERVER CARDCLIENT BATTLE_SCRIPT
set -euo pipefail
server=$1
client=$2
script=$3

work=$(mktemp -d)
source "$(dirname "$0")/../../scripts/local_server.sh"
trap 'stop_local_server; rm -rf "$work"' EXIT

start_local_server "$server" "$script" "$work" || exit 1

status=0
"$client" --until battle --fast --server "127.0.0.1:$port" --persistent "$work/persistent" >"$work/trace.txt" 2>&1 ||
    status=$?
if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/trace.txt" >&2
    echo "cardclient exited with $status" >&2
    exit 1
fi
grep -q "milestone: battle entered, the first round's deployment sent" "$work/trace.txt" || {
    echo "the trace does not show the first deployment sent" >&2
    exit 1
}
# The server logs the request on its own thread: give it a moment after the client is gone.
for _ in $(seq 50); do
    grep -q "^request 105201 " "$work/server.log" && break
    sleep 0.1
done
grep -q "^request 105201 " "$work/server.log" || {
    echo "the local game server did not receive the deployment (105201)" >&2
    exit 1
}
