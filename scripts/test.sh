#!/usr/bin/env bash
# Installs what is needed, builds and runs every test: the full suite under ASan + UBSan and the threaded
# tests under ThreadSanitizer (both built with clang++, which also keeps the code warning-free there), a
# release build with g++ that smoke-runs each benchmark, and the determinism check (g++ and clang++) when
# present.
#
# Each tree builds only what it runs, as a unity build: the ThreadSanitizer tree builds
# the thread-labelled test binaries alone, the release tree the client, the local server, the tools and the
# benchmarks. Every phase prints its configure, build and test times; the run ends with a summary and the
# compiler cache's hit rate.
#
# CARDCLIENT_JOBS sets the parallelism of every build and test step (default: every core);
# CARDCLIENT_BUILD_DIR the build folder; CARDCLIENT_KEEP_BUILDS keeps the trees on a CI machine.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

bash scripts/setup.sh

jobs=${CARDCLIENT_JOBS:-$(nproc)}
build=${CARDCLIENT_BUILD_DIR:-$root/build}
# Sources per unity batch: 16 (a third less compile time than 8 for the app's libraries, whose sources share
# heavy headers; the table and message libraries and the test binaries keep 8); CARDCLIENT_UNITY_BATCH
# overrides it, to measure another.
unity=(-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE="${CARDCLIENT_UNITY_BATCH:-16}")
# Every tree here needs only line tables: the reports name functions, files and lines all the same.
lines_only=-DCARDCLIENT_LINE_TABLES_ONLY=ON

# The compiler cache: big enough for every tree of a run, so a repeated run recompiles nothing.
launcher=()
if command -v ccache >/dev/null 2>&1; then
    export CCACHE_MAXSIZE=${CCACHE_MAXSIZE:-30G}
    # Precompiled headers are only cacheable when the cache ignores their time stamps and defines.
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi
ccache_counter() {  # hits misses, from ccache's machine-readable statistics
    ccache --print-stats 2>/dev/null | awk '
        $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { h += $2 }
        $1 == "cache_miss" { m += $2 }
        END { print h + 0, m + 0 }'
}
read -r hits0 misses0 < <(if [ ${#launcher[@]} -gt 0 ]; then ccache_counter; else echo 0 0; fi)

run_started=$(date +%s)
summary=()
now() { date +%s; }

# phase NAME: the phase's timers start; phase_end prints them and adds a summary line.
phase() { phase_name=$1; t_configure=0; t_build=0; t_tests=0; phase_tests=""; }
timed() {  # timed VAR command...: runs the command and adds its wall time to VAR
    local var=$1 start
    shift
    start=$(now)
    "$@"
    printf -v "$var" '%d' $((${!var} + $(now) - start))
}
run_ctest() {  # run_ctest ARGS...: ctest with its output kept, to read the test count from
    local log
    log=$(mktemp)
    set +e
    ctest "$@" 2>&1 | tee "$log"
    local code=${PIPESTATUS[0]}
    set -e
    phase_tests=$(sed -n 's/.*tests failed out of \([0-9][0-9]*\).*/\1/p' "$log" | tail -n 1)
    rm -f "$log"
    return "$code"
}
phase_end() {
    local line
    line=$(printf '%-34s configure %4d s  build %5d s  tests %5d s' "$phase_name" "$t_configure" "$t_build" "$t_tests")
    case "$phase_tests" in
        "") ;;
        *[!0-9]*) line+="  ($phase_tests)" ;;
        *) line+="  ($phase_tests tests)" ;;
    esac
    echo "-- time: $line"
    summary+=("$line")
}

bash tools/check_captures.sh
bash tools/check_setup_includes.sh

# On a CI machine each tree goes once its phase has passed, so the run needs room for one tree at a time
# rather than for all of them.
drop_tree() {
    if [ -n "${CI:-}" ] && [ -z "${CARDCLIENT_KEEP_BUILDS:-}" ]; then rm -rf "$1"; fi
}
# However the run ends (a failed phase stops it early), a CI machine keeps none of the trees: the sanitizer
# trees, the release tree and the determinism check's variant trees beside it.
drop_all_trees() {
    local tree
    for tree in "$build/asan" "$build/tsan" "$build/release" "$build"/det-*; do drop_tree "$tree"; done
}
trap drop_all_trees EXIT

