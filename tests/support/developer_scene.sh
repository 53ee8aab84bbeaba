#!/usr/bin/env bash
# The battle effects test scene through the client, on a fresh persistent folder:
#   off: without the preference developer.scenes, `--scene BattleTest` exits non-zero with its message and
#        starts nothing of the scene;
#   on:  with developer.scenes set to 1, `--scene BattleTest --frames 60` exits 0 and prints the scene's
#        boot lines in order, and its quit lines.
#
#     developer_scene.sh off|on CARDCLIENT CARDPREFS_SET
set -euo pipefail
case_name=$1
client=$2
prefs_set=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
persistent="$work/persistent"
trace="$work/trace.txt"

fail() {
    tail -n 40 "$trace" >&2
    echo "$case_name: $1" >&2
    exit 1
}

# Each line, in this order, somewhere in the trace.
expect_in_order() {
    local from=0 line at
    for line in "$@"; do
        at=$(tail -n +"$((from + 1))" "$trace" | grep -nF -- "$line" | head -n 1 | cut -d: -f1 || true)
        [ -n "$at" ] || fail "the trace does not show \"$line\" after line $from"
        from=$((from + at))
    done
}

boot_lines=("TimerManager.Initialize() ok!" "EffectManager.Create() ok!" "SkeletonUnitManager.Initialize() ok!"
            "UnitCacheRoot.Initialize() ok!")

status=0
case "$case_name" in
    off)
        "$client" --scene BattleTest --frames 60 --persistent "$persistent" >"$trace" 2>&1 || status=$?
        [ "$status" -ne 0 ] || fail "exit 0 with the developer scenes off"
        grep -qF "cardclient: the scene BattleTest is disabled" "$trace" || fail "no message that the scene is disabled"
        grep -qF "developer.scenes" "$trace" || fail "the message does not name the setting"
        if grep -qF "TimerManager.Initialize() ok!" "$trace"; then fail "the scene started although it is disabled"; fi
        ;;
    on)
        "$prefs_set" "$persistent" developer.scenes 1
        "$client" --scene BattleTest --frames 60 --persistent "$persistent" >"$trace" 2>&1 || status=$?
        [ "$status" -eq 0 ] || fail "exit $status with the developer scenes on"
        expect_in_order "developer scene BattleTest opens" "${boot_lines[@]}" \
            "TimerManager.Uninitialize() ok!" "EffectManager.Uninitialize() ok!" \
            "SkeletonUnitManager.Uninitialize() ok!" "cardclient: stopped cleanly after 60 frames"
        if grep -qF "cardclient: the scene BattleTest is disabled" "$trace"; then fail "the scene was refused"; fi
        ;;
    *)
        echo "unknown case $case_name" >&2
        exit 2
        ;;
esac
