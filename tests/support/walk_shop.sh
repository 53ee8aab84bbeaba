#!/usr/bin/env bash
# The shop walk end to end: cardserver-local with the shop script, the client headless into the lobby, then
# the walk's script (data/walks/shop.walk): a finger's tap on the lobby's shop button into the shop hub's
# card-pack store and on pack 1's gold button, its five cards on the opening screen tapped (each card
# detail closed again) and the screen closed, then the diamond section and its plain goods tapped at its
# store price, then the dust store shown and its first goods bought until its tile is sold out. Exits 0
# only when the walk ended with every command answered ok, the opening screen showed the pack's five cards,
# the server received the pack counts request, the purchase of pack 1, the recharge list request, the dust
# store's refresh-count request and the goods purchase, and the scripted purchase token is written nowhere.
#
#     walk_shop.sh CARDSERVER CARDCLIENT SHOP_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk shop
walk_all_ok shop
walk_met shop "tap Btn0_Shop" "the tap on the lobby's shop button"
walk_met shop "wait object SceneShop(Clone)/ShopCanvas" "the shop hub"
walk_met shop "tap PackRect/CardPackTemplate(Clone)/GoldObj/goldBtn#1" "the tap on pack 1's gold button"
cards=$(walk_answer shop "find type CardInPack" | jq -r '[.objects[].card] | join(" ")' 2>/dev/null)
[ "$cards" = "1001 1002 1003 1101 1102" ] || {
    echo "the opening screen's five tiles show the cards '${cards}', not 1001 1002 1003 1101 1102" >&2
    exit 1
}
for n in 1 2 3 4 5; do
    walk_met shop "tap \"card_$n/card01 (2)/card/CardInPackBtn\"" "the tap on the opening screen's card $n"
done
details=$(grep -c "walk shop: {\"ok\":true,\"kind\":\"object\",\"value\":\"MaskFace/CloseBtn\",.*\"command\":\"wait-gone\"" "$work/trace.txt" || true)
[ "$details" -eq 5 ] || { echo "the card detail was opened and closed $details times, not 5" >&2; exit 1; }
walk_met shop "wait-gone object OpenPackCanvas" "the opening screen's close"
# The diamond section's plain goods, tapped at the platform's price, starts the platform payment.
walk_met shop "tap text:\$11.99" "the diamond goods tapped at its store price"
expect_trace "BuyItem -----------  gift_starter" "the diamond goods gift_starter bought"
walk_met shop "wait sent 113201" "the dust store's refresh-count request as it is shown"
shown=$(walk_answer shop "find type CardInShop" | jq -r '.objects[0].card' 2>/dev/null)
[ -n "$shown" ] && [ "$shown" != 0 ] && [ "$shown" != null ] || { echo "the dust store's first tile shows no card" >&2; exit 1; }
walk_met shop "press BuyCardDetailTrans/BuyBtn" "the purchase panel's buy button"
walk_met shop "wait object Layout/TemplateCardInShop(Clone)/SellOutMask" "the goods purchase answer's sold-out tile"
[ "$(walk_answer shop "get Layout/TemplateCardInShop(Clone)/BuyCardBtn#1 interactable" | jq -r '.value')" = false ] || {
    echo "the sold-out tile's buy button is still enabled" >&2
    exit 1
}
server_received 106202 "request 106202 (today's pack counts)"
server_received 106201 "request 106201 (the pack purchase)"
grep -qE "^request 106201 .*packageId:1," "$work/server.log" || {
    echo "the pack purchase (106201) was not for pack 1" >&2
    exit 1
}
server_received 303201 "request 303201 (the recharge list)"
server_received 113201 "request 113201 (the dust store's refresh count)"
server_received 113203 "request 113203 (the goods purchase)"
grep -qE "^request 113203 .*mallIndex:0" "$work/server.log" || {
    echo "the goods purchase (113203) was not for the first tile" >&2
    exit 1
}
for secret in local-pay-token-9c2e local-order-5521; do
    if grep -rqF "$secret" "$work/trace.txt" "$work/persistent"; then
        echo "the trace or the persistent folder holds the scripted purchase's token" >&2
        exit 1
    fi
done
