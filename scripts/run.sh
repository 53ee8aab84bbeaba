#!/usr/bin/env bash
# Installs what is needed, builds the client, the local update server and the local game server, and runs
# the client headless with a fresh preference store: first through a real resource update served on a free
# loopback port (the sample update set, its size question answered yes), then against the game server.
#
#     bash scripts/run.sh              the update, then the sign-in up to the started lobby (--until lobby --fast)
#     bash scripts/run.sh OPTIONS...   the same server and fresh store, the client run with OPTIONS instead;
#                                      naming --server or --persistent uses that server or folder instead
#     bash scripts/run.sh --help       the client's help (without building, once the client is built)
#     bash scripts/run.sh --until battle-end --fast
#                                      a whole PvP battle without input (data/samples/server/battle-pvp.json):
#                                      each turn ends by the strike button's fuse, up to the end screen
#     bash scripts/run.sh --until lobby --walk tutorial --fast
#                                      a fresh player's intro comic and scripted first battle, back to the
#                                      lobby (data/samples/server/tutorial.json)
#
# Exits with the client's status.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${CARDCLIENT_BUILD_DIR:-$(pwd)/build}/release
client=$build/src/main/cardclient

own_server=1
own_persistent=1
# The battle milestones are played against the server's battle scripts, the rest against the lobby's.
server_script=data/samples/server/lobby.json
previous=""
for arg in "$@"; do
    case "$previous $arg" in
        "--until battle") server_script=data/samples/server/battle.json ;;
        "--until battle-end") server_script=data/samples/server/battle-pvp.json ;;
        "--walk tutorial") server_script=data/samples/server/tutorial.json ;;
        "--walk tour") server_script=data/samples/server/tour.json ;;
    esac
    previous=$arg
    case "$arg" in
        --server | --server=*) own_server=0 ;;
        --persistent | --persistent=*) own_persistent=0 ;;
        --help | -h | --version)
            # Only the client's own text: no server, no folder, and no build when it is there.
            if [ -x "$client" ]; then exec "$client" "$arg"; fi
            own_server=0
            own_persistent=0
            ;;
    esac
done

bash scripts/setup.sh
# A unity build, as the test trees are: a first run spends its time compiling, and batches of 16 sources
# compile the client in a good deal less time than one source at a time.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDCLIENT_BENCHMARKS=OFF \
    -DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16 >/dev/null
targets=(cardclient cardupdate-local updatepack)
if [ "$own_server" -eq 1 ]; then targets+=(cardserver-local); fi
cmake --build "$build" -j "$(nproc)" --target "${targets[@]}"

work=$(mktemp -d)
source scripts/local_server.sh
source scripts/update_server.sh
trap 'stop_local_server; stop_update_server; rm -rf "$work"' EXIT

args=(--data "$build/data")
# The update server and the set written for its port come first, then the game server.
start_update_server "$client" "$work" || exit 1
echo "run.sh: cardupdate-local listening on 127.0.0.1:$update_port"
args+=(--package "$package" --updater-answer yes)
if [ "$own_server" -eq 1 ]; then
    start_local_server "$build/tests/support/cardserver-local" "$server_script" "$work" || exit 1
    echo "run.sh: cardserver-local listening on 127.0.0.1:$port"
    args+=(--server "127.0.0.1:$port")
fi
if [ "$own_persistent" -eq 1 ]; then args+=(--persistent "$work/persistent"); fi
if [ "$#" -eq 0 ]; then args+=(--until lobby --fast); fi

status=0
"$client" "${args[@]}" "$@" || status=$?
echo "run.sh: cardclient exited with $status"
exit "$status"
