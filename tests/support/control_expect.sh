#!/usr/bin/env bash
# An unmet expectation ends a control script's run: cardserver-local with the lobby script, a script that
# waits for the lobby, expects what is there (a form, the player's gold) and then a form that is not open.
# Exits 0 only when the client exits 3 with a last line naming the failed expectation and its line, and
# the commands after it did not run.
#
#     control_expect.sh CARDSERVER CARDCLIENT LOBBY_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

cat >"$work/expect.ctl" <<'SCRIPT'
wait milestone lobby 120
wait form UIGameMain
expect form UIGameMain
expect player currencies.gold 1000
expect form UIShopForm
screen
SCRIPT
start_local_server "$1" "$3" "$work" || exit 1
start_update_server "$2" "$work" || exit 1
status=0
"$2" --control "$work/expect.ctl" --fast --server "127.0.0.1:$port" --package "$package" --updater-answer yes \
    --persistent "$work/persistent" >"$work/trace.txt" 2>&1 || status=$?
[ "$status" -eq 3 ] || { tail -n 20 "$work/trace.txt" >&2; echo "cardclient exited with $status, not 3" >&2; exit 1; }
tail -n 1 "$work/trace.txt" | grep -qF "expectation failed at line 5: form UIShopForm: open forms: " || {
    tail -n 3 "$work/trace.txt" >&2
    echo "the last line does not name the failed expectation" >&2
    exit 1
}
[ "$(grep -c '^{"ok":true' "$work/trace.txt")" -eq 4 ] || { echo "expected 4 answers before the failure" >&2; exit 1; }
if grep -q '"command":"screen"' "$work/trace.txt"; then
    echo "the script went on after the failed expectation" >&2
    exit 1
fi
