#!/usr/bin/env bash
# A whole PvP battle without input: cardserver-local with the PvP battle script (the referee starts a
# points match once the lobby has loaded; its opponent plays nothing either), then the client headless
# until the battle's end screen. Nobody presses the strike button, so every turn must end by the fuse's
# explosion, and the battle must run to its round limit. The referee's opponent says one quick-chat line
# when round 2 starts. Exits 0 only when the trace shows the loading splash and its end, the versus intro
# and its end (round 1 is under way when the splash ends, so the intro goes straight to the board entry),
# the opponent's line in its bubble, each round's deployment sent by the fuse, the
# round-limit end and the end screen, and the server received one deployment per round and no chat line
# from the client (nobody spoke on its side).
#
#     signin_until_battle_end.sh CARDSERVER CARDCLIENT BATTLE_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until battle-end
expect_trace "battle opening: the loading splash shows" "the loading splash"
expect_trace "battle opening: the loading splash ended, the versus intro begins" "the end of the loading splash"
expect_trace "battle opening: the versus intro ended, the board in place" "the end of the versus intro"
expect_trace "battle chat: the opponent's line " "the opponent's chat line in its bubble"
expect_trace "milestone: battle ended, the " "the end screen"
rounds=$(grep -c ": the deployment sent" "$work/trace.txt" || true)
by_fuse=$(grep -c ": the deployment sent by the fuse's explosion" "$work/trace.txt" || true)
if [ "$rounds" -lt 11 ] || [ "$rounds" -ne "$by_fuse" ]; then
    grep -F "the deployment sent" "$work/trace.txt" >&2 || true
    echo "expected every one of the battle's rounds to end by the fuse: $by_fuse of $rounds did" >&2
    exit 1
fi
# Both lives are untouched, so the round limit decides (reason 5, or 7 for the drawn lives' random winner),
# as the server's result says.
grep -qE "battle end: RoundLimit(DrawRandomWinner)? \((reason 5|reason 7)\) after $rounds rounds; lives [0-9]+ and [0-9]+; the server's result$" "$work/trace.txt" || {
    grep -F "battle end:" "$work/trace.txt" >&2 || true
    echo "the battle did not end at its round limit after $rounds rounds by the server's result" >&2
    exit 1
}
grep -qE "battle winner: player [01]$" "$work/trace.txt" || {
    echo "the trace names no winner" >&2
    exit 1
}
# Nobody plays on either side: no clash does any damage.
if grep -F " clash: " "$work/trace.txt" | grep -vF "damage 0 to player 0 and 0 to player 1; lives "; then
    echo "a clash with nothing deployed did damage" >&2
    exit 1
fi
# One clash line per round, in order, each with both sides' deployments and both lives.
numbers=$(sed -n 's/.*\] round \([0-9]*\) clash: player 0 .*; player 1 .*; damage [0-9]* to player 0 and [0-9]* to player 1; lives [0-9]* and [0-9]*$/\1/p' "$work/trace.txt" | tr '\n' ' ')
[ "$numbers" = "$(seq -s ' ' 1 "$rounds") " ] || {
    grep -F " clash: " "$work/trace.txt" >&2 || true
    echo "expected one clash line with both lives for each of rounds 1 to $rounds, found rounds: $numbers" >&2
    exit 1
}
server_received 105201 "the deployments (105201)"
if grep -q "^request 131201 " "$work/server.log"; then
    echo "the client sent a chat line nobody wrote" >&2
    exit 1
fi
for _ in $(seq 50); do
    received=$(grep -c "^request 105201 " "$work/server.log" || true)
    [ "$received" -ge "$rounds" ] && exit 0
    sleep 0.1
done
echo "the local game server received $received deployments for $rounds rounds" >&2
exit 1
