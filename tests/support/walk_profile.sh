#!/usr/bin/env bash
# The profile walk end to end: cardserver-local with the profile script (a player past the tutorial), the
# client headless into the lobby, the player's own honour screen opened by the walk (the lobby has no
# honour button), then the walk's script (data/walks/profile.walk) with the finger: the honour screen filled
# from the server's honour answer and closed, the avatar form opened from the player panel's avatar and an
# owned avatar chosen and used. Exits 0 only when the walk ended with every command answered ok, the server
# received the honour request and the use of avatar 3, and the client filled the honour screen and applied
# the server's avatar answer.
#
#     walk_profile.sh CARDSERVER CARDCLIENT PROFILE_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk profile
walk_all_ok profile
expect_trace "walk profile: the lobby opens the player's own honour screen" "the own honour screen opened"
# The script's honour record: week best 0 (the own screen shows 9999) and a box win rate of 875 per mille.
shown() { walk_answer profile "text $1" | jq -r '.text' 2>/dev/null; }
[ "$(shown Mask/weekBestCount)" = 9999 ] || { echo "the honour screen does not show week best 9999" >&2; exit 1; }
[ "$(shown Mask/boxWinRate)" = 87% ] || { echo "the honour screen does not show a box win rate of 87%" >&2; exit 1; }
walk_met profile "wait-gone object Mask/closeBtn" "the honour screen closed by its close button"
walk_met profile "expect player head 1" "avatar 1 shown before the walk's choice"
walk_met profile "tap PlayerIcon" "the player panel's avatar tapped"
walk_met profile "tap useButton" "the use button tapped"
walk_met profile "wait player head 3" "the server's avatar answer applied"
expect_trace "milestone: lobby started, walk profile done" "the walk's end"
server_received 108201 "request 108201 (the avatar's use)"
server_received 102205 "request 102205 (the own honours)"
grep -qF "ReqSetHeadMessage [headId:3]" "$work/server.log" || {
    echo "the server did not receive the use of avatar 3" >&2
    exit 1
}
handled 108104 102103
no_unknown_messages
