#!/usr/bin/env bash
# The cards walk end to end: cardserver-local with the cards script, the client headless into the lobby,
# then the walk's script (data/walks/cards.walk) through the card manager: recommended deck 1 opened on the
# recommendation page and a deck created from it, a collection card dragged onto the new deck's list (a
# press, moves and a release injected where they are on screen) and added, the short deck saved, then a
# collection card tapped and its detail view closed. Exits 0 only when the walk ended with every command
# answered ok and the server received the create request of recommended deck 1, the save with the dragged
# card, the deck's name and the tapped card's statistics, and the collection showed each owned card.
#
#     walk_cards.sh CARDSERVER CARDCLIENT CARDS_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk cards
walk_all_ok cards
walk_met cards "press UIRecommendContent(Clone)#1" "the recommended deck's entry pressed"
walk_met cards "press Detail/Mask/Create" "the deck made from the recommended deck"
walk_met cards "wait player editing.id 7002" "the new deck in the editor"
# The collection shows every card the script's player owns, the sample content's 1039 and 2005 among them.
tiles=$(walk_answer cards "find type CardOfPlayer" | jq -r '[.objects[].card] | sort | join(" ")' 2>/dev/null)
[ "$tiles" = "1001 1002 1039 2005" ] || {
    echo "the collection's tiles show the cards '${tiles}', not 1001 1002 1039 2005" >&2
    exit 1
}
dragged=$(walk_answer cards "drag Collection/Cards/Card0 DeckDetail/Scroll" | jq -r '.path | length' 2>/dev/null)
[ "$dragged" = 4 ] || { echo "the trace does not show the collection card dragged onto the deck list where they are on screen" >&2; exit 1; }
walk_met cards "wait player editing.cards [1001]" "the dragged card added to the deck"
tapped=$(walk_answer cards "tap Collection/Cards/Card0" | jq -r '.at | length' 2>/dev/null)
[ "$tapped" = 2 ] || { echo "the trace does not show the collection card tapped where it is on screen" >&2; exit 1; }
walk_met cards "wait object MaskFace/CloseBtn" "the card detail view"
walk_met cards "wait-gone object MaskFace/CloseBtn" "the card detail view closed"
server_received 104201 "request 104201 (the new deck)"
server_received 104203 "request 104203 (the saved deck)"
grep -qE "^request 104201 .*ecommedId:1" "$work/server.log" || {
    echo "the local game server did not receive request 104201 for recommended deck 1" >&2
    exit 1
}
grep -qF "ReqSetCardGroupMessage [groupId:7002,cards:{1001}]" "$work/server.log" || {
    echo "the server did not receive deck 7002 with the dragged card 1001" >&2
    exit 1
}
server_received 104202 "request 104202 (the deck's name)"
grep -qF "ReqCardStatisticsMessage [cardId:1001]" "$work/server.log" || {
    echo "the server did not receive the statistics request of the tapped card 1001" >&2
    exit 1
}
no_unknown_messages
