#!/usr/bin/env bash
# The deck walk, a walk written as a script (data/walks/deck.walk): cardserver-local with the cards script,
# the client into the lobby with --walk deck. Exits 0 only when the walk ended, each of its commands was
# answered ok in the trace, and the server received the new deck's create and its save with the cards the
# editor held.
#
#     walk_deck_script.sh CARDSERVER CARDCLIENT CARDS_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk deck
expect_trace "milestone: lobby started, walk deck done" "the walk's end"
if grep -q 'walk deck: {"ok":false' "$work/trace.txt"; then
    echo "the walk's script had a command refused" >&2
    exit 1
fi
cards=$(sed -n 's/.*walk deck: \({"ok":true,"id".*\)$/\1/p' "$work/trace.txt" | jq -r '.editing.cards | map(tostring) | join(",")')
[ -n "$cards" ] || { echo "the walk's player answer shows no deck under edit" >&2; exit 1; }
server_received 104201 "request 104201 (the new deck)"
server_received 104203 "request 104203 (the saved deck)"
grep -qF "ReqSetCardGroupMessage [groupId:7002,cards:{$cards}]" "$work/server.log" || {
    echo "the server did not receive deck 7002 with the cards $cards" >&2
    exit 1
}
no_unknown_messages
