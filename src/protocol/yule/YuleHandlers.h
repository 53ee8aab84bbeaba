#pragma once

#include "net/hooks/PvpHook.h"
#include "protocol/records/HandlerSupport.h"
#include "protocol/yule/YuleMessages.h"

// The handlers of the fun match's responses: the PvP system (PvpHook) owns the fun match.

// Stores the win count as the player's fun-match wins, then broadcasts UIPVPYuLeRefresh and
// UIPVPRefresh. `rewardTimes` is not read.
RESPONSE_HANDLER(ResYuleWinTimesHandler, ResYuleWinTimesMessage);

// Passes the battle's result to the PvP system's fun-match reward step.
FORWARD_HANDLER(ResYuleRewardHandler, ResYuleRewardMessage, PvpHook, onResYuleRewardHandler);

// Passes the new level to the PvP system's level reward step.
FORWARD_HANDLER(ResYuleLevelRewardHandler, ResYuleLevelRewardMessage, PvpHook, onResYuleLevelRewardHandler);
