#!/usr/bin/env bash
# The executable as a user meets it, one case per run: what it prints and the code it exits with when the
# server is not there, a name does not resolve, a value is bad, the level is raised, a signal comes, and
# what a clean real-time run prints.
#
#     cardclient_cli.sh CASE CARDCLIENT [CARDSERVER SERVER_SCRIPT]
set -euo pipefail
case_name=$1
client=$2
server=${3:-}
server_script=${4:-}

work=$(mktemp -d)
source "$(dirname "$0")/../../scripts/local_server.sh"
source "$(dirname "$0")/../../scripts/update_server.sh"
trap 'stop_local_server; stop_update_server; rm -rf "$work"' EXIT
# Every run passes through the resource update, served on loopback.
start_update_server "$client" "$work" || exit 1
trace=$work/trace.txt

fail() {
    tail -n 40 "$trace" >&2 || true
    echo "$case_name: $*" >&2
    exit 1
}
# run ARGS...: the client with a fresh persistent folder and the served package, output to the trace file;
# sets status.
run() {
    status=0
    "$client" --persistent "$work/persistent" --package "$package" --updater-answer yes "$@" >"$trace" 2>&1 ||
        status=$?
}
expect_status() { [ "$status" -eq "$1" ] || fail "exit $status, expected $1"; }
# count TEXT: the trace lines holding TEXT.
count() { grep -cF -- "$1" "$trace" || true; }
# The stamped lines of the game's log and the run's own, without their stamps.
stamped() { sed -n 's/^\[f[0-9]* t[0-9.]*\( [a-z-]*\)\{0,1\}\] //p' "$trace"; }

case "$case_name" in
refused)
    # Nothing listens on port 1: one line names the server and the socket's reason, the exit line repeats it.
    run --until lobby --fast --server 127.0.0.1:1
    expect_status 3
    [ "$(count 'the connect to 127.0.0.1:1 failed: connect: Connection refused')" -eq 2 ] ||
        fail "expected the trace line and the exit line naming the refused connect"
    grep -qF 'cardclient: stopped at sign-in: the connect to 127.0.0.1:1 failed: connect: Connection refused' "$trace" ||
        fail "no exit line with the reason"
    # At the default level the game's own log lines are there too.
    # (Counted rather than grep -q: an early grep exit would kill the long trace's sed and fail the pipe.)
    plain=$(stamped | grep -cv '^\(Error\|Warning\|Exception\|Assert\): ' || true)
    [ "$plain" -gt 0 ] || fail "no plain log line at the default level"
    ;;
unresolvable)
    # The title asks for the server list again and again: each attempt says so once, with its number.
    # A label over 63 bytes cannot be put in a query, so the resolver refuses the name on this machine
    # without asking a name server.
    badhost="$(printf 'x%.0s' $(seq 1 64)).invalid"
    run --until lobby --fast --server "$badhost:4000"
    expect_status 3
    attempts=$(stamped | grep -c "the chosen server cannot be used (attempt [0-9]*): cannot resolve $badhost" || true)
    [ "$attempts" -ge 2 ] || fail "expected a line per attempt, found $attempts"
    numbers=$(stamped | sed -n 's/.*cannot be used (attempt \([0-9]*\)).*/\1/p' | tr '\n' ' ')
    [ "$numbers" = "$(seq -s ' ' 1 "$attempts") " ] || fail "attempts numbered $numbers"
    [ "$(count "$badhost")" -eq $((attempts + 1)) ] || fail "the name is reported more than once per attempt"
    grep -F 'cardclient: stopped at ' "$trace" | grep -qF "cannot resolve $badhost" ||
        fail "the exit line does not name the unresolvable server"
    ;;
seconds-inf)
    for value in inf nan -1; do
        run --fast --seconds "$value"
        expect_status 2
        grep -qF -- 'cardclient: --seconds takes a finite number' "$trace" || fail "--seconds $value: no reason line"
    done
    ;;
log-level-error)
    # The same refused connect at level error: its error line stays, every log and warning line goes.
    run --until lobby --fast --server 127.0.0.1:1 --log-level error
    expect_status 3
    grep -qF 'Error: LoginSystem: the connect to 127.0.0.1:1 failed' "$trace" || fail "the error line is gone"
    if stamped | grep -v '^\(Error\|Exception\|Assert\): '; then fail "lines below level error are printed"; fi
    ;;
term-fast)
    # TERM in the middle of a fast run: the shutdown runs in order and its lines reach the file.
    status=0
    "$client" --persistent "$work/persistent" --package "$package" --updater-answer yes --fast --seconds 1000000 \
        >"$trace" 2>&1 &
    pid=$!
    for _ in $(seq 1 600); do
        grep -qF 'state change' "$trace" 2>/dev/null && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" || status=$?
    expect_status 143
    for line in 'stop signal received; quitting' 'Networker.Uninitialize() ok!' 'TimerManager.Uninitialize() ok!' \
        'cardclient: stopped by SIGTERM'; do
        grep -qF -- "$line" "$trace" || fail "the file lacks: $line"
    done
    if grep -qF 'stopped cleanly' "$trace"; then fail "a stopped run says it stopped cleanly"; fi
    ;;
realtime)
    # Paced to real time against the local server through the resource update, the title and the sign-in
    # to the world state: no error line on the way, in or out. The run ends when it gets there; its --seconds
    # only bounds a run that never does (CARDCLIENT_TEST_TIME_SCALE times a quiet machine's 20 s): a fixed
    # run length would end a loaded machine's update midway, and the update's abort is an error line. (The
    # sample content does not ship every picture and template the start-up asks for: a load that finds none
    # is the content's gap, named by its path, not a fault of the run.)
    start_local_server "$server" "$server_script" "$work" || exit 1
    run --until world --seconds "$(awk -v s="${CARDCLIENT_TEST_TIME_SCALE:-6}" 'BEGIN { print 20 * s }')" \
        --server "127.0.0.1:$port"
    expect_status 0
    grep -qF 'milestone: state World' "$trace" || fail "the run did not reach the world state"
    if grep -qF 'FinishWithError' "$trace"; then fail "the resource update did not finish"; fi
    if stamped | grep -v '^Error: 加载资源失败 path = ' | grep -E '^(Error|Exception|Assert): |timeManager异常'; then
        fail "a clean run printed an error line"
    fi
    grep -qF 'cardclient: stopped cleanly' "$trace" || fail "no clean stop line"
    # The times never go backwards.
    sed -n 's/^\[f\([0-9]*\) t\([0-9.]*\).*/\1 \2/p' "$trace" |
        awk 'NR > 1 && ($1 < f || $2 < t) { print "line " NR ": " $0 " after " f " " t; bad = 1 } { f = $1; t = $2 } END { exit bad }' ||
        fail "the trace's times go backwards"
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
