#pragma once

#include "protocol/match/MatchMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the match answers: the PvP system (PvpHook) owns the search dialogs, the battle system
// (BattleHook) leaves a battle whose join failed.

// Passes the search state on for the treasury, weekly, points, fun and meteor-bout matches (fight types
// 3 to 7); any other fight type is ignored.
class ResMatchPvpHandler : public SharedHandlerOf<ResMatchPvpMessage> {
public:
    void Action() override;
};

class ResMatchFailedHandler : public SharedHandlerOf<ResMatchFailedMessage> {
public:
    void Action() override;
};

// Writes the error-log line "返回匹配结果 == ", the fight type's name, "  ==  == ", the opponent's name,
// then passes the match on.
class ResMatchHandler : public SharedHandlerOf<ResMatchMessage> {
public:
    void Action() override;
};

class ResJoinFailedHandler : public SharedHandlerOf<ResJoinFailedMessage> {
public:
    void Action() override;
};

// The modes' open state, passed on by fight type: 3 to the treasury system, 4 to the weekly system, 5 and
// 6 to the PvP system, 7 to the magic-box system; any other fight type is ignored.
class ResEnterPvpHandler : public SharedHandlerOf<ResEnterPvpMessage> {
public:
    void Action() override;
};

// Accepted and ignored.
class ResEnterPvpTimeHandler : public SharedHandlerOf<ResEnterPvpTimeMessage> {
public:
    void Action() override {}
};

// Accepted and ignored.
class ResCancelMatchPvpHandler : public SharedHandlerOf<ResCancelMatchPvpMessage> {
public:
    void Action() override {}
};
