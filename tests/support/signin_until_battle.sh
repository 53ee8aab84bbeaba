#!/usr/bin/env bash
# The sign-in end to end into a battle: cardserver-local with the battle script (the lobby script whose
# referee starts a battle once the lobby has finished loading), then the client headless up to the first
# round's deployment, in which it drags the cheapest unit card of its hand onto its first free cell. Exits 0
# only when the client reached it and the server received that deployment carrying the planned card.
#
#     signin_until_battle.sh CARDSERVER CARDCLIENT BATTLE_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until battle
expect_trace "milestone: battle entered, the first round's deployment sent" "the first deployment sent"
server_received 105201 "the deployment (105201)"
planned=$(sed -n 's/.*tap: card \([0-9]*\) (\([0-9]*\)) dropped on cell (\([0-9]*\), \([0-9]*\)).*/[cardId:\2,guid:\1,round:1,x:\3,y:\4,fighter:1]/p' \
    "$work/trace.txt" | head -n 1)
[ -n "$planned" ] || { echo "the trace does not show a card planned" >&2; exit 1; }
grep "^request 105201 " "$work/server.log" | grep -qF -- "deploys:{$planned}" || {
    grep "^request 105201 " "$work/server.log" >&2
    echo "the deployment does not carry the planned card $planned" >&2
    exit 1
}
