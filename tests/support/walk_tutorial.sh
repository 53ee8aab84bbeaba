#!/usr/bin/env bash
# The tutorial walk end to end: cardserver-local with the tutorial script (the lobby script for a fresh
# player, with the guide's progress upload 102204 taken without an answer), the client headless into the
# lobby, then through the intro comic by the finger's taps and through the scripted first battle the guide
# enters, on the battle screen, to its victory and back to the lobby, each tap and drag a control channel
# command. Exits 0 only when the comic sent its marks and closed, every round's deployment record was built
# on the client from a card dragged onto the board and a tap on the strike button, the guide held round 1's
# strike clash with the threat area of card 1002 and the opponent's life loss, the battle was won and left, the
# server received the guide's progress (102204) and nothing of a battle: the scripted battle plays on the
# client, so no deployment (105201) or other battle request reaches the server.
#
#     walk_tutorial.sh CARDSERVER CARDCLIENT TUTORIAL_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk tutorial
expect_trace "walk tutorial begins" "the walk's start in the lobby"
expect_trace "UIGuideManagerForm created, saved step 0" "the guide form of a fresh player"
expect_trace "walk tutorial: the comic opens with 2 pages" "the comic's start"
expect_trace "mark EnterCartoon" "the comic's opening mark (380)"
expect_trace "walk tutorial: tap on comic page 0" "a tap on the comic's first page"
expect_trace "walk tutorial: the page-turn button turns to comic page 1" "the comic's page turn"
expect_trace "mark CartoonClick1Page" "the first page turn's mark (390)"
expect_trace "mark PassCartoon" "the comic's closing mark (410)"
expect_trace "walk tutorial: the comic's light effect closed it" "the comic's close by its light effect"
expect_trace "walk tutorial: the guide's scripted battle 10000_1 is on the battle screen" "the scripted battle"
expect_trace "tap: the guide's mask" "a tap on the guide's mask"
expect_trace "dragged onto cell" "a card dropped on the board"
expect_trace "round 1: the deployment record built on the client: own 1001 at" "round 1's own deployment"
expect_trace "the opponent 1001 at (4, 1)" "the opponent's scripted move of round 1"
expect_trace "round 2: the deployment record built on the client: own 1001 at (1, 0); the opponent nothing" "round 2 without an opponent move"
expect_trace "round 4: the deployment record built on the client: own 1001 at (0, 1); the opponent nothing" "a round past the opponent's script"
expect_trace "walk tutorial: the battle is held by the guide: strike clash" "the hold at round 1's strike clash"
expect_trace "walk tutorial: round 1's threat area of card 1002 shows on the cells (3, 0), (4, 0), (5, 0)" "the threat area of card 1002 while the strike clash holds round 1"
expect_trace "walk tutorial: the battle is held by the guide: life loss" "the hold on the opponent's life loss"
expect_trace "walk tutorial: the guide continues the battle" "the guide's continue"
expect_trace "battle end: victory after round" "the victory"
expect_trace "walk tutorial: the victory screen is up" "the victory screen"
expect_trace "walk tutorial: back in the lobby" "the return to the lobby"
expect_trace "milestone: lobby started, walk tutorial done" "the walk's end"
records=$(grep -c ": the deployment record built on the client" "$work/trace.txt" || true)
strikes=$(grep -c "tap: the strike button in round" "$work/trace.txt" || true)
if [ "$records" -lt 2 ] || [ "$records" -ne "$strikes" ]; then
    grep -E "deployment record built|tap: the strike button" "$work/trace.txt" >&2 || true
    echo "expected one client-built deployment record per strike over at least two rounds: $records for $strikes" >&2
    exit 1
fi
# The finger's moves are the control channel's commands: each card dragged from the hand onto a board
# cell and each strike tapped on the strike button, where they are on screen.
drags=$(grep -c 'walk tutorial: {"ok":true,"from":"BattleView(Clone)/Hand/[^"]*","to":"BattleView(Clone)/Board/[^"]*","path":\[' "$work/trace.txt" || true)
taps=$(grep -c 'walk tutorial: {"ok":true,"tapped":"BattleView(Clone)/EndTurnButton","at":\[' "$work/trace.txt" || true)
if [ "$drags" -lt "$records" ] || [ "$taps" -lt "$strikes" ]; then
    echo "the channel answered $drags drags onto the board and $taps strike taps, for $records records and $strikes strikes" >&2
    exit 1
fi
expect_trace 'walk tutorial: {"ok":true,"tapped":"[UIRoot]/CanvasUp/UICartoonEffectForm(Clone)/Page0"' "the finger's tap on the comic's first page"
server_received 102204 "the guide's progress (102204)"
# Each step of the battle's guide uploaded once, in order, up to the step played back in the lobby.
for _ in $(seq 50); do
    grep -qE "^request 102204 .*\[rates:11\]" "$work/server.log" && break
    sleep 0.1
done
steps=$(grep -E "^request 102204 " "$work/server.log" | sed -E 's/.*\[rates:([0-9]+)\].*/\1/' | tr '\n' ' ')
if [ "$steps" != "1 2 3 4 5 6 7 8 9 10 11 " ]; then
    echo "the guide's progress uploads were: $steps; expected the steps 1 to 11 once each, in order" >&2
    exit 1
fi
# The scripted battle plays on the client: no deployment, load report, surrender or other battle request.
if grep -E "^request 105[0-9]{3} " "$work/server.log" >&2; then
    echo "the scripted battle sent battle requests to the server" >&2
    exit 1
fi
no_unknown_messages
