#!/usr/bin/env bash
# The tour walk end to end: cardserver-local with the tour script (a player past the tutorial with every
# function button unlocked, in no guild and in an open cumulative-recharge round), the client headless into
# the lobby, then a finger's tap on every lobby button that opens a screen, each screen's real form seen and
# closed with its own close or back button (or the back key), then the campaign map's buttons the same way.
# Exits 0 only when the walk ended with its summary, every screen it tapped for opened, and the history
# book's request went out.
#
#     walk_tour.sh CARDSERVER CARDCLIENT TOUR_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk tour
expect_trace "walk tour begins" "the walk's start in the lobby"
for form in ShopControl TaskControl AchievementControl RankListControl ReplayControl PvpControl NewWorldMap \
    CardControl UISocialForm UIHistoryBookForm UIBoonForm UISearchGuildForm UIEmailForm UIBlessForm UIPlayerHeadIconForm; do
    expect_trace " opens $form" "a tap that opened $form"
done
# The lobby's PvP entrance, tapped after the shop has been left more than once, still opens the PvP lobby.
expect_trace "tour: the PvP entrance opens PvpControl" "the PvP entrance's screen"
for button in "the campaign map's shop button" "the campaign map's achievement button" \
    "the campaign map's deck button" "the campaign map's card-pack button" "the campaign map's back button"; do
    expect_trace "tour: $button opens" "$button's screen"
done
summary=$(grep -o "tour: [0-9]* buttons, [0-9]* screens opened" "$work/trace.txt" | tail -n 1)
[ -n "$summary" ] || { echo "the trace does not show the tour's summary" >&2; exit 1; }
read -r tapped opened < <(sed 's/tour: \([0-9]*\) buttons, \([0-9]*\) screens opened/\1 \2/' <<<"$summary")
[ "$tapped" -eq "$opened" ] || { echo "$summary: a tapped button opened no screen" >&2; exit 1; }
expect_trace "milestone: lobby started, walk tour done" "the walk's end"
server_received 134201 "request 134201 (the history book)"
