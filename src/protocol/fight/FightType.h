#pragma once

#include <cstdint>
#include <string>

// The kind of a battle, carried as an int by the fight, match and replay messages.
enum class FightType : std::int32_t {
    None = 0,
    PveCampaign = 1,
    PveStarSea = 2,
    PvpTreasury = 3,
    PvpWeeklyMatch = 4,
    PvpPointsMatch = 5,
    PvpFunMatch = 6,
    PvpMeteorBout = 7,
    PvpChallenge = 8,
    PvpGuild = 9,
};

// The member name of a fight type value for log lines ("PvpTreasury"); a value without a member gives its
// decimal text.
std::string FightTypeName(std::int32_t value);
inline std::string FightTypeName(FightType value) { return FightTypeName(static_cast<std::int32_t>(value)); }
