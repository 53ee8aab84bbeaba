#pragma once

#include <cstdint>

#include "engine/objects/Script.h"

class BattlefieldUnit;

// One board cell's view. It reads the rules' board through the battle session and never changes it.
class BattleCell : public engine::Script {
public:
    static constexpr const char* kTypeName = "BattleCell";

    // The owner, the column inside the owner's half and the row; the cell is the local player's when the
    // owner is the session's local player (or, in the second form, the given index).
    void Init(std::int32_t playerIndex, std::int32_t x, std::int32_t y);
    void Init(std::int32_t playerIndex, std::int32_t x, std::int32_t y, std::int32_t localIndex);

    // The board column of the cell (0..5).
    std::int32_t GlobalX() const { return X + 3 * playerindex; }
    // The rules' unit on this cell; none without a battle.
    BattlefieldUnit* Unit() const;

    std::int32_t playerindex = 0;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool IsLocalPlayerCell = false;
};
