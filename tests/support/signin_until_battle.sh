#!/usr/bin/env bash
# The sign-in end to end into a battle: cardserver-local with the battle script (the lobby script whose
# referee starts a battle once the lobby has finished loading), then the client headless up to the first
# round's deployment. Exits 0 only when the client reached it and the server received that deployment.
#
#     signin_until_battle.sh CARDSERVER CARDCLIENT BATTLE_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until battle
expect_trace "milestone: battle entered, the first round's deployment sent" "the first deployment sent"
server_received 105201 "the deployment (105201)"
