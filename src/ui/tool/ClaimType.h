#pragma once

#include <cstdint>

// The kinds of claimable reward of the task and event screens; a RewardType names the same reward in the
// reward records (UITool::GetRewardType maps one to the other).
enum class ClaimType : std::int32_t {
    None = 0,
    Card = 1,
    Shards = 2,
    GiftPack = 3,
    Stamina = 4,
    Gold = 5,
    Diamonds = 6,
    Dust = 7,
    UnlockCampaign = 8,
    Liveness = 9,
};
