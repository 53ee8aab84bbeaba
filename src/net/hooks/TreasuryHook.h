#pragma once

#include <memory>

#include "net/hooks/Hook.h"

// Defined by the protocol library, which net does not link.
class ResEnterPvpMessage;
class ResJinkuCompleteVictoryRewardMessage;
class ResJinkuGetGoldResultMessage;
class ResJinkuRewardMessage;
class ResJinkuTurnTimesResultMessage;
class ResJinkuWinTimesMessage;

// The treasury match system (TreasuryPVPSystem).
class TreasuryHook {
public:
    virtual ~TreasuryHook() = default;
    virtual void onResEnterPvpHandler(std::shared_ptr<const ResEnterPvpMessage> message) = 0;
    // The run state, a battle's result, a perfect run, the diamond offer's answer and the coin box's
    // collection. `luckyRaces`, `historyReward` and `rewards` are the server's lists: the owner guards
    // short lists and counts before indexing them.
    virtual void onResJinkuWinTimesHandler(std::shared_ptr<const ResJinkuWinTimesMessage>) = 0;
    virtual void onResJinkuRewardHandler(std::shared_ptr<const ResJinkuRewardMessage>) = 0;
    virtual void onResJinkuCompleteVictoryRewardHandler(std::shared_ptr<const ResJinkuCompleteVictoryRewardMessage>) = 0;
    virtual void onResJinkuTurnTimesResultHandler(std::shared_ptr<const ResJinkuTurnTimesResultMessage>) = 0;
    virtual void onResJinkuGetGoldResultHandler(std::shared_ptr<const ResJinkuGetGoldResultMessage>) = 0;
};
