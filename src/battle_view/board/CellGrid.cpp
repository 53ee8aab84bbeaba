/*
 * Stores cell references by column and then row, with Set and At both going through Check before
 * they touch the array.
 */
#include "battle_view/board/CellGrid.h"

#include <string>

#include "battle_view/board/BattleCell.h"
#include "foundation/FLogger.h"

bool CellGrid::Check(std::int32_t x, std::int32_t y) {
    if (x >= 0 && x < kColumns && y >= 0 && y < kRows) return true;
    FLogger::LogError("CellsGird: cell [" + std::to_string(x) + ", " + std::to_string(y) + "] is off the board");
    return false;
}

// A null result also means an empty slot on the board; only coordinates off the board log an
// error.
BattleCell* CellGrid::At(std::int32_t x, std::int32_t y) const {
    if (!Check(x, y)) return nullptr;
    return cells_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)].TryGet();
}

bool CellGrid::Set(std::int32_t x, std::int32_t y, BattleCell* cell) {
    if (!Check(x, y)) return false;
    cells_[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = cell;
    return true;
}

void CellGrid::Clear() { cells_ = {}; }
