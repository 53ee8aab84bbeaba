#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResEnterPvpMessage;
class ResZhousaiRewardMessage;
class ResZhousaiWinTimesMessage;

// The weekly match system (WeekPVPSystem).
class WeekMatchHook {
public:
    virtual ~WeekMatchHook() = default;
    virtual void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage> message) = 0;
    virtual void onResZhousaiWinTimesHandler(std::shared_ptr<const ResZhousaiWinTimesMessage> message) = 0;
    virtual void onResZhousaiRewardHandler(std::shared_ptr<const ResZhousaiRewardMessage> message) = 0;
};
