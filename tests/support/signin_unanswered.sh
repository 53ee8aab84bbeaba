#!/usr/bin/env bash
# A game server that takes the login request and never answers it, and one that sends half a frame and
# stops: the client headless towards the world state must give the link up after its login-answer time-out
# and exit 3 naming the stage, the server and what it waited for. The time-out is set short (--link-timeout)
# so the run takes about a second. A server that drops the link on every login: the reconnect tries its
# three re-logins (its waits in real time, past the run's frame cap under --fast, within the default
# time-out) before it gives up with its box, and the run exits 3 naming the re-login it gave up.
#
#     signin_unanswered.sh CARDSERVER CARDCLIENT
set -euo pipefail
server=$1
client=$2

work=$(mktemp -d)
source "$(dirname "$0")/../../scripts/local_server.sh"
source "$(dirname "$0")/../../scripts/update_server.sh"
trap 'stop_local_server; stop_update_server; rm -rf "$work"' EXIT
start_update_server "$client" "$work" || exit 1

# name | the steps the server runs on the login request | the login-answer time-out | the logins the server
# gets | the run's last line (PORT: the server's port)
cases=(
    'silent|[]|0.5|1|cardclient: stopped at sign-in: no login answer from 127.0.0.1:PORT after 0.5 s'
    'half-frame|[{"raw": "0000001400018aed"}]|0.5|1|cardclient: stopped at sign-in: no login answer from 127.0.0.1:PORT after 0.5 s'
    'dropped|[{"close": true}]|15|4|cardclient: stopped at sign-in: the wait for the re-login answer from 127.0.0.1:PORT was given up'
)
failed=0
for entry in "${cases[@]}"; do
    IFS='|' read -r name steps timeout logins expected <<<"$entry"
    printf '{"on": {"101204": %s}}\n' "$steps" >"$work/$name.json"
    start_local_server "$server" "$work/$name.json" "$work" || exit 1
    status=0
    "$client" --until world --fast --link-timeout "$timeout" --server "127.0.0.1:$port" --package "$package" \
        --updater-answer yes --persistent "$work/persistent-$name" >"$work/trace-$name.txt" 2>&1 || status=$?
    stop_local_server
    expected=${expected//PORT/$port}
    got=$(grep -c '^request 101204 ' "$work/server.log" || true)
    if [ "$status" -ne 3 ] || ! grep -qF "$expected" "$work/trace-$name.txt" || [ "$got" -ne "$logins" ]; then
        tail -n 30 "$work/trace-$name.txt" >&2
        echo "$name: exit $status after $got logins, expected 3 after $logins and the line: $expected" >&2
        failed=1
    fi
done
exit "$failed"
