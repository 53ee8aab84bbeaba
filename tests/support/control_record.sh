#!/usr/bin/env bash
# A person's run recorded and replayed: cardserver-local with the cards script, the client steered over
# --control stdin with --record FILE through the card manager (its lobby button tapped, the deck library,
# a deck built of the build form's first race and saved, the short deck's question confirmed), then a
# second run, against a fresh server and preference store, that replays the written FILE with --control.
# Exits 0 only when the record names objects by path (no screen points), waits for the forms that opened
# and the replies that came in between, and the second run sent the card requests (1042xx) of the first
# in the same order with the same fields.
#
#     control_record.sh CARDSERVER CARDCLIENT CARDS_SCRIPT
set -euo pipefail
source "$(dirname "$0")/control_driver.sh"

control_start "$1" "$2" "$3" --record "$work/recorded.ctl"
control_ok "wait milestone lobby 120"
control_ok "wait tappable Btn7_Deck"
# A person taps where the button is shown: the record names the button's path, not the point.
at=$(jq -r '.objects[0].rect | "\(.[0] + (.[2] / 2 | floor)),\(.[1] + (.[3] / 2 | floor))"' <<<"$(control_ok "find name Btn7_Deck"; echo "$answer")")
control_ok "tap $at"
control_ok "wait object LibraryTab"
control_ok "press LibraryTab"
control_ok "wait object CreateDeck(Clone)"
control_ok "press CreateDeck(Clone)"
control_ok "wait object UIBuildDeckForm(Clone)/RaceGroup/UIBuildRaceItemForm(Clone)/Select"
control_ok "press Select"
control_ok "press Build"
control_ok "wait sent 104201"
control_ok "wait object DeckDetail/Scroll/Content/CardDetail(Clone)"
control_ok "press SaveBtn"
control_ok "wait form MessageBoxWin"
control_ok "press okBtn"
control_ok "wait sent 104203"
control_ok "frames 30"
control_end
[ "$client_status" -eq 0 ] || { control_tail; echo "the recorded run exited with $client_status" >&2; exit 1; }
cat "$work/recorded.ctl"
grep -qxF "tap [UIRoot]/UIGameMain(Clone)/GameMainCanvas/MainUIAnima/Buttons/Btn7_Deck" "$work/recorded.ctl" || {
    echo "the record does not tap the deck button by its path" >&2
    exit 1
}
if grep -qE '^(tap|drag|hold) [0-9]+,[0-9]+' "$work/recorded.ctl"; then
    echo "the record taps a screen point" >&2
    exit 1
fi
grep -q '^wait form MessageBoxWin$' "$work/recorded.ctl" || { echo "the record does not wait for the question box" >&2; exit 1; }
# The reply that opened the editor comes before the save is pressed.
grep -q '^wait message ' "$work/recorded.ctl" || { echo "the record waits for no server reply" >&2; exit 1; }
for _ in $(seq 50); do grep -q "^request 104203 " "$work/server.log" && break; sleep 0.1; done
sed -n 's/^request \(1042[0-9][0-9]\) connection [0-9]* counter [0-9]* /\1 /p' "$work/server.log" >"$work/first.txt"
[ -s "$work/first.txt" ] || { echo "the recorded run sent no card requests" >&2; exit 1; }

# The replay, from nothing.
stop_local_server
stop_update_server
rm -rf "$work/persistent"
mv "$work/trace.txt" "$work/recorded-trace.txt"
cp "$work/recorded.ctl" "$work/replay.ctl"
client_run "$1" "$2" "$3" --control "$work/replay.ctl"
if grep -q '^{"ok":false' "$work/trace.txt"; then
    grep '^{"ok":false' "$work/trace.txt" >&2
    echo "the replay refused a recorded command" >&2
    exit 1
fi
for _ in $(seq 50); do grep -q "^request 104203 " "$work/server.log" && break; sleep 0.1; done
sed -n 's/^request \(1042[0-9][0-9]\) connection [0-9]* counter [0-9]* /\1 /p' "$work/server.log" >"$work/second.txt"
if ! diff "$work/first.txt" "$work/second.txt" >&2; then
    echo "the replay's card requests differ from the recorded run's" >&2
    exit 1
fi
cat "$work/second.txt"
