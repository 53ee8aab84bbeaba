#pragma once

#include <cstdint>

// One planned card use of a round: which card (id and GUID), in which round, on which cell, and whether
// it is a unit (false for a spell).
struct CardUsePlan {
    std::int32_t CardId = 0;
    std::int32_t CardGuid = 0;
    std::int32_t UseRound = 0;
    // Column 0-5 and row 0-2 as planned; from outside, so checked where the board is reached.
    std::int32_t PosX = 0;
    std::int32_t PosY = 0;
    bool IsUnit = false;

    CardUsePlan() = default;
    CardUsePlan(std::int32_t cardId, std::int32_t cardGuid, std::int32_t useRound, std::int32_t posX,
                std::int32_t posY, bool isUnit)
        : CardId(cardId), CardGuid(cardGuid), UseRound(useRound), PosX(posX), PosY(posY), IsUnit(isUnit) {}

    friend bool operator==(const CardUsePlan&, const CardUsePlan&) = default;
};
