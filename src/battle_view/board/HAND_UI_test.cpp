#include "battle_view/board/HAND_UI.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "app/core/GameCenter.h"
#include "battle_view/BattleViewSetup.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/CellGrid.h"
#include "battle_view/screen/BattleSessionSystem.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleSystem.h"
#include "engine/objects/SceneObject.h"
#include "support/ConsoleCapture.h"

namespace HAND_UI_test {

// Two sides of nine cells each, as the battle view holds them, with the session of a local player.
class SidesTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle_view::RegisterTypes();
        GameCenter::battleSystem = std::make_unique<BattleSessionSystem>(
            services, std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr));
        for (HAND_UI** side : {&p1, &p2}) {
            engine::SceneObject* root = engine::SceneObject::Create("Side");
            roots.push_back(root);
            *side = root->AddComponent<HAND_UI>();
            for (std::size_t k = 0; k < HAND_UI::kCells; ++k) {
                engine::SceneObject* cell = engine::SceneObject::Create("Cell");
                cell->GetTransform()->SetParent(root->GetTransform());
                (*side)->CELLS[k] = cell->AddComponent<BattleCell>();
            }
        }
    }
    void TearDown() override {
        for (engine::SceneObject* root : roots) engine::SceneObject::DestroyImmediate(root);
        GameCenter::battleSystem.reset();
    }

    // The board column and row of each of the side's cells, in CELLS order.
    static std::vector<std::array<std::int32_t, 2>> Layout(const HAND_UI& side) {
        std::vector<std::array<std::int32_t, 2>> out;
        for (const auto& cell : side.CELLS) out.push_back({cell->GlobalX(), cell->Y});
        return out;
    }

    BattleServices services;
    std::vector<engine::SceneObject*> roots;
    HAND_UI* p1 = nullptr;
    HAND_UI* p2 = nullptr;
};

TEST_F(SidesTest, EachPlayerSeesHisOwnHalfOnTheLeftWhileTheBoardKeepsTheRulesCoordinates) {
    struct Case {
        std::int32_t local;
        std::array<std::int32_t, 2> p1First;
        std::array<std::int32_t, 2> p1Last;
        std::array<std::int32_t, 2> p2First;
    };
    for (const Case& c : {Case{0, {0, 0}, {2, 2}, {3, 0}}, Case{1, {5, 0}, {3, 2}, {2, 0}}}) {
        SCOPED_TRACE(c.local);
        BattleSessionSystem::Current()->LocalPlayerIndex = c.local;
        // As the battle view sets them: the local side is drawn on the left.
        p1->LeftHand = true;
        p2->LeftHand = false;
        CellGrid grid;
        p1->Initialize(c.local, grid);
        p2->Initialize(1 - c.local, grid);
        EXPECT_EQ(Layout(*p1).front(), c.p1First);
        EXPECT_EQ(Layout(*p1)[8], c.p1Last);
        EXPECT_EQ(Layout(*p2).front(), c.p2First);
        // Every board cell holds exactly the side's cell registered for it; only the local side is local.
        for (const HAND_UI* side : {p1, p2}) {
            for (const auto& cell : side->CELLS) {
                EXPECT_EQ(grid.At(cell->GlobalX(), cell->Y), cell.TryGet());
                EXPECT_EQ(cell->IsLocalPlayerCell, side == p1);
            }
        }
    }
}

TEST_F(SidesTest, InitMarksEveryCellLocalAndGivesTheGridBack) {
    BattleSessionSystem::Current()->LocalPlayerIndex = 0;
    CellGrid grid;
    EXPECT_EQ(&p1->Init(0, grid), &grid);
    EXPECT_EQ(&p2->Init(1, grid), &grid);
    for (std::int32_t x = 0; x < CellGrid::kColumns; ++x) {
        for (std::int32_t y = 0; y < CellGrid::kRows; ++y) {
            const BattleCell* cell = grid.At(x, y);
            ASSERT_NE(cell, nullptr) << x << "," << y;
            EXPECT_TRUE(cell->IsLocalPlayerCell);
            EXPECT_EQ(cell->playerindex, x / 3);
        }
    }
}

TEST(CellGridTest, CoordinatesOffTheBoardGiveNoneAndOneErrorLine) {
    CellGrid grid;
    for (const auto& [x, y] : {std::array<std::int32_t, 2>{-1, 0}, {6, 0}, {0, 3}, {0, -1}, {100, 100}}) {
        engine::test::ConsoleCapture console;
        EXPECT_EQ(grid.At(x, y), nullptr);
        EXPECT_FALSE(grid.Set(x, y, nullptr));
        EXPECT_EQ(console.Count(engine::LogKind::Error), 2) << x << "," << y;
    }
    engine::test::ConsoleCapture console;
    EXPECT_EQ(grid.At(5, 2), nullptr);
    EXPECT_EQ(console.Count(engine::LogKind::Error), 0);
}

}  // namespace HAND_UI_test
