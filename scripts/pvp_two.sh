#!/usr/bin/env bash
# Two headless clients play one PvP fight against each other through the local game server: builds the
# client and the servers (as run.sh does), starts cardserver-local in its two-client mode
# (data/samples/server/pvp-two.json) and cardupdate-local on free loopback ports, then two clients, each
# with a fresh persistent folder, --until battle-end --fast and its own --autoplay seed. The server pairs
# their ladder match requests, relays their rounds and checks both clients' per-round digests against its
# own engine. Prints both traces prefixed by client and the server's fight lines.
#
#     bash scripts/pvp_two.sh                   seeds 1 and 2
#     bash scripts/pvp_two.sh --seeds A B       the two clients' --autoplay seeds
#     bash scripts/pvp_two.sh --faults NAME     one of the script's fault sets: drop, late, corrupt or draw
#                                               (no damage: the round limit with equal lives)
#     bash scripts/pvp_two.sh --work DIR        keeps the traces, the server log and the uploads in DIR
#
# Waits at most CARDCLIENT_PVP_TWO_TIMEOUT seconds (default 300) for the clients. Exits 0 only when both
# clients reached the battle's end with the winner of the server's result and the server logged no desync;
# 1 otherwise. Each client's process id is printed as it starts ("pvp_two.sh: client N is process PID"); on
# every way out (an error result, the time-out, a client that exits early, TERM or INT to the script) the
# clients still running are ended by those ids before the servers, and a client that exits early is
# reported at once.
# With CARDCLIENT_PVP_TWO_CLIENT and CARDCLIENT_PVP_TWO_SERVER set (the binaries), nothing is built.
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)

seed1=1
seed2=2
faults=()
work=""
script=$repo/data/samples/server/pvp-two.json
while [ "$#" -gt 0 ]; do
    case "$1" in
        --seeds)
            [ "$#" -ge 3 ] || { echo "pvp_two.sh: --seeds takes two seeds" >&2; exit 2; }
            seed1=$2
            seed2=$3
            shift 3
            ;;
        --faults)
            [ "$#" -ge 2 ] || { echo "pvp_two.sh: --faults takes a fault set" >&2; exit 2; }
            faults=(--faults "$2")
            shift 2
            ;;
        --work)
            [ "$#" -ge 2 ] || { echo "pvp_two.sh: --work takes a folder" >&2; exit 2; }
            work=$2
            shift 2
            ;;
        --script)
            [ "$#" -ge 2 ] || { echo "pvp_two.sh: --script takes a file" >&2; exit 2; }
            script=$2
            shift 2
            ;;
        *)
            echo "pvp_two.sh: unknown option $1 (see the comment at the top of the script)" >&2
            exit 2
            ;;
    esac
done

if [ -n "${CARDCLIENT_PVP_TWO_CLIENT:-}" ] && [ -n "${CARDCLIENT_PVP_TWO_SERVER:-}" ]; then
    client=$CARDCLIENT_PVP_TWO_CLIENT
    server=$CARDCLIENT_PVP_TWO_SERVER
else
    build=${CARDCLIENT_BUILD_DIR:-$repo/build}/release
    client=$build/src/main/cardclient
    server=$build/tests/support/cardserver-local
    bash "$repo/scripts/setup.sh"
    cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDCLIENT_BENCHMARKS=OFF \
        -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 >/dev/null
    cmake --build "$build" -j "$(nproc)" --target cardclient cardupdate-local updatepack cardserver-local
fi

own_work=0
if [ -z "$work" ]; then
    work=$(mktemp -d)
    own_work=1
