#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResSumActiveRewardMessage;
class SumRechargeInfo;

// The cumulative-recharge system (BlessSystem).
class BlessHook {
public:
    virtual ~BlessHook() = default;
    // Keeps the state; the owner sorts its claimed rows in place.
    virtual void OnSetSumRechargeInfo(std::shared_ptr<SumRechargeInfo> info) = 0;
    virtual void OnSetReward(std::shared_ptr<const ResSumActiveRewardMessage> message) = 0;
};
