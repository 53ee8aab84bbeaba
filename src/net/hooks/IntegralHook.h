#pragma once

#include <memory>
#include <vector>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class CardPointRewardInfo;
class ResCardPointRewardMessage;

// The card-point system (IntegralSystem).
class IntegralHook {
public:
    virtual ~IntegralHook() = default;
    virtual void SetIntegralRewards(std::vector<std::shared_ptr<CardPointRewardInfo>> rewards) = 0;
    virtual void ResIntegralRewards(std::shared_ptr<ResCardPointRewardMessage> message) = 0;
};
