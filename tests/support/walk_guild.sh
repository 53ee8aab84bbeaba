#!/usr/bin/env bash
# The guild walk end to end: cardserver-local with the guild script, the client headless into the lobby as
# a guild member, then the walk's script (data/walks/guild.walk) through the guild home screen. Exits 0
# only when the walk ended with every command answered ok, the chat list gained the echoed line, the member
# list showed its members, the challenge's notice came and went, the server received
# the guild chat line (type 4), the member request, the guild challenge (type 3) and its withdrawal, and the
# client handled the echo, the members, the challenge and the withdrawal.
#
#     walk_guild.sh CARDSERVER CARDCLIENT GUILD_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until lobby --walk guild
walk_all_ok guild
walk_met guild "press Btn11_Guild" "the guild button"
walk_met guild "wait form UILabourUnionForm" "the guild home screen"
# The echo is one more chat line with the sent text.
before=$(walk_answer guild "find name m_chatText" | jq '[.objects[] | select(.text == "hello guild")] | length')
after=$(walk_answer guild 'find text "hello guild"' | jq '.objects | length')
[ -n "$before" ] && [ "$after" = $((before + 1)) ] || {
    echo "the chat list shows the line ${after:-no} times after the echo, ${before:-no} times before" >&2
    exit 1
}
members=$(walk_answer guild "find name MemberName" | jq -r '[.objects[].text] | join(", ")')
[ -n "$members" ] || { echo "the trace does not show the member list" >&2; exit 1; }
walk_met guild "text MaskObj/mDownTime" "the posted challenge's notice"
walk_met guild "wait-gone object MaskObj/Cancle" "the withdrawn challenge's notice gone"
server_received 131201 "request 131201 (the guild chat line)"
server_received 136210 "request 136210 (the member list)"
server_received 132201 "request 132201 (the guild challenge)"
server_received 132204 "request 132204 (the withdrawal)"
grep -E "^request 131201 .*hatType:4" "$work/server.log" >/dev/null || {
    echo "the chat line was not sent to the guild channel" >&2
    exit 1
}
grep -E "^request 132201 .*hallengeType:3" "$work/server.log" >/dev/null || {
    echo "the challenge was not a guild challenge" >&2
    exit 1
}
handled 131102 136109 132101 132106
no_unknown_messages
