#!/usr/bin/env bash
# The executable as a user meets it, one case per run: what it prints and the code it exits with when the
# server is not there, a name does not resolve, a value is bad, the level is raised, a signal comes, a walk
# meets the wrong server script, and what a clean real-time run prints.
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
    # A name that does not resolve ends the sign-in as a refused connect does: one line naming the host and
    # the resolver's reason, then the exit lines repeating it. A label over 63 bytes cannot be put in a
    # query, so the resolver refuses the name on this machine without asking a name server.
    badhost="$(printf 'x%.0s' $(seq 1 64)).invalid"
    run --until lobby --fast --server "$badhost:4000"
    expect_status 3
    attempts=$(stamped | grep -c "the chosen server cannot be used (attempt [0-9]*): cannot resolve $badhost: " || true)
    [ "$attempts" -eq 1 ] || fail "expected one line naming the host and the reason, found $attempts"
    # The title has not offered its start graphic yet: the server list is what it waits for.
    grep -F 'cardclient: stopped at title: ' "$trace" | grep -qF "the server $badhost:4000 cannot be used: cannot resolve $badhost: " ||
        fail "the exit line does not name the unresolvable server and the reason"
    [ "$(count "$badhost")" -eq 2 ] || fail "the name is reported more than once on the way"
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
log-level-run)
    # A clean run to the lobby at the run's level: only its own lines (and errors, of which a clean run has
    # none but the content's missing assets, which are left out), ending with their tally per kind.
    start_local_server "$server" "$server_script" "$work" || exit 1
    run --until lobby --fast --server "127.0.0.1:$port" --log-level run
    expect_status 0
    for line in 'milestone: lobby started, ReqLoadMainFinishMessage sent' 'state change Login -> World' 'tap: the start graphic'; do
        grep -qF -- "$line" "$trace" || fail "the run's own line is gone: $line"
    done
    if stamped | grep -E '^(Warning|Error|Exception|Assert): |加载资源失败|处理消息'; then
        fail "the game's own lines are printed at level run"
    fi
    grep -qE '^\[f[0-9]+ t[0-9.]+\] assets: [0-9]+ sprites? (and [0-9]+ sounds? )?missing from the content$' "$trace" ||
        fail "no tally of the missing assets"
    ;;
frame-cap)
    # Every --until run has a cap, paced to real time or not: past it the run stops short and says so.
    for pace in --fast ""; do
        run --until lobby --frame-cap 20 --server 127.0.0.1:1 $pace
        expect_status 3
        grep -qE '^cardclient: stopped after 2[01] frames \(its frame cap; --frame-cap sets another\) before reaching lobby$' "$trace" ||
            fail "${pace:-real time}: no exit line naming the frame cap"
    done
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
walk-wrong-script)
    # The profile walk against the lobby's script, which answers none of its requests: the lobby is reached,
    # the walk is not finished within the frame cap, and the exit lines say so without denying the lobby.
    start_local_server "$server" "$server_script" "$work" || exit 1
    run --until lobby --walk profile --fast --frame-cap 900 --server "127.0.0.1:$port"
    expect_status 3
    grep -qF 'walk profile begins' "$trace" || fail "the walk did not begin in the lobby"
    grep -qE '^cardclient: stopped after [0-9]+ frames( \(its frame cap; --frame-cap sets another\))? before reaching the end of walk profile \(the lobby was reached\)$' "$trace" ||
        fail "the first exit line does not say the walk's end was missed with the lobby reached"
    grep -qF 'cardclient: stopped at walk profile: ' "$trace" || fail "the second exit line does not say what the walk waited for"
    if grep -qF 'before reaching lobby' "$trace"; then fail "the exit line says the lobby was not reached"; fi
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