fi
mkdir -p "$work"
source "$repo/scripts/local_server.sh"
source "$repo/scripts/update_server.sh"
# The clients' process ids; 0 for one not started or already waited for.
client_pids=(0 0)
# Ends the clients still running, by their process ids, and waits for them.
stop_clients() {
    local pid
    for pid in "${client_pids[@]}"; do
        if [ "$pid" != 0 ] && kill -0 "$pid" 2>/dev/null; then kill -TERM "$pid" 2>/dev/null || true; fi
    done
    for pid in "${client_pids[@]}"; do
        if [ "$pid" != 0 ]; then wait "$pid" 2>/dev/null || true; fi
    done
    client_pids=(0 0)
}
cleanup() {
    stop_clients
    stop_local_server
    stop_update_server
    if [ "$own_work" -eq 1 ]; then rm -rf "$work"; fi
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

start_update_server "$client" "$work" || exit 1
start_local_server "$server" "$script" "$work" --uploads "$work" "${faults[@]}" || exit 1
echo "pvp_two.sh: cardserver-local (two clients) on 127.0.0.1:$port, seeds $seed1 and $seed2${faults[*]:+, ${faults[*]}}"

# The client replaces the background shell, so its id is the client's own.
run_client() {
    exec "$client" --until battle-end --fast --autoplay "$2" --server "127.0.0.1:$port" --package "$package" \
        --updater-answer yes --persistent "$work/client$1" >"$work/trace$1.txt" 2>&1
}

stopped=""
status1=0
status2=0
# collect N: when client N has exited, its status is kept; one that failed stops the run at once (returns 1).
collect() {
    local i=$(($1 - 1)) code=0
    [ "${client_pids[$i]}" != 0 ] || return 0
    if kill -0 "${client_pids[$i]}" 2>/dev/null; then return 0; fi
    wait "${client_pids[$i]}" || code=$?
    client_pids[$i]=0
    if [ "$1" -eq 1 ]; then status1=$code; else status2=$code; fi
    [ "$code" -eq 0 ] && return 0
    stopped="client $1 exited early with $code"
    echo "pvp_two.sh: $stopped" >&2
    return 1
}
running() { [ "${client_pids[$(($1 - 1))]}" != 0 ]; }

# The first client signs in first, so it is player 0 of the fight.
run_client 1 "$seed1" &
client_pids[0]=$!
echo "pvp_two.sh: client 1 is process ${client_pids[0]}"
for _ in $(seq 1 600); do
    grep -q "^pvp-two: client 1 signed in" "$work/server.log" && break
    collect 1 || break
    running 1 || break
    sleep 0.1
done
if [ -z "$stopped" ]; then
    run_client 2 "$seed2" &
    client_pids[1]=$!
    echo "pvp_two.sh: client 2 is process ${client_pids[1]}"
fi

deadline=$((SECONDS + ${CARDCLIENT_PVP_TWO_TIMEOUT:-300}))
while [ -z "$stopped" ] && { running 1 || running 2; }; do
    collect 1 || break
    collect 2 || break
    if grep -q "^pvp-two: the fight ends with an error result" "$work/server.log"; then
        # Neither side can show an end it was not given: the run stops them.
        sleep 1
        stopped="the server ended the fight with an error result"
        break
    fi
    if [ "$SECONDS" -ge "$deadline" ]; then
        stopped="the clients did not finish within ${CARDCLIENT_PVP_TWO_TIMEOUT:-300} s"
        break
    fi
    sleep 0.2
done
for n in 1 2; do
    pid=${client_pids[$((n - 1))]}
    [ "$pid" != 0 ] || continue
    if kill -0 "$pid" 2>/dev/null; then kill -TERM "$pid" 2>/dev/null || true; fi
    code=0
    wait "$pid" || code=$?
    if [ "$n" -eq 1 ]; then status1=$code; else status2=$code; fi
    client_pids[$((n - 1))]=0
done

server_status=0
kill "$server_pid" 2>/dev/null || true
wait "$server_pid" || server_status=$?
server_pid=""
echo "$server_status" >"$work/server.status"

sed 's/^/[client 1] /' "$work/trace1.txt"
if [ -f "$work/trace2.txt" ]; then sed 's/^/[client 2] /' "$work/trace2.txt"; fi
grep '^pvp-two: ' "$work/server.log" | sed 's/^/[server] /' || true

fail() {
    echo "pvp_two.sh: $1" >&2
    exit 1
}
[ -z "$stopped" ] || fail "$stopped"
[ "$status1" -eq 0 ] && [ "$status2" -eq 0 ] || fail "the clients exited with $status1 and $status2"
winner1=$(sed -n 's/^.*battle winner: player \([01]\)$/\1/p' "$work/trace1.txt" | tail -n 1)
winner2=$(sed -n 's/^.*battle winner: player \([01]\)$/\1/p' "$work/trace2.txt" | tail -n 1)
[ -n "$winner1" ] && [ "$winner1" = "$winner2" ] || fail "the clients name different winners (${winner1:-none} and ${winner2:-none})"
# The server's result rules, over either client's own tie-break: client 1 is player 0.
server_winner=$(sed -n 's/^pvp-two: fight over after round [0-9]*: winner client \([12]\),.*/\1/p' "$work/server.log" | tail -n 1)
[ -n "$server_winner" ] && [ "$winner1" = "$((server_winner - 1))" ] ||
    fail "the clients' winner (player $winner1) is not the server's (client ${server_winner:-none})"
if grep -q "^pvp-two: desync" "$work/server.log" || [ "$server_status" -ne 0 ]; then
    fail "the server found a desync (exit $server_status)"
fi
echo "pvp_two.sh: both clients reached the battle's end; winner player $winner1; no desync"
