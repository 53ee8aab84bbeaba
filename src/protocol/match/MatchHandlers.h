#pragma once

#include "net/hooks/BattleHook.h"
#include "net/hooks/PvpHook.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the match answers: the PvP system (PvpHook) owns the search dialogs, the battle system
// (BattleHook) leaves a battle whose join failed.

// Passes the search state on for the treasury, weekly, points, fun and meteor-bout matches (fight types
// 3 to 7); any other fight type is ignored.
RESPONSE_HANDLER(ResMatchPvpHandler, ResMatchPvpMessage);

FORWARD_HANDLER(ResMatchFailedHandler, ResMatchFailedMessage, PvpHook, onResMatchFailedHandler);

// Writes the error-log line "返回匹配结果 == ", the fight type's name, "  ==  == ", the opponent's name,
// then passes the match on.
RESPONSE_HANDLER(ResMatchHandler, ResMatchMessage);

FORWARD_HANDLER(ResJoinFailedHandler, ResJoinFailedMessage, BattleHook, OnJoinFailed);

// The modes' open state, passed on by fight type: 3 to the treasury system, 4 to the weekly system, 5 and
// 6 to the PvP system, 7 to the magic-box system; any other fight type is ignored.
RESPONSE_HANDLER(ResEnterPvpHandler, ResEnterPvpMessage);

// Accepted and ignored.
IGNORED_HANDLER(ResEnterPvpTimeHandler, ResEnterPvpTimeMessage);

// Accepted and ignored.
IGNORED_HANDLER(ResCancelMatchPvpHandler, ResCancelMatchPvpMessage);
