#!/usr/bin/env bash
# The replays walk end to end: cardserver-local with the replays script (the lobby script for a player past
# the tutorial, whose "replays" member lists three recorded battles and serves the newest, one the battle
# referee recorded), the client headless into the lobby, then into the replay list, the first row's recording fetched and replayed on the battle screen.
# Exits 0 only when the walk ended, the server received the list request for the points match (119201)
# and the fetch of that battle (119202), the client handled both answers and the replay reached its last
# round.
#
#     walk_replays.sh CARDSERVER CARDCLIENT REPLAYS_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk replays
expect_trace "walk replays begins" "the walk's start in the lobby"
expect_trace "walk replays: the list shows 3 recorded battles; the first is fight 880001" "the list's rows"
expect_trace "walk replays: the battle screen plays the recording of fight 880001" "the replay on the battle screen"
expect_trace "walk replays: the replay reached its last round" "the replay's last round"
expect_trace "milestone: lobby started, walk replays done" "the walk's end"
server_received 119201 "request 119201 (the replay list)"
server_received 119202 "request 119202 (the recording)"
grep -E "^request 119201 .*ightType:5" "$work/server.log" >/dev/null || {
    echo "the replay list was not asked for the points match" >&2
    exit 1
}
grep -E "^request 119202 .*ightId:880001" "$work/server.log" >/dev/null || {
    echo "the recording asked for was not fight 880001" >&2
    exit 1
}
handled 119102 119101
no_unknown_messages
