#!/usr/bin/env bash
# A game server that drops the link each time the lobby asks for its gifts (114202), which the lobby does as
# it loads and again after each re-login: the client headless in the lobby reconnects after every drop, more
# drops in a row than its reconnect's attempt limit, for each re-login was answered. No cannot-connect box
# opens and no re-login is counted as failed; closing the client's input then ends its run cleanly.
#
#     lobby_link_drops.sh CARDSERVER CARDCLIENT LOBBY_SCRIPT
set -euo pipefail
server=$1
client=$2
lobby=$3

work=$(mktemp -d)
source "$(dirname "$0")/../../scripts/local_server.sh"
source "$(dirname "$0")/../../scripts/update_server.sh"
holder=""
client_pid=""
cleanup() {
    if [ -n "$holder" ]; then kill "$holder" 2>/dev/null || true; fi
    if [ -n "$client_pid" ] && kill -0 "$client_pid" 2>/dev/null; then kill "$client_pid" 2>/dev/null || true; fi
    stop_local_server
    stop_update_server
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    tail -n 40 "$work/trace.txt" >&2
    echo "$1" >&2
    exit 1
}

jq '.on["114202"] = [{"close": true}]' "$lobby" >"$work/drops.json"
start_update_server "$client" "$work" || exit 1
start_local_server "$server" "$work/drops.json" "$work" || exit 1
# The client's input stays open until the end; a command written to it meanwhile is taken as it comes.
mkfifo "$work/in"
sleep 100000 >"$work/in" &
holder=$!
"$client" --control stdin --fast --server "127.0.0.1:$port" --package "$package" --updater-answer yes \
    --persistent "$work/persistent" <"$work/in" >"$work/trace.txt" 2>&1 &
client_pid=$!
printf 'watch on\n' >"$work/in"

# The sign-in's login and five re-logins: one drop more than the attempt limit would allow after it.
wanted=6
scale=${CARDCLIENT_TEST_TIME_SCALE:-6}
deadline=$((SECONDS + 20 * scale))
while [ "$(grep -c '^request 101204 ' "$work/server.log" || true)" -lt "$wanted" ]; do
    if grep -qF '"form open","form":"MessageBoxWin"' "$work/trace.txt"; then
        fail "a box opened after $(grep -c '^request 101204 ' "$work/server.log") logins, all answered"
    fi
    kill -0 "$client_pid" 2>/dev/null || fail "the client ended before $wanted logins"
    [ "$SECONDS" -lt "$deadline" ] || fail "no $wanted logins within $((20 * scale)) s"
    sleep 0.1
done

kill "$holder"
holder=""
status=0
wait "$client_pid" || status=$?
client_pid=""
[ "$status" -eq 0 ] || fail "cardclient exited with $status"
if grep -qF 'ReconnectSystem: the link was lost during the re-login' "$work/trace.txt"; then
    fail "an answered re-login was counted as failed"
fi
if grep -qF '"form open","form":"MessageBoxWin"' "$work/trace.txt"; then fail "a box opened"; fi
exit 0
