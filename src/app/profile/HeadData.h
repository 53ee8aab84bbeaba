#pragma once

#include <cstdint>
#include <memory>

#include "config/BattleDataEnums.h"
#include "config/tables/PlayerTables.h"

// One avatar of the avatar table with the signed-in player's ownership of it.
class HeadData {
public:
    HeadData(RaceEnum race, CardRarity rarity, std::int32_t cost, std::shared_ptr<T_headResolve> headCfg,
             std::int32_t dateTime, bool isHave, bool isPermanent)
        : isHave(isHave),
          isPermanent(isPermanent),
          race(race),
          rarity(rarity),
          cost(cost),
          headCfg(std::move(headCfg)),
          dateTime(dateTime) {}

    bool isHave = false;
    bool isPermanent = false;
    RaceEnum race{};
    CardRarity rarity{};
    std::int32_t cost = 0;
    // The table row, shared with the table.
    std::shared_ptr<T_headResolve> headCfg;
    // The expiry of a timed avatar in Unix seconds, as the server sent it; 0 when not owned or permanent.
    std::int32_t dateTime = 0;

    std::int32_t Id() const { return headCfg ? headCfg->Id() : 0; }
};

// The avatar list's order: race ascending, rarity descending, cost ascending, row id descending.
class HeadSortFunc {
public:
    // Negative when x goes first, positive when y does, 0 when every key is equal.
    static std::int32_t Compare(const HeadData& x, const HeadData& y);
    // Strict weak order for the standard sorts.
    bool operator()(const HeadData& x, const HeadData& y) const { return Compare(x, y) < 0; }
};
