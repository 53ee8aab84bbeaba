#!/usr/bin/env bash
# The cards walk end to end: cardserver-local with the cards script, the client headless into the lobby,
# then the card manager with one tile per deck, a new deck created, a collection card dragged onto its deck
# list (a press, moves and a release injected where they are on screen) and added, and the deck saved, then
# a collection card tapped and its detail view closed, then a deck created from the first unlocked
# recommended deck. Exits 0 only when the walk ended and the server received the create, save, rename and
# card statistics requests and the create request of that recommended deck.
#
#     walk_cards.sh CARDSERVER CARDCLIENT CARDS_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk cards
expect_trace "walk cards: the recommendation page shows; deck tiles Starter" "the deck tiles of the card manager"
expect_trace "walk cards: the editor shows" "the new deck in the editor"
expect_trace " is dragged from (" "the collection card dragged onto the deck list where they are on screen"
expect_trace " is added; the deck holds " "the dragged card added to the deck"
expect_trace " is tapped at (" "the collection card tapped where it is on screen"
expect_trace "walk cards: the detail view shows card " "the card detail view"
expect_trace "walk cards: the detail view is closed" "the card detail view closed"
expect_trace "walk cards: the recommended deck 1 is opened" "the recommended deck's detail"
expect_trace "walk cards: a deck is created from recommended deck 1" "the deck made from the recommended deck"
expect_trace "milestone: lobby started, walk cards done" "the walk's end"
server_received 104201 "request 104201 (the new deck)"
server_received 104203 "request 104203 (the saved deck)"
recommended=no
for _ in $(seq 50); do
    grep -qE "^request 104201 .*ecommedId:1" "$work/server.log" && { recommended=yes; break; }
    sleep 0.1
done
[ "$recommended" = yes ] || {
    echo "the local game server did not receive request 104201 for recommended deck 1" >&2
    exit 1
}
server_received 104202 "request 104202 (the deck's name)"
server_received 104207 "request 104207 (the card's statistics)"
no_unknown_messages
