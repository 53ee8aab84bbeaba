#pragma once

#include <cstdint>
#include <vector>

#include "battle/CardUsePlan.h"
#include "battle/Vect.h"

// One round of the lockstep as the server sent it: the round's seed and both players' card uses and
// burned cards (X = the burned card's GUID, Y = its card id).
struct RoundDeployRecord {
    std::int32_t RoundNumber = 0;
    std::int64_t Seed = 0;
    std::vector<CardUsePlan> Player1CardUses;
    std::vector<CardUsePlan> Player2CardUses;
    Vect Player1BurnedCard;
    Vect Player2BurnedCard;
};
