#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/LogicSystem.h"
#include "protocol/records/RewardRecords.h"
#include "protocol/sumactive/SumActiveMessages.h"

// The cumulative-recharge activity: the server's record, the claimed reward indices and the card of the
// last claim. Main thread only; the hub does not tick it.
class BlessSystem : public LogicSystem {
public:
    std::shared_ptr<SumRechargeInfo> SumInfo;
    std::vector<std::int32_t> RewardIDs;
    std::int32_t cardId = 0;

    void Initialization() override { Clear(); }
    void UnInitialization() override { Clear(); }

    // Keeps the record, lists its claimed indices in received order and sorts its claimed rows by index
    // (stable, each row with its own cards).
    void OnSetSumRechargeInfo(std::shared_ptr<SumRechargeInfo> info);
    void OnSetReward(const std::shared_ptr<const ResSumActiveRewardMessage>& info);

    // The claim popup's close action: hides the lobby's bless button once every row is claimed.
    void OnRewardClosed();

private:
    void Clear();
};
