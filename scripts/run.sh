#!/usr/bin/env bash
# Installs what is needed, builds the client, the local update server and the local game server, and runs
# the client headless with a fresh preference store: first through a real resource update served on a free
# loopback port (the sample update set, its size question answered yes), then against the game server.
#
#     bash scripts/run.sh              the update, then the sign-in up to the started lobby (--until lobby --fast)
#     bash scripts/run.sh OPTIONS...   the same server and fresh store, the client run with OPTIONS; unless
#                                      they set a bound of their own (--until, --frames, --seconds, --scene)
#                                      the run still stops at the lobby (--until lobby --fast); naming
#                                      --server or --persistent uses that server or folder instead
#     bash scripts/run.sh --help       the client's help (without building, once the client is built)
#     bash scripts/run.sh --until battle-end --fast
#                                      a whole PvP battle without input (data/samples/server/battle-pvp.json):
#                                      each turn ends by the strike button's fuse, up to the end screen
#     bash scripts/run.sh --until lobby --walk NAME --fast
#                                      a walk from the started lobby, against the server script the walk
#                                      names in the client's --help (tutorial: data/samples/server/tutorial.json)
#
# The game server's script: a walk's own (from the client's --help, the one list of walks), else the
# milestone's (the table below), else the lobby's. A --persistent folder keeps the address of the update
# server it was first updated from (its LocalVersion.xml), so a later run serves the update on that port.
# TERM or INT to this script stops the client (which shuts down in order), then the servers, and the script
# exits with the client's status.
#
# CARDCLIENT_BUILT_TREE=DIR runs the client, the servers and updatepack of an already built tree DIR (as
# the tests do), without installing or building; otherwise the release tree is
# ${CARDCLIENT_BUILD_DIR:-build}/release, built with CARDCLIENT_JOBS jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."

if [ -n "${CARDCLIENT_BUILT_TREE:-}" ]; then
    build=$CARDCLIENT_BUILT_TREE
else
    build=${CARDCLIENT_BUILD_DIR:-$(pwd)/build}/release
fi
client=$build/src/main/cardclient

# The milestones that play against a script of their own; every other run gets the lobby's.
milestone_script() {
    case "$1" in
        battle) echo battle.json ;;
        battle-end) echo battle-pvp.json ;;
        *) echo lobby.json ;;
    esac
}

# The server script of walk $1, as the client's --help names it.
walk_script() {
    "$client" --help | sed -n "s/^ \{20,\}$1: .* (server script: \([a-z0-9-]*\.json\))\$/\1/p" | head -n 1
}

own_server=1
own_bound=0
persistent=""
until=""
walk=""
previous=""
for arg in "$@"; do
    case "$previous" in
        --until) until=$arg ;;
        --walk) walk=$arg ;;
        --persistent) persistent=$arg ;;
    esac
    previous=$arg
    case "$arg" in
        --until=*) until=${arg#--until=} ;;
        --walk=*) walk=${arg#--walk=} ;;
        --persistent=*) persistent=${arg#--persistent=} ;;
        --server | --server=*) own_server=0 ;;
        --until | --until=* | --frames | --frames=* | --seconds | --seconds=* | --scene | --scene=*) own_bound=1 ;;
        --help | -h | --version)
            # Only the client's own text: no server, no folder, and no build when it is there.
            if [ -x "$client" ]; then exec "$client" "$arg"; fi
            only_text=1
            ;;
    esac
done

if [ -z "${CARDCLIENT_BUILT_TREE:-}" ]; then
    bash scripts/setup.sh
    # A unity build, as the test trees are: a first run spends its time compiling, and batches of 16
    # sources compile the client in a good deal less time than one source at a time.
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDCLIENT_BENCHMARKS=OFF \
        -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 >/dev/null
    cmake --build "$build" -j "${CARDCLIENT_JOBS:-$(nproc)}" --target cardclient cardupdate-local updatepack cardserver-local
fi
if [ -n "${only_text:-}" ]; then exec "$client" "$@"; fi

server_script=data/samples/server/$(milestone_script "$until")
if [ -n "$walk" ]; then
    script=$(walk_script "$walk")
    # An unknown walk is the client's to refuse, with the list of walks.
    if [ -n "$script" ]; then server_script=data/samples/server/$script; fi
fi

work=$(mktemp -d)
source scripts/local_server.sh
source scripts/update_server.sh
client_pid=""
cleanup() {
    # The client first (a signal that ends the script early must not leave it playing), then the servers.
    if [ -n "$client_pid" ] && kill -0 "$client_pid" 2>/dev/null; then
        kill -TERM "$client_pid" 2>/dev/null || true
        wait "$client_pid" 2>/dev/null || true
    fi
    stop_local_server
    stop_update_server
    rm -rf "$work"
}
trap cleanup EXIT
# Until the client runs, a signal just ends the script (the trap above cleans up).
trap 'exit 130' INT
trap 'exit 143' TERM

args=(--data "$build/data")
# A folder updated before holds the update server's address it was given: the update is served there again.
update_port_wanted=0
if [ -n "$persistent" ] && [ -f "$persistent/StreamingAssets/LocalVersion.xml" ]; then
    update_port_wanted=$(sed -n 's|.*<remoteVersionURL>[[:space:]]*http://127\.0\.0\.1:\([0-9][0-9]*\)/.*|\1|p' \
        "$persistent/StreamingAssets/LocalVersion.xml" | head -n 1)
    update_port_wanted=${update_port_wanted:-0}
fi
# The update server and the set written for its port come first, then the game server.
start_update_server "$client" "$work" || {
    if [ "$update_port_wanted" != 0 ]; then
        echo "run.sh: the persistent folder $persistent was updated from port $update_port_wanted, which is taken" >&2
    fi
    exit 1
}
echo "run.sh: cardupdate-local listening on 127.0.0.1:$update_port"
args+=(--package "$package" --updater-answer yes)
if [ "$own_server" -eq 1 ]; then
    start_local_server "$build/tests/support/cardserver-local" "$server_script" "$work" || exit 1
    echo "run.sh: cardserver-local listening on 127.0.0.1:$port ($server_script)"
    args+=(--server "127.0.0.1:$port")
fi
if [ -z "$persistent" ]; then args+=(--persistent "$work/persistent"); fi
if [ "$own_bound" -eq 0 ]; then args+=(--until lobby --fast); fi

"$client" "${args[@]}" "$@" &
client_pid=$!
echo "run.sh: cardclient is process $client_pid"
# From here a TERM or INT goes on to the client, which stops at the end of its frame; the script waits for
# it and exits with its status.
trap 'kill -TERM "$client_pid" 2>/dev/null || true' TERM
trap 'kill -INT "$client_pid" 2>/dev/null || true' INT
status=0
while :; do
    status=0
    wait "$client_pid" || status=$?
    # A wait cut short by a signal finds the client still there (perhaps just ended, not yet reaped).
    kill -0 "$client_pid" 2>/dev/null || break
done
client_pid=""
echo "run.sh: cardclient exited with $status"
exit "$status"
