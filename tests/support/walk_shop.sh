#!/usr/bin/env bash
# The shop walk end to end: cardserver-local with the shop script, the client headless into the lobby, then
# a tap on the lobby's shop button into the shop hub's card-pack store and a tap on pack 1's gold button,
# its five cards on the opening screen tapped and the screen closed, then the diamond section and a plain
# diamond goods tapped at its store price, then the dust store opened and its first goods bought. Exits 0
# only when the walk ended, the server received the pack counts request, the purchase request, the recharge
# list request, the dust store's refresh-count request and the goods purchase, and the scripted purchase
# token is written nowhere.
#
#     walk_shop.sh CARDSERVER CARDCLIENT SHOP_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk shop
expect_trace "walk shop begins" "the walk's start in the lobby"
expect_trace "walk shop: the lobby's shop button is tapped at" "the tap on the lobby's shop button"
expect_trace "walk shop: the shop hub opens" "the shop hub"
expect_trace "walk shop: the pack list stands" "the pack list and the tap on the gold button"
expect_trace "walk shop: the opening screen shows five tiles: 1001 1002 1003 1101 1102" "the opening screen's five tiles"
expect_trace "walk shop: the opening screen closes, back to the shop" "the opening screen's close"
expect_trace "walk shop: the diamond goods gift_starter is tapped" "the diamond section's tap"
expect_trace "walk shop: the dust store shows card" "the dust store's goods and the tile's purchase"
expect_trace "walk shop: the goods is sold out" "the goods purchase answer"
expect_trace "milestone: lobby started, walk shop done" "the walk's end"
server_received 106202 "request 106202 (today's pack counts)"
server_received 106201 "request 106201 (the pack purchase)"
server_received 303201 "request 303201 (the recharge list)"
server_received 113201 "request 113201 (the dust store's refresh count)"
server_received 113203 "request 113203 (the goods purchase)"
for secret in local-pay-token-9c2e local-order-5521; do
    if grep -rqF "$secret" "$work/trace.txt" "$work/persistent"; then
        echo "the trace or the persistent folder holds the scripted purchase's token" >&2
        exit 1
    fi
done
