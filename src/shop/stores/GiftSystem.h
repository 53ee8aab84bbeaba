#pragma once

#include <cstdint>
#include <memory>

#include "app/core/LogicSystem.h"
#include "hashmap/Map.h"
#include "protocol/gift/GiftMessages.h"
#include "protocol/records/GiftRecords.h"

// The server's per-gift claim counters by gift id, and the reward popup of a gift claim. Main thread only;
// the hub does not tick it.
class GiftSystem : public LogicSystem {
public:
    Map<std::int32_t, std::shared_ptr<GiftInfo>> MapGifts;

    void UnInitialization() override { MapGifts.Clear(); }

    // Stores the record under its id, replacing an earlier one; tells the gift screens and the lobby.
    void GetGiftMap(std::shared_ptr<GiftInfo> info);
    void ShowGiftReward(const std::shared_ptr<const ResGiftRewardMessage>& msg);
};
