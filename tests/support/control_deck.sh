#!/usr/bin/env bash
# A deck built through a control script (--control FILE): cardserver-local with the cards script, the
# client signed in into the lobby, the card manager opened by its lobby button, the deck library's
# create tile, the first race of the build form chosen and the deck built, the deck saved and the short
# deck's question confirmed. Exits 0 only when every command was answered ok, the script's expectations
# held, and the server received the create request and a save (104203) of the new deck with exactly the
# cards the editor showed before the save.
#
#     control_deck.sh CARDSERVER CARDCLIENT CARDS_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

cat >"$work/deck.ctl" <<'SCRIPT'
# Into the lobby, then the card manager's deck library.
wait milestone lobby 120
wait tappable Btn7_Deck
tap Btn7_Deck
wait object LibraryTab
press LibraryTab
# A new deck of the first race the build form offers.
wait object CreateDeck(Clone)
press CreateDeck(Clone)
wait object UIBuildDeckForm(Clone)/RaceGroup/UIBuildRaceItemForm(Clone)/Select
press Select
press Build
wait sent 104201
wait object DeckDetail/Scroll/Content/CardDetail(Clone)
expect player editing.id 7002
player
# Saved as it is: the short deck's question is answered yes.
press SaveBtn
wait form MessageBoxWin
press okBtn
wait sent 104203
expect sent 104203
SCRIPT

client_run "$1" "$2" "$3" --control "$work/deck.ctl"
if grep -q '^{"ok":false' "$work/trace.txt"; then
    grep '^{"ok":false' "$work/trace.txt" >&2
    echo "a command of the script was refused" >&2
    exit 1
fi
answers=$(grep -c '^{"ok":true' "$work/trace.txt" || true)
commands=$(grep -cvE '^(#|$)' "$work/deck.ctl")
[ "$answers" -eq "$commands" ] || { echo "$answers answers for $commands commands" >&2; exit 1; }
cards=$(grep '^{"ok":true' "$work/trace.txt" | jq -r 'select(.command == "player") | .editing.cards | map(tostring) | join(",")')
[ -n "$cards" ] || { echo "the editor held no deck" >&2; exit 1; }
server_received 104201 "request 104201 (the new deck)"
server_received 104203 "request 104203 (the saved deck)"
grep -qF "ReqSetCardGroupMessage [groupId:7002,cards:{$cards}]" "$work/server.log" || {
    grep "^request 104203 " "$work/server.log" >&2
    echo "the server did not receive deck 7002 with the cards $cards" >&2
    exit 1
}
no_unknown_messages
