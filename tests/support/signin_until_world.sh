#!/usr/bin/env bash
# The sign-in end to end: cardserver-local with the login script on a free loopback port, then the client
# headless up to the world state. Exits 0 only when the client reached it, and neither the trace nor the
# persistent folder holds the sign-in token or the device id.
#
#     signin_until_world.sh CARDSERVER CARDCLIENT LOGIN_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --until world
expect_trace "milestone: state World, scene GameMain loaded" "the world state"
no_signin_secrets
