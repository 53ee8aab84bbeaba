#!/usr/bin/env bash
# Installs what is needed, builds the client and runs its main job headless for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build=${CARDCLIENT_BUILD_DIR:-$(pwd)/build}/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDCLIENT_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target cardclient

# With no arguments: start headless up to the title screen, with a fresh preference store.
if [ "$#" -eq 0 ]; then
    persistent=$(mktemp -d)
    trap 'rm -rf "$persistent"' EXIT
    "$build/src/main/cardclient" --data "$build/data" --persistent "$persistent" --until title --fast
    exit $?
fi
exec "$build/src/main/cardclient" --data "$build/data" "$@"
