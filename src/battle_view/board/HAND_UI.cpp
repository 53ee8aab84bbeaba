#include "battle_view/board/HAND_UI.h"

#include <string>

#include "battle_view/board/BattleCell.h"
#include "battle_view/screen/BattleUI_Sys.h"
#include "foundation/FLogger.h"

void HAND_UI::Initialize(std::int32_t playerIndex) {
    if (BattleUI_Sys* screen = BattleUI_Sys::Current()) Initialize(playerIndex, screen->CellsGird);
}

void HAND_UI::Initialize(std::int32_t playerIndex, CellGrid& grid) { Layout(playerIndex, grid, false); }

CellGrid& HAND_UI::Init(std::int32_t playerIndex, CellGrid& grid) {
    Layout(playerIndex, grid, true);
    return grid;
}

void HAND_UI::Layout(std::int32_t playerIndex, CellGrid& grid, bool allLocal) {
    playerindex = playerIndex;
    const bool mirrored = (playerIndex == 0) != LeftHand;
    for (std::size_t k = 0; k < kCells; ++k) {
        BattleCell* cell = k < CELLS.size() ? CELLS[k].TryGet() : nullptr;
        if (cell == nullptr) {
            FLogger::LogError("HAND_UI: cell " + std::to_string(k) + " of the side is missing");
            continue;
        }
        const auto y = static_cast<std::int32_t>(k / 3);
        const auto column = static_cast<std::int32_t>(k % 3);
        const std::int32_t x = mirrored ? 2 - column : column;
        if (allLocal) {
            cell->Init(playerIndex, x, y, playerIndex);
        } else {
            cell->Init(playerIndex, x, y);
        }
        grid.Set(x + 3 * playerIndex, y, cell);
    }
}
