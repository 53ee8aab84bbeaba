#!/usr/bin/env bash
# The settings walk end to end: cardserver-local with the lobby script of a player past the tutorial, the client headless into the lobby,
# the settings screen opened by the walk (the lobby has no settings button), then the walk's script
# (data/walks/settings.walk) with the finger: the notification page's first push row switched off and back
# on, then the GM button, which with the console off (the default) must leave it folded. Exits 0 only when
# the walk ended with every command answered ok, the switch showed off after the first tap and on after the
# second, the server received one push-switch request per switch and no GM command.
#
#     walk_settings.sh CARDSERVER CARDCLIENT LOBBY_PLAYED_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk settings
walk_all_ok settings
expect_trace "walk settings: the lobby opens the settings screen" "the settings screen opened"
walk_met settings "tap PushBtn" "the notification page's tab tapped"
switch_value() { walk_answer settings "$1" | jq -r '.value' 2>/dev/null; }
[ "$(switch_value "get UISwitchToggleForm(Clone)#1 isOn")" = true ] ||
    { echo "the first push row's switch was not on before the walk switched it" >&2; exit 1; }
[ "$(switch_value "get UISwitchToggleForm(Clone)#1 UISwitchToggleForm.isOn")" = false ] ||
    { echo "the first push row's switch is not off after the first tap" >&2; exit 1; }
[ "$(switch_value "get switchTran/UISwitchToggleForm(Clone)#1 isOn")" = true ] ||
    { echo "the first push row's switch is not on again after the second tap" >&2; exit 1; }
walk_met settings "tap GMPanel/ActiveBtn" "the GM button tapped"
walk_met settings "wait-gone object GMPanel/Panel 1" "the GM console left folded"
expect_trace "milestone: lobby started, walk settings done" "the walk's end"
server_received 102208 "request 102208 (the push switch)"
# Both switches reach the server: the log is complete once the client is gone and the first line is there.
switches=$(grep -c "^request 102208 " "$work/server.log" || true)
if [ "$switches" -ne 2 ]; then
    echo "the local game server received $switches push-switch requests, not 2" >&2
    exit 1
fi
# Row 1 (its switchId) off, then on.
[ "$(grep -o "^request 102208 .*" "$work/server.log" | sed -n 's/.*\[switchId:\([0-9]*\),operation:\([0-9]*\)\].*/\1:\2/p' | tr '\n' ' ')" = "1:0 1:1 " ] || {
    echo "the push-switch requests were not row 1 off, then on" >&2
    exit 1
}
if grep -q "^request 302201 " "$work/server.log"; then
    echo "the GM console sent a command while it is off" >&2
    exit 1
fi
no_unknown_messages
