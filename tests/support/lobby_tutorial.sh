#!/usr/bin/env bash
# A fresh player's lobby (no tutorial progress in the sign-in's answers) creates the guide form once the
# lobby scene has loaded. The run goes on past the lobby milestone, where the form is made; the bound leaves
# room for a loaded machine, on which the sign-in and the update take more frames (about 230 on a quiet one).
#
#     lobby_tutorial.sh CARDSERVER CARDCLIENT LOBBY_SCRIPT
set -euo pipefail
source "$(dirname "$0")/client_run.sh"

client_run "$1" "$2" "$3" --frames 600
expect_trace "PackageNumber 2 GuideId 0" "the tutorial progress handed to the lobby"
expect_trace "UIGuideManagerForm created, saved step 0" "the guide form's creation"
no_unknown_messages
