#!/usr/bin/env bash
# Two autoplaying clients against cardserver-local's two-client mode, through scripts/pvp_two.sh, and what
# the run must show beyond its own verdict.
#
#     pvp_two.sh CARDSERVER CARDCLIENT SCRIPT CASE SEED1 SEED2
#
# CASE agree: both clients exit 0 with the same winner, end reason and last round; every round's digest
# the clients uploaded is one the server agreed on with its engine, and the first client uploaded one for
# every round the server checked; each client's last upload inflates to the end of the battle log it kept.
# drop: the same, with the second client's link dropped in round 3's clash and the client back in the fight.
# late: the same, with the second client's deployment of round 2 held by the server.
# corrupt: the server sends the second client another seed in round 4's record; the run must fail with the
# desync reported in round 4 and the server's exit code 4.
# draw: the same as agree, with decks that deal no damage: the fight ends at the round limit with equal
# lives, where each client's own tie-break draws from its clock and only the server's result counts.
# early: the first client's seed is refused (exit 2): the run fails at once, the second never started.
# In every case both clients' processes (by the ids the script prints) are gone when the script has exited.
set -euo pipefail
case_name=$4
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

faults=()
case "$case_name" in
    agree) ;;
    drop | late | corrupt | draw) faults=(--faults "$case_name") ;;
    early) ;;
    *)
        echo "unknown case $case_name" >&2
        exit 2
        ;;
esac

fail() {
    echo "pvp_two ($case_name): $1" >&2
    exit 1
}

status=0
CARDCLIENT_PVP_TWO_SERVER=$1 CARDCLIENT_PVP_TWO_CLIENT=$2 CARDCLIENT_PVP_TWO_TIMEOUT=${CARDCLIENT_PVP_TWO_TIMEOUT:-240} \
    bash "$repo/scripts/pvp_two.sh" --script "$3" --seeds "$5" "$6" --work "$work" "${faults[@]}" >"$work/run.txt" 2>&1 ||
    status=$?
cat "$work/run.txt"
server_log=$work/server.log

# However the run ended, the clients it started are gone once it has: checked by the ids it printed.
pids=$(sed -n 's/^pvp_two.sh: client [12] is process \([0-9][0-9]*\)$/\1/p' "$work/run.txt")
started=2
if [ "$case_name" = early ]; then started=1; fi
[ "$(echo "$pids" | wc -w)" -eq "$started" ] || fail "the run did not name the process ids of the $started clients it started"
for pid in $pids; do
    if [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = cardclient ]; then fail "client process $pid still runs after the script"; fi
done

if [ "$case_name" = early ]; then
    # The first client refuses its seed at once: the run says so without starting the second.
    [ "$status" -ne 0 ] || fail "the run passed although a client could not start"
    grep -q "^pvp_two.sh: client 1 exited early with 2$" "$work/run.txt" || fail "the early exit is not reported"
    exit 0
fi
if [ "$case_name" = corrupt ]; then
    [ "$status" -ne 0 ] || fail "the run passed although one client was sent another seed"
    grep -q "^pvp-two: round 4: the record to client 2 carries seed" "$server_log" || fail "no corrupted record went out"
    first=$(sed -n 's/^pvp-two: desync in round \([0-9][0-9]*\) .*/\1/p' "$server_log" | head -n 1)
    [ "$first" = 4 ] || fail "the desync was reported in round ${first:-none}, not in round 4"
    grep -q "^pvp-two: round 3 agreed" "$server_log" || fail "the rounds before the corruption did not agree"
    [ "$(cat "$work/server.status")" = 4 ] || fail "the server exited with $(cat "$work/server.status"), not 4"
    exit 0
fi

[ "$status" -eq 0 ] || fail "the run failed (exit $status)"
if grep -q "^pvp-two: problem:" "$server_log"; then
    grep "^pvp-two: problem:" "$server_log" >&2
    fail "the server saw requests out of order"
fi
end1=$(grep -o "battle end: .*" "$work/trace1.txt" | tail -n 1)
end2=$(grep -o "battle end: .*" "$work/trace2.txt" | tail -n 1)
[ -n "$end1" ] && [ "$end1" = "$end2" ] || fail "the clients' ends differ: '$end1' and '$end2'"

# Every uploaded digest is one the server agreed on; the first client's cover every checked round.
grep '^pvp-two: round [0-9]* agreed: ' "$server_log" | sed 's/^pvp-two: round [0-9]* agreed: //' | sort >"$work/agreed.txt"
[ -s "$work/agreed.txt" ] || fail "the server agreed on no round"
for n in 1 2; do
    [ -f "$work/client$n.log" ] || fail "client $n uploaded no log"
    grep -o 'round digest: .*' "$work/client$n.log" | sed 's/^round digest: //; s/ *$//' | sort -u >"$work/digests$n.txt"
    [ -s "$work/digests$n.txt" ] || fail "client $n's upload holds no digest"
    extra=$(comm -23 "$work/digests$n.txt" "$work/agreed.txt")
    [ -z "$extra" ] || fail "client $n uploaded digests the server did not agree on: $extra"
done
cmp -s "$work/digests1.txt" "$work/agreed.txt" || fail "client 1's digests are not every round the server checked"
# The last upload is the end of the log the client kept on the device.
for n in 1 2; do
    size=$(stat -c %s "$work/client$n.log")
    kept=0
    for file in "$work/client$n"/*.txt; do
        [ -f "$file" ] || continue
        if tail -c "$size" "$file" | cmp -s - "$work/client$n.log"; then kept=1; fi
    done
    [ "$kept" -eq 1 ] || fail "client $n's upload is not the battle log it kept"
done

case "$case_name" in
    drop)
        grep -q "^pvp-two: round 3: client 2's link is closed in the clash" "$server_log" || fail "no drop in round 3"
        grep -q "^pvp-two: client 2 signed in .*(back)" "$server_log" || fail "client 2 did not sign in again"
        grep -q "^pvp-two: client 2 re-entered the fight in round 3" "$server_log" || fail "client 2 did not re-enter"
        grep -q "^pvp-two: round 4 agreed" "$server_log" || fail "the fight did not go on past the drop"
        ;;
    draw)
        grep -q "^pvp-two: fight over after round [0-9]*: winner client [12], reason 7, lives 12 12$" "$server_log" ||
            fail "the fight did not end at the round limit with equal lives"
        case "$end1" in *"(reason 7)"*) ;; *) fail "the clients' end is not the round limit's draw: '$end1'" ;; esac
        ;;
    late)
        grep -q "^pvp-two: round 2: client 2's deployment is held" "$server_log" || fail "no deployment was held"
        grep -q "^pvp-two: round 2 agreed" "$server_log" || fail "round 2 did not agree"
        ;;
esac
echo "pvp_two ($case_name): $(wc -l <"$work/agreed.txt") rounds agreed; $end1"
