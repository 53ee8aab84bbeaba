#!/usr/bin/env bash
# The start-up through the resource update, without a game server: cardupdate-local serves the sample
# update set on a free loopback port and the client runs headless to the title screen. One case per run:
#
#     update_start_up.sh CASE CARDCLIENT
#
#   title         the run reaches the title and exits 0
#   update-root   the asset layer made "[UpdateRoot]" before the updater starts
#   data-failure  without a game data file the start-up reports the failure and exits 1
#   order         mark 90, the root, the movie, the progress line, the answered size question, the repair,
#                 mark 91 and "Launch", in that order, the set's files fetched; no line holds the device
#                 identifier; a second run on the same folder copies nothing and asks only for the remote
#                 version file
#   fault         the server fails the remote version file (--fault): the failure prompt ends the run
#   pipe          through a pipe: plain lines, one per step begin at least, the percentage never falling
#   pty           under a pseudo-terminal: the line rewritten with "\r" and ended with a newline
#   prompts       each prompt the run meets: answered (yes, no, on mobile data) or printed with exit 2
set -euo pipefail
case_name=$1
client=$2

work=$(mktemp -d)
source "$(dirname "$0")/../../scripts/update_server.sh"
trap 'stop_update_server; rm -rf "$work"' EXIT
trace=$work/trace.txt

fail() {
    tail -n 40 "$trace" >&2 || true
    echo "$case_name: $*" >&2
    exit 1
}
# run FOLDER ARGS...: the client to the title with the served package, output to the trace file; sets status.
run() {
    local folder=$1
    shift
    status=0
    "$client" --until title --fast --persistent "$folder" --package "$package" "$@" >"$trace" 2>&1 || status=$?
}
expect_status() { [ "$status" -eq "$1" ] || fail "exit $status, expected $1"; }
expect_line() { grep -qF -- "$1" "$trace" || fail "the trace lacks: $1"; }
# The first trace line holding each fixed text, in the order given.
expect_order() {
    local last=0 at text
    for text in "$@"; do
        at=$(grep -nF -- "$text" "$trace" | head -n 1 | cut -d: -f1)
        [ -n "$at" ] || fail "the trace lacks: $text"
        [ "$at" -gt "$last" ] || fail "\"$text\" (line $at) comes before line $last"
        last=$at
    done
}
# The host's interface addresses, which the device identifier is made of.
no_device_identifier() {
    local address
    for address in $(cat /sys/class/net/*/address 2>/dev/null | sort -u); do
        [ "$address" = "00:00:00:00:00:00" ] && continue
        if grep -qiF -- "$address" "$1" || grep -qiF -- "${address//:/}" "$1"; then
            fail "the output holds the device identifier $address"
        fi
    done
}
# The percentages of the progress lines never fall within a run.
never_falls() {
    tr '\r' '\n' <"$1" | sed -n 's/.*\] update .* \([0-9][0-9.]*\)%.*/\1/p' |
        awk 'NR > 1 && $1 + 0 < p - 0.05 { print "the percentage falls from " p " to " $1; bad = 1 } { p = $1 + 0 } END { exit bad }' ||
        fail "the percentage falls"
}

start_update_server "$client" "$work" || exit 1

case "$case_name" in
title)
    run "$work/persistent" --updater-answer yes
    expect_status 0
    expect_line "scene Title active, UI input on"
    ;;
update-root)
    run "$work/persistent" --updater-answer yes
    expect_status 0
    expect_line "updater starts, [UpdateRoot] present"
    ;;
data-failure)
    content=$work/content
    mkdir -p "$content"
    cp -r "$(dirname "$client")/../../data/." "$content"
    rm "$content/StreamingAssets/Datas/MiscDatas.pb"
    run "$work/persistent" --updater-answer yes --data "$content"
    expect_status 1
    expect_line "Error: start-up failure"
    ;;
