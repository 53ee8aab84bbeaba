#!/usr/bin/env bash
# Installs what is needed, builds the client and runs its main job headless for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup.sh

build=${CARDCLIENT_BUILD_DIR:-$(pwd)/build}/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCARDCLIENT_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" --target cardclient

if [ "$#" -eq 0 ]; then set -- --seconds 3; fi
exec "$build/src/main/cardclient" --data "$build/data" "$@"
