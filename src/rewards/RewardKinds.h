/*
 * Gives reward kinds as plain 32-bit integers, so that a number read from a table can be compared
 * without a cast at each use. Of converts an enumerator at compile time, and the constants are
 * built from it, so they follow RewardType if its values change.
 */
#pragma once

#include <cstdint>

#include "config/GameDataEnums.h"

// The reward kinds the reward screens tell apart, as the tables' reward-type columns hold them.
namespace rewardkinds {

constexpr std::int32_t Of(RewardType kind) { return static_cast<std::int32_t>(kind); }

// Being constexpr, these can also serve as case labels in a switch.
inline constexpr std::int32_t kGold = Of(RewardType::Gold);
inline constexpr std::int32_t kDust = Of(RewardType::Dust);
inline constexpr std::int32_t kCard = Of(RewardType::Card);
inline constexpr std::int32_t kRandomEpicCard = Of(RewardType::RandomEpicCard);
inline constexpr std::int32_t kRandomLegendaryCard = Of(RewardType::RandomLegendaryCard);
inline constexpr std::int32_t kStamina = Of(RewardType::Stamina);
inline constexpr std::int32_t kDiamond = Of(RewardType::Diamond);
inline constexpr std::int32_t kFixedCardShards = Of(RewardType::FixedCardShards);
inline constexpr std::int32_t kRandomCardInRange = Of(RewardType::RandomCardInRange);
inline constexpr std::int32_t kFixChooseCard = Of(RewardType::FIX_CHOOSE_CARD);

}  // namespace rewardkinds
