#!/usr/bin/env bash
# The pvp walk end to end: cardserver-local with the PvP script, the client headless into the lobby, then
# through the ladder world form (a match pressed) back to the PvP lobby and on to the history book, then the
# tournament screen: the treasury form (a match pressed) and the magic-box panel (a sign-up). Exits 0 only
# when the walk ended, the server received the ladder match request for fight type 5, the hall-of-fame
# request, the treasury win counts and match request (fight type 3) and the magic-box run state, and the
# client handled the match and books answers.
#
#     walk_pvp.sh CARDSERVER CARDCLIENT PVP_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk pvp
expect_trace "walk pvp begins" "the walk's start in the lobby"
expect_trace "walk pvp: the ladder is open" "the ladder opened by the server"
expect_trace "walk pvp: the ladder world form shows" "the ladder world form and the match press"
expect_trace "walk pvp: the history book shows pages" "the history book"
expect_trace "walk pvp: the treasury form shows" "the treasury form and its match press"
expect_trace "walk pvp: signed up for the magic box" "the magic-box sign-up and its deck builder"
expect_trace "milestone: lobby started, walk pvp done" "the walk's end"
# The PvP lobby's showing enters the training ground, the ladder and the weekly match and asks for the
# training wins.
for fight in 6 5 4; do
    grep -E "^request 120201 .*ightType:$fight" "$work/server.log" >/dev/null || {
        echo "the PvP lobby did not enter fight type $fight (request 120201)" >&2
        exit 1
    }
done
server_received 125201 "request 125201 (the training wins)"
server_received 120202 "request 120202 (the ladder match)"
server_received 134201 "request 134201 (the hall of fame)"
grep -E "^request 120202 .*ightType:5" "$work/server.log" >/dev/null || {
    echo "the ladder match request was not for fight type 5" >&2
    exit 1
}
server_received 126201 "request 126201 (the treasury win counts)"
server_received 128201 "request 128201 (the magic-box run state)"
grep -E "^request 120202 .*ightType:3" "$work/server.log" >/dev/null || {
    echo "the treasury form sent no match request for fight type 3" >&2
    exit 1
}
handled 121101 134101
no_unknown_messages
