#!/usr/bin/env bash
# The lobby walk end to end: cardserver-local with the lobby script, whose base info leaves one met function
# unreported, the client headless into the lobby, then the unlock box confirmed, the button's grow awaited,
# and a national flag picked and confirmed. Exits 0 only when the walk ended and the server received the
# unlock's report and the country change.
#
#     walk_lobby.sh CARDSERVER CARDCLIENT LOBBY_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk lobby
expect_trace "walk lobby begins" "the walk's start in the lobby"
expect_trace "walk lobby: unlock box for button 0, OK pressed" "the unlock box confirmed"
expect_trace "walk lobby: button 0 grew to scale 1.00" "the button's grow"
expect_trace "walk lobby: flag 1 picked (was 0) and confirmed" "the flag confirmed"
expect_trace "milestone: lobby started, walk lobby done" "the walk's end"
server_received 102209 "request 102209 (the unlock's report)"
server_received 102201 "request 102201 (the country change)"
no_unknown_messages
