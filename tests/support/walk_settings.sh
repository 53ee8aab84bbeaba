#!/usr/bin/env bash
# The settings walk end to end: cardserver-local with the lobby script, the client headless into the lobby,
# then through the settings screen's notification page (the first push row switched off and back on) to
# the GM button, which with the console off (the default) must leave it folded. Exits 0 only when the walk
# ended, the server received one push-switch request per switch and no GM command.
#
#     walk_settings.sh CARDSERVER CARDCLIENT LOBBY_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk settings
expect_trace "walk settings begins" "the walk's start in the lobby"
expect_trace "walk settings: push row 1 switched off" "the first push row switched off"
expect_trace "walk settings: push row 1 switched back on" "the first push row switched back on"
expect_trace "walk settings: the GM console stays folded" "the GM console left folded"
expect_trace "milestone: lobby started, walk settings done" "the walk's end"
server_received 102208 "request 102208 (the push switch)"
# Both switches reach the server: the log is complete once the client is gone and the first line is there.
switches=$(grep -c "^request 102208 " "$work/server.log" || true)
if [ "$switches" -ne 2 ]; then
    echo "the local game server received $switches push-switch requests, not 2" >&2
    exit 1
fi
if grep -q "^request 302201 " "$work/server.log"; then
    echo "the GM console sent a command while it is off" >&2
    exit 1
fi
no_unknown_messages
