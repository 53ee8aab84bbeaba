#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResSigninInfoMessage;
class ResSigninRewardMessage;

// The sign-in system (SignSystem).
class SignHook {
public:
    virtual ~SignHook() = default;
    virtual void GetSignInfo(std::shared_ptr<const ResSigninInfoMessage> message) = 0;
    virtual void ResSignReward(std::shared_ptr<const ResSigninRewardMessage> message) = 0;
};
