#!/usr/bin/env bash
# The sign-in end to end: cardserver-local with the login script on a free loopback port, then the client
# headless up to the world state. Exits 0 only when the client reached it, and neither the trace nor the
# persistent folder holds the sign-in token or the device id.
#
#     signin_until_world.sh CARDSERVER CARDCLIENT LOGIN_SCRIPT
set -euo pipefail
server=$1
client=$2
script=$3

work=$(mktemp -d)
source "$(dirname "$0")/../../scripts/local_server.sh"
trap 'stop_local_server; rm -rf "$work"' EXIT

start_local_server "$server" "$script" "$work" || exit 1

status=0
"$client" --until world --fast --server "127.0.0.1:$port" --persistent "$work/persistent" >"$work/trace.txt" 2>&1 ||
    status=$?
if [ "$status" -ne 0 ]; then
    tail -n 40 "$work/trace.txt" >&2
    echo "cardclient exited with $status" >&2
    exit 1
fi
grep -q "milestone: state World, scene GameMain loaded" "$work/trace.txt" || {
    echo "the trace does not show the world state" >&2
    exit 1
}
# The fake's sign-in answer carries these; the client must never write them out.
for secret in local-test-token-7f3a 356938035643809; do
    if grep -rqF "$secret" "$work/trace.txt" "$work/persistent"; then
        echo "the trace or the persistent folder holds a sign-in secret" >&2
        exit 1
    fi
done