# clang++ compiles this tree in a third less CPU than g++ (the test binaries 35 to 45 % less) and with half
# the memory per compile; g++ still builds the release tree and the determinism check's, with warnings as
# errors.
echo "== 1/4 tests under AddressSanitizer + UndefinedBehaviorSanitizer (clang++)"
phase "1/4 asan+ubsan (clang++)"
timed t_configure cmake -S . -B "$build/asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCARDCLIENT_SANITIZE=asan -DCARDCLIENT_BENCHMARKS=OFF -DCARDCLIENT_WERROR=ON "$lines_only" "${unity[@]}" "${launcher[@]}" >/dev/null
timed t_build cmake --build "$build/asan" -j "$jobs"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    timed t_tests run_ctest --test-dir "$build/asan" --output-on-failure -j "$jobs"
phase_end
drop_tree "$build/asan"

echo "== 2/4 threaded tests under ThreadSanitizer (clang++)"
phase "2/4 tsan, threaded tests (clang++)"
timed t_configure cmake -S . -B "$build/tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
    -DCARDCLIENT_SANITIZE=tsan -DCARDCLIENT_BENCHMARKS=OFF -DCARDCLIENT_WERROR=ON "$lines_only" "${unity[@]}" "${launcher[@]}" >/dev/null
timed t_build cmake --build "$build/tsan" -j "$jobs" --target cardclient_thread_tests
TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    timed t_tests run_ctest --test-dir "$build/tsan" --output-on-failure -j "$jobs" -L thread
phase_end
drop_tree "$build/tsan"

echo "== 3/4 release build and benchmark smoke runs"
phase "3/4 release, benchmarks (g++)"
timed t_configure cmake -S . -B "$build/release" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=g++ \
    -DCARDCLIENT_BENCHMARKS=ON -DCARDCLIENT_WERROR=ON "$lines_only" "${unity[@]}" "${launcher[@]}" >/dev/null
timed t_build cmake --build "$build/release" -j "$jobs" --target cardclient_release_set
# A benchmark that finds its case wrong (a frame that allocates, a result that differs) reports it with
# "ERROR OCCURRED" and still exits 0, so the smoke run reads the report. The one error that is a result is
# a rival refusing its input: PCRE2's alternation of the largest word lists is "too large" for it.
smoke_benchmarks() {
    local b count=0 out errors
    out=$(mktemp)
    for b in $(find "$build/release/bench" -maxdepth 1 -type f -executable | sort); do
        echo "-- $(basename "$b")"
        CARDCLIENT_BENCH_SMOKE=1 "$b" --benchmark_min_time=0.01 --benchmark_repetitions=1 >"$out"
        errors=$(grep "ERROR OCCURRED" "$out" | grep -v "PCRE2 refuses the alternation: regular expression is too large" || true)
        if [ -n "$errors" ]; then
            echo "$(basename "$b") reports a failed case:"
            echo "$errors"
            rm -f "$out"
            return 1
        fi
        count=$((count + 1))
    done
    rm -f "$out"
    phase_tests="$count benchmarks"
}
timed t_tests smoke_benchmarks
phase_end

echo "== 4/4 determinism"
phase "4/4 determinism (battlesim x4)"
if [ -x .ci/determinism ]; then
    det_log=$(mktemp)
    CARDCLIENT_JOBS=$jobs .ci/determinism "$build/release" | tee "$det_log"
    read -r t_configure t_build t_tests phase_tests < <(awk '$1 == "determinism-times:" { print $3, $5, $7, $9 }' "$det_log")
    phase_tests+=" scripts x 4 builds"
    rm -f "$det_log"
else
    echo "(no determinism check yet)"
fi
phase_end
drop_tree "$build/release"

echo "== times"
for line in "${summary[@]}"; do echo "   $line"; done
echo "   whole run: $(($(now) - run_started)) s with $jobs jobs"
if [ ${#launcher[@]} -gt 0 ]; then
    read -r hits1 misses1 < <(ccache_counter)
    hits=$((hits1 - hits0))
    misses=$((misses1 - misses0))
    total=$((hits + misses))
    if [ "$total" -gt 0 ]; then
        echo "   compiler cache: $hits hits, $misses misses ($((100 * hits / total)) % hit rate)"
    fi
fi
echo "all checks passed"
