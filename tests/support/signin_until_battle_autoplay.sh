#!/usr/bin/env bash
# The same run into a battle with the headless player: cardserver-local with the battle script, then the
# client with --until battle --autoplay SEED, whose seeded legal pick plays the first round with the
# finger on the battle screen once the loading splash has ended. Exits 0 only when the client reached the
# first deployment and the server received one carrying each card the trace shows dropped on a cell, the
# presses came after the splash, and no card was left without a view.
#
#     signin_until_battle_autoplay.sh CARDSERVER CARDCLIENT BATTLE_SCRIPT SEED
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until battle --autoplay "$4"
expect_trace "milestone: battle entered, the first round's deployment sent" "the first deployment sent"
expect_trace "autoplay: round 1: the strike button pressed at (" "the headless player's press on the strike button"
# The finger plays after the battle's loading splash: no press comes before it ends.
first_press=$(grep -n "autoplay: round 1: .* pressed at (" "$work/trace.txt" | head -n 1 | cut -d: -f1)
splash_end=$(grep -n "battle opening: the loading splash ended" "$work/trace.txt" | head -n 1 | cut -d: -f1)
[ -n "$splash_end" ] && [ -n "$first_press" ] && [ "$first_press" -gt "$splash_end" ] || {
    echo "the headless player pressed (line ${first_press:-none}) before the loading splash ended (line ${splash_end:-none})" >&2
    exit 1
}
if grep -q "has no view; not played" "$work/trace.txt"; then
    echo "the headless player found a card without its view" >&2
    exit 1
fi
server_received 105201 "the deployment (105201)"
deploys=$(grep "^request 105201 " "$work/server.log" | head -n 1)
played=0
while read -r guid id x y; do
    played=$((played + 1))
    grep -qF -- "[cardId:$id,guid:$guid,round:1,x:$x,y:$y," <<<"$deploys" || {
        echo "$deploys" >&2
        echo "the deployment does not carry card $guid ($id) on ($x, $y)" >&2
        exit 1
    }
done < <(sed -n 's/.*autoplay: round 1: card \([0-9]*\) (\([0-9]*\)) dropped on cell (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4/p' \
    "$work/trace.txt")
# The seed the test gives plays at least one card in round 1.
[ "$played" -gt 0 ] || { echo "the trace shows no card dropped on a cell" >&2; exit 1; }
