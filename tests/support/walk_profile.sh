#!/usr/bin/env bash
# The profile walk end to end: cardserver-local with the profile script, the client headless into the lobby,
# then through the avatar form (an owned avatar chosen and used) to the own honour screen. Exits 0 only when
# the walk ended, the server received the avatar's use and the honour request, the client applied the
# server's avatar answer and filled the honour screen from the honour answer.
#
#     walk_profile.sh CARDSERVER CARDCLIENT PROFILE_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk profile
expect_trace "walk profile begins" "the walk's start in the lobby"
expect_trace "walk profile: avatar 3 chosen (shown: 1), use pressed" "avatar 3 chosen and used"
expect_trace "walk profile: the server set avatar 3" "the server's avatar answer applied"
# The script's honour record: week best 0 (the own screen shows 9999) and a box win rate of 875 per mille.
expect_trace "walk profile: the honour screen shows week best 9999, box win rate 87%" "the filled honour screen"
expect_trace "milestone: lobby started, walk profile done" "the walk's end"
server_received 108201 "request 108201 (the avatar's use)"
server_received 102205 "request 102205 (the own honours)"
handled 108104 102103
no_unknown_messages
