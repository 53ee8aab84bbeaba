#!/usr/bin/env bash
# The shop walk end to end: cardserver-local with the shop script, the client headless into the lobby, then
# into the shop hub's card-pack store and pack 1 bought for gold. Exits 0 only when the walk ended and the
# server received the pack counts request and the purchase request.
#
#     walk_shop.sh CARDSERVER CARDCLIENT SHOP_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk shop
expect_trace "walk shop begins" "the walk's start in the lobby"
expect_trace "walk shop: the shop hub opens" "the shop hub"
expect_trace "walk shop: the pack list stands" "the pack list and the gold button's press"
expect_trace "milestone: lobby started, walk shop done" "the walk's end"
server_received 106202 "request 106202 (today's pack counts)"
server_received 106201 "request 106201 (the pack purchase)"
