#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/CardUsePlan.h"
#include "battle/RandomFactory.h"

class BattleState;
class playBattleData;

// One seeded legal pick for a player's deploy phase, shared by the test harness's chooser and the
// executable's headless player so both play alike from one seed: maybe one burn (one chance in three, a
// random hand card), then affordable hand cards by ascending GUID picked at random until none fits,
// units on free normal cells of the player's own half, spells on any cell. Draws only from `random`.
struct LegalChoice {
    std::vector<CardUsePlan> Uses;
    std::optional<std::int32_t> BurnedGuid;
};

LegalChoice ChooseLegalUses(const BattleState& state, const playBattleData& player, std::int32_t playerIndex,
                            RandomFactory& random);
