#!/usr/bin/env bash
# Bad input on the control channel: cardserver-local with the lobby script, the client steered over
# --control stdin into the lobby, then an unknown command, a name no object has, taps and a drag at points
# off the screen, a tap on a button that something covers, a line of over 1 MB and a line of binary bytes.
# Exits 0 only when each is answered with one JSON line {"ok":false,"error":...} saying what was wrong (the
# cover named), and the run goes on: `player` and `screen` are answered after them and the client ends
# cleanly when its input ends.
#
#     control_bad_input.sh CARDSERVER CARDCLIENT LOBBY_SCRIPT
set -euo pipefail
source "$(dirname "$0")/control_driver.sh"

# refused WHAT PART: the last answer is a JSON error whose text holds PART.
refused() {
    if ! jq -e --arg part "$2" '.ok == false and (.error | type == "string") and (.error | contains($part))' <<<"$answer" >/dev/null; then
        echo "$1 was not refused with an error naming \"$2\": $answer" >&2
        control_tail
        exit 1
    fi
}

control_start "$1" "$2" "$3"
control_ok "wait milestone lobby 120"

control "fly to the moon" || { echo "no answer to an unknown command" >&2; exit 1; }
refused "an unknown command" "unknown command fly"
control "tap NoSuchButton" || exit 1
refused "a tap on a name no object has" "no shown object is named NoSuchButton"

# Points off the screen: a tap or a drag there is refused, not pressed where no player can press.
control "tap -5,100" || exit 1
refused "a tap left of the screen" "the point -5,100 is outside the screen"
control "tap 100,100000" || exit 1
refused "a tap below the screen" "the point 100,100000 is outside the screen"
control "drag 10,10 100000,10" || exit 1
refused "a drag that ends off the screen" "the point 100000,10 is outside the screen"

# A button a player sees but cannot press: something is in front of it.
control_ok "screen"
covered=$(jq -r '[.objects[] | select(.kind == "button" and .covered and (.why | test("in front")))] | .[0].path // empty' <<<"$answer")
if [ -z "$covered" ]; then
    echo "the lobby shows no covered button: $answer" >&2
    exit 1
fi
cover=$(jq -r --arg p "$covered" '.objects[] | select(.path == $p) | .why' <<<"$answer" | head -n 1)
control "tap \"$covered\"" || exit 1
refused "a tap on the covered button $covered" "${cover}"

# Over 1 MB on one line, then bytes that are no text: each gets its answer.
head -c 1100000 /dev/zero | tr '\0' 'x' >"$work/long.txt"
echo >>"$work/long.txt"
control "$(cat "$work/long.txt")" || exit 1
refused "a line over 1 MB" "longer than 1048576 bytes"
control "$(printf 'tap \001\002\003\177')" || exit 1
refused "a line of binary bytes" "binary bytes"
control "$(printf 'tap \xff\xfe\xfd')" || exit 1
refused "a line that is not UTF-8" "binary bytes"

# The run goes on.
control_ok "player"
jq -e '.name == "Player1" or (.id | type == "number")' <<<"$answer" >/dev/null || { echo "player: $answer" >&2; exit 1; }
control_ok "screen"
control_end
if [ "$client_status" -ne 0 ]; then
    control_tail
    echo "cardclient exited with $client_status after the bad input" >&2
    exit 1
fi
errors=$(grep -c '^{"ok":false' "$work/trace.txt" || true)
[ "$errors" -eq 9 ] || { echo "expected 9 refusals, the trace has $errors" >&2; exit 1; }
grep -q "stopped cleanly" "$work/trace.txt" || { echo "the run did not end cleanly" >&2; control_tail; exit 1; }
