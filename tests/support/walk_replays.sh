#!/usr/bin/env bash
# The replays walk end to end: cardserver-local with the replays script (the lobby script for a player past
# the tutorial, whose "replays" member lists three recorded battles and serves the newest, one the battle
# referee recorded), the client headless into the lobby, then the walk's script (data/walks/replays.walk):
# the replay list, the first row's recording fetched and replayed on the battle screen. Exits 0 only when
# the walk ended with every command answered ok, the list showed the three rows, the server received the
# list request for the points match (119201) and the fetch of fight 880001 (119202), the client handled
# both answers and the replay reached its last round (7 of the recording's eight round records).
#
#     walk_replays.sh CARDSERVER CARDCLIENT REPLAYS_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk replays
walk_all_ok replays
rows=$(walk_answer replays "find name templateVideo(Clone)" | jq -r '.objects | length')
[ "$rows" = 3 ] || { echo "the replay list shows ${rows:-no} rows, not the server's 3 recorded battles" >&2; exit 1; }
walk_met replays "wait battle replay true 60" "the replay on the battle screen"
walk_met replays 'wait battle phaseName "battle end" 900' "the replay's end"
walk_met replays "expect battle round 7" "the replay's last round (the recording's eighth round record)"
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
