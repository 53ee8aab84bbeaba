#pragma once

#include "protocol/records/HandlerSupport.h"
#include "protocol/sumactive/SumActiveMessages.h"

// The handlers of the cumulative-recharge answers: the cumulative-recharge system (BlessHook) owns the
// state and the claims.

class ResSumActiveHandler : public SharedHandlerOf<ResSumActiveMessage> {
public:
    void Action() override;
};

class ResSumActiveRewardHandler : public SharedHandlerOf<ResSumActiveRewardMessage> {
public:
    void Action() override;
};
