#pragma once

#include "net/hooks/BlessHook.h"
#include "protocol/records/HandlerSupport.h"
#include "protocol/sumactive/SumActiveMessages.h"

// The handlers of the cumulative-recharge answers: the cumulative-recharge system (BlessHook) owns the
// state and the claims.

RESPONSE_HANDLER(ResSumActiveHandler, ResSumActiveMessage);
FORWARD_HANDLER(ResSumActiveRewardHandler, ResSumActiveRewardMessage, BlessHook, OnSetReward);
