#!/usr/bin/env bash
# Installs what is needed, builds and runs every test: the full suite under ASan + UBSan, the threaded
# tests under ThreadSanitizer (built with clang++, which also keeps the code warning-free there), a
# release build that smoke-runs each benchmark, and the determinism check when present.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/setup.sh

jobs=$(nproc)
build=${CARDCLIENT_BUILD_DIR:-$root/build}

bash tools/check_captures.sh

# On a CI machine each sanitizer tree goes once its tests have passed, so the run needs room for one tree
# at a time rather than for all of them.
drop_tree() {
    if [ -n "${CI:-}" ] && [ -z "${CARDCLIENT_KEEP_BUILDS:-}" ]; then rm -rf "$1"; fi
}

echo "== 1/4 tests under AddressSanitizer + UndefinedBehaviorSanitizer (g++)"
cmake -S . -B "$build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ \
    -DCARDCLIENT_SANITIZE=asan -DCARDCLIENT_BENCHMARKS=OFF -DCARDCLIENT_WERROR=ON >/dev/null
cmake --build "$build/asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir "$build/asan" --output-on-failure -j "$jobs"
drop_tree "$build/asan"

echo "== 2/4 threaded tests under ThreadSanitizer (clang++)"
cmake -S . -B "$build/tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCARDCLIENT_SANITIZE=tsan -DCARDCLIENT_BENCHMARKS=OFF -DCARDCLIENT_WERROR=ON >/dev/null
cmake --build "$build/tsan" -j "$jobs"
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    ctest --test-dir "$build/tsan" --output-on-failure -j "$jobs" -L thread
drop_tree "$build/tsan"

echo "== 3/4 release build and benchmark smoke runs"
cmake -S . -B "$build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DCARDCLIENT_BENCHMARKS=ON -DCARDCLIENT_WERROR=ON >/dev/null
cmake --build "$build/release" -j "$jobs"
for b in $(find "$build/release/bench" -maxdepth 1 -type f -executable | sort); do
    echo "-- $(basename "$b")"
    CARDCLIENT_BENCH_SMOKE=1 "$b" --benchmark_min_time=0.01 --benchmark_repetitions=1 >/dev/null
done

echo "== 4/4 determinism"
if [ -x .ci/determinism ]; then
    .ci/determinism "$build/release"
else
    echo "(no determinism check yet)"
fi
echo "all checks passed"
