#!/usr/bin/env bash
# Installs what is needed, builds the client and runs its main job headless for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build=${CARDCLIENT_BUILD_DIR:-$(pwd)/build}/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDCLIENT_BENCHMARKS=OFF >/dev/null

if [ "$#" -ne 0 ]; then
    cmake --build "$build" -j "$(nproc)" --target cardclient
    exec "$build/src/main/cardclient" --data "$build/data" "$@"
fi

# With no arguments: sign in through the platform SDK fake against the local game server on a free loopback
# port, up to the started lobby, with a fresh preference store. Exits with the client's status.
cmake --build "$build" -j "$(nproc)" --target cardclient cardserver-local

work=$(mktemp -d)
source scripts/local_server.sh
trap 'stop_local_server; rm -rf "$work"' EXIT

start_local_server "$build/tests/support/cardserver-local" data/samples/server/lobby.json "$work" || exit 1
echo "run.sh: cardserver-local listening on 127.0.0.1:$port"

status=0
"$build/src/main/cardclient" --data "$build/data" --persistent "$work/persistent" --until lobby --fast \
    --server "127.0.0.1:$port" || status=$?
echo "run.sh: cardclient exited with $status"
exit "$status"
