#!/usr/bin/env bash
# The pvp walk end to end (a walk script, data/walks/pvp.walk): cardserver-local with the PvP script, the
# client headless into the lobby, then with the finger through the ladder world form (a match pressed) back
# to the PvP lobby and out of it, the function unlocks the lobby then presents confirmed, the history book
# from its button in the row; then from the task screen's daily task to the tournament list: the star-sea
# expedition opened and left with its back button, the treasury form (a match pressed) and the magic-box
# panel (a sign-up). Exits 0 only when the walk ended with no command refused, the server received the
# ladder match request for fight type 5, the hall-of-fame request, the star-sea state request, the treasury
# win counts and match request (fight type 3) and the magic-box run state and sign-up, and the client
# handled the match and books answers.
#
#     walk_pvp.sh CARDSERVER CARDCLIENT PVP_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk pvp
walk_all_ok pvp
walk_met pvp "wait message 121101" "the ladder score answer"
walk_met pvp "tap UIPVPWorldForm(Clone)/m_matchBtn" "the ladder world form's match button"
walk_met pvp "wait-gone form UIPVPWorldForm" "the world form left by its close button"
walk_met pvp "wait-gone form UIPVPForm" "the PvP lobby left by its back button"
walk_met pvp "tap Btn9_Book" "the history book button, shown again once the PvP lobby closed"
walk_met pvp "wait form UIHistoryBookForm" "the history book"
walk_met pvp "tap TaskTemplate(Clone)/Button" "the daily task's go button"
walk_met pvp "wait form SceneTournament" "the tournament list"
walk_met pvp "wait message 129104" "the star-sea state answer"
walk_met pvp "tap PveTourCanvas/BackButton" "the star-sea expedition's back button"
walk_met pvp "wait-gone object PveTourCanvas" "the star-sea expedition closed by its back button"
walk_met pvp "wait tappable ImageTournamentList/TreasuryEvent" "the tournament list shown again"
walk_met pvp "tap UITreasuryForm(Clone)/m_matchBtn" "the treasury form's match button"
walk_met pvp "tap MagicBoxWholeView/SignUpButton" "the magic-box sign-up"
walk_met pvp "wait object BoxTour/BoxDeckbd(Clone)" "the sign-up's deck builder"
score=$(walk_answer pvp "text UIPVPWorldForm(Clone)/Rank/TextRankScore" | jq -r '.text' 2>/dev/null)
[ -n "$score" ] && [ "$score" != null ] || { echo "the ladder world form shows no score" >&2; exit 1; }
# The PvP lobby's showing enters the training ground, the ladder and the weekly match and asks for the
# training wins.
for fight in 6 5 4; do
    grep -E "^request 120201 .*ightType:$fight" "$work/server.log" >/dev/null || {
        echo "the PvP lobby did not enter fight type $fight (request 120201)" >&2
        exit 1
    }
done
server_received 125201 "request 125201 (the training wins)"
server_received 120202 "request 120202 (the ladder match)"
server_received 134201 "request 134201 (the hall of fame)"
grep -E "^request 120202 .*ightType:5" "$work/server.log" >/dev/null || {
    echo "the ladder match request was not for fight type 5" >&2
    exit 1
}
server_received 126201 "request 126201 (the treasury win counts)"
server_received 128201 "request 128201 (the magic-box run state)"
server_received 128202 "request 128202 (the magic-box sign-up)"
server_received 129202 "request 129202 (the star-sea state)"
grep -E "^request 120202 .*ightType:3" "$work/server.log" >/dev/null || {
    echo "the treasury form sent no match request for fight type 3" >&2
    exit 1
}
handled 121101 134101
no_unknown_messages
