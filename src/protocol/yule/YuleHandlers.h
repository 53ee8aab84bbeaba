#pragma once

#include "protocol/records/HandlerSupport.h"
#include "protocol/yule/YuleMessages.h"

// The handlers of the fun match's responses: the PvP system (PvpHook) owns the fun match.

// Stores the win count as the player's fun-match wins, then broadcasts UIPVPYuLeRefresh and
// UIPVPRefresh. `rewardTimes` is not read.
class ResYuleWinTimesHandler : public SharedHandlerOf<ResYuleWinTimesMessage> {
public:
    void Action() override;
};

// Passes the battle's result to the PvP system's fun-match reward step.
class ResYuleRewardHandler : public SharedHandlerOf<ResYuleRewardMessage> {
public:
    void Action() override;
};

// Passes the new level to the PvP system's level reward step.
class ResYuleLevelRewardHandler : public SharedHandlerOf<ResYuleLevelRewardMessage> {
public:
    void Action() override;
};
