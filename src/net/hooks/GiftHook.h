#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class GiftInfo;
class ResGiftRewardMessage;

// The gift system (GiftSystem): month card, week card and the other claimable gifts.
class GiftHook {
public:
    virtual ~GiftHook() = default;
    // Stores the gift under its id (adding or replacing).
    virtual void GetGiftMap(std::shared_ptr<GiftInfo> info) = 0;
    virtual void ShowGiftReward(std::shared_ptr<const ResGiftRewardMessage> message) = 0;
};
