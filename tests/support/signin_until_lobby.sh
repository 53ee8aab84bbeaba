#!/usr/bin/env bash
# The sign-in end to end into the lobby: cardserver-local with the lobby script on a free loopback port, then
# the client headless up to the started lobby. Exits 0 only when the client reached it, the server received
# ReqLoadMainFinishMessage, and neither the trace nor the persistent folder holds the sign-in token or the
# device id.
#
#     signin_until_lobby.sh CARDSERVER CARDCLIENT LOBBY_SCRIPT [REQUEST_ID...]
#
# Each REQUEST_ID given must also have reached the server (a family's own request of the sign-in).
set -euo pipefail
source "$(dirname "$0")/client_run.sh"
server=$1
client=$2
script=$3
shift 3
extra_requests=("$@")

client_run "$server" "$client" "$script" --until lobby
expect_trace "milestone: lobby started, ReqLoadMainFinishMessage sent" "the started lobby"
server_received 102203 ReqLoadMainFinishMessage
for id in "${extra_requests[@]}"; do
    server_received "$id" "request $id"
done
# The lobby's quit notice (the online state's stop) goes out before the link is closed at quit.
server_received 100203 "the quit notice (ReqStopOnlineMessage)"
# The decks, the collection, the pack state, the card points, the binding state, the currency change and
# the fun-match open state sent after the player record are each received and handled, with no unknown id
# and no missing hook on the way.
handled 104101 104102 106101 106104 133103 110101 120102
# The heads, the sign-in state, the buffs, the cumulative-recharge state, the task state, the vitality
# state, the campaign progress, the mail list, the friend list, the player's guild record, the marquee line
# and the guild's honour rewards sent after the player record are each received and handled. (The gift
# list answers the lobby's gift request, which the lobby sends after ReqLoadMainFinishMessage: the run
# stops before that answer comes.)
handled 108101 109101 112103 135101 107101 115103 118103 116101 130101 136108 122101 136116
# The social system files the friend list and the three chat history lines (world, private, guild).
expect_trace "OnFriendInfo: 1 friends held" "the friend list filed"
expect_trace "OnFriendChatHistory: filed 1 world, 1 private and 1 guild lines" "the chat history filed"
no_unknown_messages
no_signin_secrets
