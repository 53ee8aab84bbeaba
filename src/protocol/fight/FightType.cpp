/*
 * Turns a fight type value into its log name by using it as an index into a table ordered like the
 * enum.
 */
#include "protocol/fight/FightType.h"

#include <array>

std::string FightTypeName(std::int32_t value) {
    static constexpr std::array<const char*, 10> kNames = {
        "None",           "PveCampaign", "PveStarSea",    "PvpTreasury",  "PvpWeeklyMatch",
        "PvpPointsMatch", "PvpFunMatch", "PvpMeteorBout", "PvpChallenge", "PvpGuild",
    };
    // Must precede the cast, which would turn -1 into a huge index.
    if (value < 0 || value >= static_cast<std::int32_t>(kNames.size())) return std::to_string(value);
    return kNames[static_cast<std::size_t>(value)];
}
