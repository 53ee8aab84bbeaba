#pragma once

#include <vector>
#include <cstdint>

#include "battle_view/board/CellGrid.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

class BattleCell;

// One player's side of the board: its nine cells, laid into the board grid with the rules' coordinates
// and mirrored so that each player sees his own half on the left.
class HAND_UI : public engine::Script {
public:
    static constexpr const char* kTypeName = "HAND_UI";
    static constexpr std::size_t kCells = 9;

    // Registers the side's cells in the live controller's grid (nothing without one).
    void Initialize(std::int32_t playerIndex);
    // The same layout into `grid`, the session's local player deciding which cells are local.
    void Initialize(std::int32_t playerIndex, CellGrid& grid);
    // The same layout into `grid` with every cell counted as the local player's; gives the grid.
    CellGrid& Init(std::int32_t playerIndex, CellGrid& grid);

    // Made with nine slots; the template fills them.
    std::vector<engine::Ref<BattleCell>> CELLS = std::vector<engine::Ref<BattleCell>>(kCells);
    bool LeftHand = false;
    std::int32_t playerindex = 0;

private:
    void Layout(std::int32_t playerIndex, CellGrid& grid, bool allLocal);
};
