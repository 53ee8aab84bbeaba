#pragma once

#include <cstdint>

// Enumerations of the game data records that belong to no battle rule. The data files store them as plain
// numbers, so a value may name no member; its reader decides what that means.

// The kinds of reward, shared with the main link's records and the table cells (24 and 25 are not used).
enum class RewardType : std::int32_t {
    Gold = 0,
    Dust = 1,
    Card = 2,
    RandomAnyCard = 3,
    RandomCommonCard = 4,
    RandomRareCard = 5,
    RandomEpicCard = 6,
    RandomLegendaryCard = 7,
    Stamina = 8,
    None = 9,
    UnlockGoods = 10,
    UnlockCampaign = 11,
    Liveness = 12,
    Diamond = 13,
    FixedWildEpicShards = 14,
    FixedWildLegendaryShards = 15,
    FixedCardShards = 16,
    RandomShards = 17,
    RandomEpicShards = 18,
    RandomLegendaryShards = 19,
    GiftPack = 20,
    RandomSameEpicShards = 21,
    RandomSameLegendaryShards = 22,
    RandomCardInRange = 23,
    FIX_CHOOSE_CARD = 26,
    RandomAnyTwinkleCard = 27,
    RandomCommonTwinkleCard = 28,
    RandomRareTwinkleCard = 29,
    RandomEpicTwinkleCard = 30,
    RandomLegendaryTwinkleCard = 31,
};

enum class ServerRegion : std::int32_t {
    China = 0,
    US = 1,
};

// Declared here for the records; the owning systems (tasks, shop, screens) add the members.
enum class TaskKind : std::int32_t {};
enum class TaskCategory : std::int32_t {};
enum class ScreenId : std::int32_t {};
enum class CardPackType : std::int32_t { NewbiePack = 0, JourneyPack = 1, ExpertPack = 2 };
