#pragma once

#include <array>
#include <cstdint>

#include "engine/objects/Ref.h"

class BattleCell;

// The board's cell views, indexed [column 0..5, row 0..2]. Coordinates come from hooks and server data, so
// every access is checked: off the board gives none and one error line.
class CellGrid {
public:
    static constexpr std::int32_t kColumns = 6;
    static constexpr std::int32_t kRows = 3;

    BattleCell* At(std::int32_t x, std::int32_t y) const;
    // False (with the error line) off the board.
    bool Set(std::int32_t x, std::int32_t y, BattleCell* cell);
    void Clear();

private:
    static bool Check(std::int32_t x, std::int32_t y);
    std::array<std::array<engine::Ref<BattleCell>, kRows>, kColumns> cells_{};
};
