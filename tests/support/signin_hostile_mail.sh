#!/usr/bin/env bash
# The sign-in into the lobby with the mail list a hostile server could send: the lobby script with its first
# mail's attachments nested 100,000 deep and its second's 20,000 entries, none usable, in one compressed
# reply. Exits 0 only when the client handled the list, logged exactly one line for each of the two mails,
# and went on to the started lobby as the plain lobby run does.
#
#     signin_hostile_mail.sh CARDSERVER CARDCLIENT LOBBY_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"
server=$1
client=$2
lobby=$3

deep="$(printf '%*s' 100000 '' | tr ' ' '[')$(printf '%*s' 100000 '' | tr ' ' ']')"
# The second mail's items, as the JSON text of a string: 20,000 entries ["x"].
bad="[$(printf '[\\"x\\"],%.0s' $(seq 19999))[\\\"x\\\"]]"
script=$work/hostile-mail.json
mails=0
while IFS= read -r line; do
    case $line in
        *'"send": "ResMailsMessage",'*)
            line="${line}"' "compressed": true,' ;;
        *'"items": "[[0,100]]",'*)
            mails=$((mails + 1))
            if [ "$mails" -eq 1 ]; then
                line="${line/\[\[0,100\]\]/"$deep"}"
            elif [ "$mails" -eq 2 ]; then
                line="${line/\[\[0,100\]\]/"$bad"}"
            fi ;;
    esac
    printf '%s\n' "$line"
done <"$lobby" >"$script"
if [ "$mails" -lt 2 ]; then
    echo "the lobby script has fewer than two mails to rewrite" >&2
    exit 1
fi

client_run "$server" "$client" "$script" --until lobby
handled 116101
expect_trace "milestone: lobby started, ReqLoadMainFinishMessage sent" "the started lobby"
server_received 102203 ReqLoadMainFinishMessage
# once_in_trace TEXT WHAT: exactly one line of the trace holds TEXT.
once_in_trace() {
    local count
    count=$(grep -cF -- "$1" "$work/trace.txt" || true)
    if [ "$count" -ne 1 ]; then
        echo "the trace shows $2 $count times, not once" >&2
        grep -F -- "$1" "$work/trace.txt" | cut -c1-200 >&2 || true
        exit 1
    fi
}
once_in_trace "mail 5 attachments: JSON nested deeper than 64 levels refused" "the deep attachments refused"
once_in_trace "mail 6 has 64 bad attachments" "the bad attachments skipped"
once_in_trace "mail 6 lists 20000 attachments; only the first 64 are read" "the long attachment list cut"
if grep -E "mail (5|6) " "$work/trace.txt" | grep -vqE "nested deeper|bad attachments"; then
    echo "the trace says more about the hostile mails than their one line each" >&2
    exit 1
fi
no_unknown_messages
