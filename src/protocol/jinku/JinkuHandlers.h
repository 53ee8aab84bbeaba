#pragma once

#include "net/hooks/TreasuryHook.h"
#include "protocol/jinku/JinkuMessages.h"
#include "protocol/records/HandlerSupport.h"

// The handlers of the treasury match's responses: each passes its message to one operation of the treasury
// system (TreasuryHook), which applies the results and guards the server's lists.

FORWARD_HANDLER(ResJinkuWinTimesHandler, ResJinkuWinTimesMessage, TreasuryHook, onResJinkuWinTimesHandler);
FORWARD_HANDLER(ResJinkuRewardHandler, ResJinkuRewardMessage, TreasuryHook, onResJinkuRewardHandler);
FORWARD_HANDLER(ResJinkuCompleteVictoryRewardHandler, ResJinkuCompleteVictoryRewardMessage, TreasuryHook,
                onResJinkuCompleteVictoryRewardHandler);
FORWARD_HANDLER(ResJinkuTurnTimesResultHandler, ResJinkuTurnTimesResultMessage, TreasuryHook,
                onResJinkuTurnTimesResultHandler);
FORWARD_HANDLER(ResJinkuGetGoldResultHandler, ResJinkuGetGoldResultMessage, TreasuryHook,
                onResJinkuGetGoldResultHandler);
