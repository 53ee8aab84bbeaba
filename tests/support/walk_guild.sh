#!/usr/bin/env bash
# The guild walk end to end: cardserver-local with the guild script, the client headless into the lobby as
# a guild member, then through the guild home screen. Exits 0 only when the walk ended, the server received
# the guild chat line (type 4), the member request, the guild challenge (type 3) and its withdrawal, and the
# client handled the echo, the members, the challenge and the withdrawal.
#
#     walk_guild.sh CARDSERVER CARDCLIENT GUILD_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk guild
expect_trace "walk guild begins" "the walk's start in the lobby"
expect_trace "walk guild: the guild home screen shows" "the guild button and the home screen"
expect_trace "walk guild: the chat list shows the echoed line" "the guild chat echo"
expect_trace "walk guild: the member list shows" "the member list"
expect_trace "walk guild: the own challenge shows its notice" "the posted challenge"
expect_trace "milestone: lobby started, walk guild done" "the walk's end"
server_received 131201 "request 131201 (the guild chat line)"
server_received 136210 "request 136210 (the member list)"
server_received 132201 "request 132201 (the guild challenge)"
server_received 132204 "request 132204 (the withdrawal)"
grep -E "^request 131201 .*hatType:4" "$work/server.log" >/dev/null || {
    echo "the chat line was not sent to the guild channel" >&2
    exit 1
}
grep -E "^request 132201 .*hallengeType:3" "$work/server.log" >/dev/null || {
    echo "the challenge was not a guild challenge" >&2
    exit 1
}
handled 131102 136109 132101 132106
no_unknown_messages
