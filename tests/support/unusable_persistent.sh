#!/usr/bin/env bash
# A persistent folder the client cannot use: the run stops once, before the title, exits 1 with one line
# naming the folder and the reason, and leaves what was there as it was.
#
#     unusable_persistent.sh CARDCLIENT
set -euo pipefail
client=$1

work=$(mktemp -d)
trap 'chmod -R u+w "$work" 2>/dev/null || true; rm -rf "$work"' EXIT

# name | the reason the line must give
cases=(
    'file-in-place|a file is in its place'
    'store-is-a-folder|is a folder'
)
# A read-only folder only refuses a user without the right to override it.
if [ "$(id -u)" -ne 0 ]; then cases+=('read-only|not writable'); fi

failed=0
for entry in "${cases[@]}"; do
    name=${entry%%|*}
    reason=${entry#*|}
    folder="$work/$name"
    case "$name" in
        file-in-place) printf 'keep me' >"$folder" ;;
        store-is-a-folder) mkdir -p "$folder/prefs.sqlite" && printf 'keep me' >"$folder/prefs.sqlite/inside" ;;
        read-only) mkdir -p "$folder" && printf 'keep me' >"$folder/earlier" && chmod a-w "$folder" ;;
    esac
    status=0
    "$client" --until title --fast --persistent "$folder" >"$work/trace-$name.txt" 2>&1 || status=$?
    expected="cardclient: start-up failed: the persistent folder $folder cannot be used: "
    lines=$(grep -cF "$expected" "$work/trace-$name.txt" || true)
    if [ "$status" -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -F "$expected" "$work/trace-$name.txt" | grep -qF "$reason"; then
        tail -n 20 "$work/trace-$name.txt" >&2
        echo "$name: exit $status and $lines lines; expected 1 and one line naming the folder and \"$reason\"" >&2
        failed=1
    fi
    # Nothing that was there is lost.
    case "$name" in
        file-in-place) kept="$folder" ;;
        store-is-a-folder) kept="$folder/prefs.sqlite/inside" ;;
        read-only) kept="$folder/earlier" ;;
    esac
    if [ "$(cat "$kept")" != "keep me" ]; then
        echo "$name: $kept was changed or lost" >&2
        failed=1
    fi
done
exit "$failed"
