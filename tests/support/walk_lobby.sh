#!/usr/bin/env bash
# The lobby walk end to end: cardserver-local with the lobby script of a player past the tutorial, whose
# base info leaves one met function (button 0) unreported, the client headless into the lobby, then the
# walk's script (data/walks/lobby.walk) with the finger: the PvP lobby opened and closed, which presents
# the unlock, its box confirmed, the button's grow awaited, and a national flag picked from the chooser the
# player's flag opens and confirmed. Exits 0 only when the walk ended with every command answered ok, the
# grown button has its neighbour's size, and the server received the unlock's report for button 0 and the
# change to country 1.
#
#     walk_lobby.sh CARDSERVER CARDCLIENT LOBBY_PLAYED_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk lobby
walk_all_ok lobby
walk_met lobby "tap GoPvp/BackBtn" "the PvP lobby closed with its back button"
walk_met lobby "wait form MessageBoxUnlock" "the unlock box"
walk_met lobby "tap MessageBoxUnlock(Clone)/Panel/okBtn" "the unlock box confirmed"
walk_met lobby "wait object BtnTips/Tip0 20" "the end of button 0's grow"
# Grown to full size: the button's screen rectangle is as large as its neighbour's.
size() { walk_answer lobby "get $1 rect" | jq -c '.value[2:4]' 2>/dev/null; }
grown=$(size Btn0_Shop)
[ -n "$grown" ] && [ "$grown" = "$(size Btn1_Task)" ] || {
    echo "button 0 is ${grown:-not} shown at its neighbour's size $(size Btn1_Task) after its grow" >&2
    exit 1
}
walk_met lobby "tap PlayerFlag" "the player's flag tapped"
walk_met lobby "tap FlagItem(Clone)#2" "the second flag picked"
walk_met lobby "expect player country 1" "country 1 confirmed"
expect_trace "milestone: lobby started, walk lobby done" "the walk's end"
server_received 102209 "request 102209 (the unlock's report)"
server_received 102201 "request 102201 (the country change)"
grep -qF "ReqUnlockRateMessage [lockId:0]" "$work/server.log" || {
    echo "the server did not receive the report of button 0's unlock" >&2
    exit 1
}
grep -qF "ReqSetPlayerCountryMessage [country:1]" "$work/server.log" || {
    echo "the server did not receive the change to country 1" >&2
    exit 1
}
no_unknown_messages
