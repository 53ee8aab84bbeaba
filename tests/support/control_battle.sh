#!/usr/bin/env bash
# A whole PvP battle played through the control channel by a program, with `battle` and `drag` only:
# cardserver-local with the PvP battle script (the referee starts a points match once the lobby has
# loaded; its opponent plays nothing), the client steered over --control stdin until the battle's end
# screen. In each deploy phase the program reads `battle` and, when the hand holds a playable unit card and
# its own half a free cell, drags that card onto the cell; the fuse ends each turn. Exits 0 only when every
# round with a playable card had one dragged and planned, the server received a deployment with each of
# those cards, the trace has the battle's end line and its end screen (victory or defeat: the line that
# names the winner), and the last `battle` answer, when it came before the run ended, names that winner.
#
#     control_battle.sh CARDSERVER CARDCLIENT BATTLE_SCRIPT
set -euo pipefail
source "$(dirname "$0")/control_driver.sh"

control_start "$1" "$2" "$3" --until battle-end
control_ok "wait milestone battle 120"
played=0
playable_rounds=0
last_round=-1
winner=""
while control "battle"; do
    if [ "$(jq -r '.ok' <<<"$answer")" != true ]; then
        control "frames 10" || break
        continue
    fi
    winner=$(jq -r '.winner // empty' <<<"$answer")
    [ -n "$winner" ] && break
    round=$(jq -r '.round' <<<"$answer")
    if [ "$(jq -r '.phaseName' <<<"$answer")" = deploy ] && [ "$(jq -r '.deploymentSent' <<<"$answer")" = false ] &&
        [ "$round" != "$last_round" ]; then
        last_round=$round
        # The cheapest playable unit card and the first free cell of the own half.
        guid=$(jq -r '[.hand[] | select(.playable and .kind == "unit")] | sort_by(.cost, .guid) | .[0].guid // empty' <<<"$answer")
        cell=$(jq -r '.me as $me | [.board[] | select(.side == $me and .card == null and .state == 1)] | .[0].cell // empty | "\(.[0]),\(.[1])"' <<<"$answer")
        if [ -n "$guid" ] && [ -n "$cell" ]; then
            playable_rounds=$((playable_rounds + 1))
            card=$(jq -r --argjson g "$guid" '.hand[] | select(.guid == $g) | .card' <<<"$answer")
            # The opening's splash and intro cover the board at first: the finger waits for them.
            control_ok "wait tappable card:$guid 60"
            control_ok "drag card:$guid cell:$cell"
            control_ok "battle"
            if jq -e --argjson g "$guid" '[.plan[] | select(.guid == $g)] | length == 1' <<<"$answer" >/dev/null; then
                played=$((played + 1))
                echo "round $round: card $guid ($card) planned on cell ($cell)" >>"$work/plays.txt"
            else
                echo "round $round: the drag of card $guid onto cell ($cell) planned nothing: $answer" >&2
                control_tail
                exit 1
            fi
        fi
    fi
    control "frames 15" || break
done
control_end
if [ "$client_status" -ne 0 ]; then
    control_tail
    echo "cardclient exited with $client_status" >&2
    exit 1
fi
cat "$work/plays.txt" 2>/dev/null || true
[ "$played" -ge 1 ] && [ "$played" -eq "$playable_rounds" ] || {
    echo "cards played in $played of $playable_rounds rounds with a playable card" >&2
    exit 1
}
expect_trace "milestone: battle ended, the " "the end screen"
end=$(grep -oE "milestone: battle ended, the (victory|defeat) screen shown" "$work/trace.txt" | head -n 1)
grep -qE "battle end: [A-Za-z]+ \(reason [0-9]+\) after [0-9]+ rounds" "$work/trace.txt" || { echo "the trace has no battle end line" >&2; exit 1; }
# The run's winner line follows the server's result; the end screen agrees with it.
trace_winner=$(grep -oE "battle winner: player [01]" "$work/trace.txt" | head -n 1)
[ -n "$trace_winner" ] || { echo "the trace has no winner line" >&2; exit 1; }
# The winner the last `battle` answer named, when it was read before the run ended, is the end screen's.
if [ -n "$winner" ]; then
    me=$(jq -r '.me' <<<"$answer")
    case "$end" in
        *victory*) [ "$winner" = "$me" ] ;;
        *defeat*) [ "$winner" != "$me" ] ;;
    esac || { echo "battle named winner $winner but the end screen says: $end" >&2; exit 1; }
fi
# Each planned card went out in a deployment.
server_received 105201 "the deployments (105201)"
while read -r _ round _ guid card _ _ _ cell; do
    round=${round%:}
    card=${card//[()]/}
    cell=${cell//[()]/}
    planned="[cardId:$card,guid:$guid,round:$round,x:${cell%,*},y:${cell#*,},fighter:1]"
    grep "^request 105201 " "$work/server.log" | grep -qF -- "$planned" || {
        grep "^request 105201 " "$work/server.log" >&2
        echo "no deployment carried the card planned in round $round: $planned" >&2
        exit 1
    }
done <"$work/plays.txt"
echo "$end"