order)
    run "$work/persistent" --updater-answer yes
    expect_status 0
    # The step labels are in the device's language; the repair's carries the version it updates to. The
    # movie's finish action (mark 90 and the root's updater) runs before its play request is made.
    expect_order "mark UpdateStart" "updater starts, [UpdateRoot] present" "movie play request intro_basic_EN.mp4" \
        "] update " "update size question" "(ResVer:" "mark UpdateSucces" ": scene Launch loaded" \
        "scene Title active, UI input on"
    steps=$(sed -n 's/.*\] update \(.*\) [0-9][0-9.]*%.*/\1/p' "$trace" | uniq | wc -l)
    [ "$steps" -ge 3 ] || fail "the progress line went through $steps steps, expected the version check, the base pack and the repair"
    no_device_identifier "$trace"
    grep -qF "转移资源结束 " "$trace" || fail "the first run did not copy the package's assets"
    stop_update_server
    for file in /RemoteVersion.xml /base0.pack /patch1.0.2.map; do
        grep -q "^request $file " "$work/update-server.log" || fail "the first run did not fetch $file"
    done
    # A second run on the same folder, the server started again on the same set and port: nothing copied,
    # only the remote version file asked for. The first server's log is emptied before the second starts,
    # so its "listening" line is not taken for the second's.
    : >"$work/update-server.log"
    "$(dirname "$client")/../../tests/support/cardupdate-local" --root "$work/update-set" --port "$update_port" \
        >"$work/update-server.log" 2>&1 &
    update_pid=$!
    for _ in $(seq 1 100); do
        grep -q '^listening on' "$work/update-server.log" && break
        sleep 0.1
    done
    run "$work/persistent" --updater-answer yes
    expect_status 0
    if grep -qF "转移资源结束 " "$trace"; then fail "the second run copied the package's assets again"; fi
    stop_update_server
    requests=$(sed -n 's/^request \([^ ]*\).*/\1/p' "$work/update-server.log" | sort -u | tr '\n' ' ')
    [ "$requests" = "/RemoteVersion.xml " ] || fail "the second run asked for: $requests"
    ;;
fault)
    # The remote version file fails at the server: the failure box is printed and ends the run with exit 2.
    stop_update_server
    rm -rf "$work/update-set"
    start_update_server "$client" "$work" --fault /RemoteVersion.xml:status:500 || exit 1
    run "$work/persistent" --updater-answer yes
    expect_status 2
    expect_line "update prompt: "
    expect_line "mark UpdateFail 第1次 错误码:-3"
    stop_update_server
    grep -q '^request /RemoteVersion.xml -> 500 ' "$work/update-server.log" || fail "the server did not answer 500"
    ;;
pipe)
    run "$work/persistent" --updater-answer yes
    expect_status 0
    if grep -q $'\r' "$trace"; then fail "a pipe got a rewritten line"; fi
    steps=$(sed -n 's/.*\] update \(.*\) [0-9][0-9.]*%.*/\1/p' "$trace" | sort -u | wc -l)
    [ "$steps" -ge 3 ] || fail "progress lines for $steps steps, expected one at least for each of three"
    lines=$(grep -c '\] update ' "$trace" || true)
    [ "$lines" -le 60 ] || fail "$lines progress lines: more than one per step, per 10 points and the end"
    never_falls "$trace"
    no_device_identifier "$trace"
    ;;
pty)
    command -v script >/dev/null || fail "no script(1) to give the run a pseudo-terminal"
    status=0
    script -qefc "'$client' --until title --fast --persistent '$work/persistent' --package '$package' --updater-answer yes" \
        "$work/typescript" >"$trace" 2>&1 </dev/null || status=$?
    expect_status 0
    grep -q $'\r\\[f[0-9]* t[0-9.]*\\] update ' "$trace" || fail "no progress line rewritten with \\r"
    grep -q $'\\] update [^\r]*\x1b\\[K\r\\?$' "$trace" || fail "no progress line ended with a newline"
    never_falls "$trace"
    no_device_identifier "$trace"
    ;;
prompts)
    # answer | reachability | exit | a line the trace must hold
    cases=(
        '|lan|2|update prompt: '
        'yes|none|2|update prompt: '
        'no|lan|3|update size question'
        'yes|carrier|0|update mobile-data question'
    )
    for entry in "${cases[@]}"; do
        IFS='|' read -r answer reach code line <<<"$entry"
        args=(--reachability "$reach")
        [ -n "$answer" ] && args+=(--updater-answer "$answer")
        run "$work/persistent-$answer-$reach" --log-level log "${args[@]}"
        [ "$status" -eq "$code" ] || fail "answer '$answer' on $reach: exit $status, expected $code"
        expect_line "$line"
        if [ "$code" -eq 2 ]; then
            grep -qF "cardclient: stopped at an update prompt the run does not answer: " "$trace" ||
                fail "answer '$answer' on $reach: no exit line naming the prompt"
        fi
    done
    ;;
*)
    echo "unknown case $case_name" >&2
    exit 2
    ;;
esac
