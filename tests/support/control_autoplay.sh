#!/usr/bin/env bash
# A control script hands a whole PvP battle to the headless player: cardserver-local with the PvP battle
# script (the referee starts a points match once the lobby has loaded; its opponent plays nothing), a
# script (--control FILE) that waits for the battle's first deploy phase, then says `autoplay SEED`, which
# answers at the end screen. Exits 0 only when the
# run ended cleanly, the hand-off answer names the end and a winner that the run's winner line agrees
# with, the headless player pressed in the rounds after the hand-off (and not before), each card it
# dropped on a cell went out in a deployment, and the battle log was uploaded at the end.
#
#     control_autoplay.sh CARDSERVER CARDCLIENT BATTLE_SCRIPT SEED
set -euo pipefail
source "$(dirname "$0")/client_run.sh"
seed=$4

cat >"$work/handoff.ctl" <<SCRIPT
wait milestone battle 120
wait deploy 1 60
autoplay $seed
battle
SCRIPT
client_run "$1" "$2" "$3" --control "$work/handoff.ctl"
if grep -q '^{"ok":false' "$work/trace.txt"; then
    grep '^{"ok":false' "$work/trace.txt" >&2
    echo "the script had a command refused" >&2
    exit 1
fi
handoff=$(grep '^{"ok":true,"autoplay":' "$work/trace.txt" | tail -n 1)
[ -n "$handoff" ] || { echo "the hand-off was not answered" >&2; exit 1; }
ended=$(jq -r '.ended' <<<"$handoff")
winner=$(jq -r '.winner' <<<"$handoff")
me=$(jq -r '.me' <<<"$handoff")
case "$ended" in victory | defeat) ;; *) echo "the hand-off answered without the battle's end: $handoff" >&2; exit 1 ;; esac
[ "$(jq -r '.autoplay' <<<"$handoff")" = "$seed" ] || { echo "the hand-off names another seed: $handoff" >&2; exit 1; }
case "$ended" in
    victory) [ "$winner" = "$me" ] ;;
    defeat) [ "$winner" != "$me" ] ;;
esac || { echo "the hand-off's winner $winner does not match its end $ended (me $me)" >&2; exit 1; }
expect_trace "autoplay: the battle handed on with seed $seed" "the hand-off"
trace_winner=$(grep -oE "battle winner: player [01]" "$work/trace.txt" | head -n 1)
[ "$trace_winner" = "battle winner: player $winner" ] || {
    echo "the run's winner line ($trace_winner) is not the hand-off's winner $winner" >&2
    exit 1
}
# Nothing played before the hand-off; every round after it the player's strike.
handed=$(grep -n "autoplay: the battle handed on" "$work/trace.txt" | head -n 1 | cut -d: -f1)
first_press=$(grep -n "autoplay: round [0-9]*: .* pressed at (" "$work/trace.txt" | head -n 1 | cut -d: -f1)
[ -n "$first_press" ] && [ "$first_press" -gt "$handed" ] || {
    echo "the headless player pressed at line ${first_press:-none}, the hand-off was at line $handed" >&2
    exit 1
}
expect_trace "autoplay: round 1: the strike button pressed at (" "the player's strike in the round handed on"
expect_trace "autoplay: the battle log uploaded (" "the battle log's upload at the end"
server_received 105201 "the deployments (105201)"
played=0
while read -r round guid id x y; do
    played=$((played + 1))
    grep "^request 105201 " "$work/server.log" | grep -qF -- "[cardId:$id,guid:$guid,round:$round,x:$x,y:$y," || {
        grep "^request 105201 " "$work/server.log" >&2
        echo "no deployment carries card $guid ($id) on ($x, $y) in round $round" >&2
        exit 1
    }
done < <(sed -n 's/.*autoplay: round \([0-9]*\): card \([0-9]*\) (\([0-9]*\)) dropped on cell (\([0-9]*\), \([0-9]*\)).*/\1 \2 \3 \4 \5/p' \
    "$work/trace.txt")
[ "$played" -gt 0 ] || { echo "the headless player dropped no card on a cell" >&2; exit 1; }
no_unknown_messages
echo "$handoff"
