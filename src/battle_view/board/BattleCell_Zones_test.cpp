/*
 * Checks the cell highlights on a full board of six columns and three rows, built by hand over a
 * real session. The tests offer a card to every cell, show and clear a threat range, or run timed
 * flashes, then compare what Shown and Board read back from the highlight and the blink. The
 * threat range test offers a unit card before each case, because cells outside the threat show the
 * deploy state left by that offer. The fixture owns the session and the scene objects and takes
 * both down after each test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "assets/effects/VisualScripts.h"
#include "battle/BattleScreenRules.h"
#include "battle/playBattleData.h"
#include "battle_view/BattleViewSetup.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "battle_view/screens/BattleSessionSystem.h"
#include "battlesession/BattleAIChat.h"
#include "battlesession/BattleStateClient.h"
#include "battlesession/BattleSystem.h"
#include "config/dCard_Other.h"
#include "engine/animation/SpriteView.h"
#include "engine/objects/SceneObject.h"
#include "support/BoardBuilder.h"
#include "support/ScopedRuntime.h"
#include "support/BattleServicesDouble.h"

namespace BattleCell_Zones_test {

using battle::test::BoardBuilder;
using Zone = BattleCell::CellZoneState;

constexpr std::int32_t kUnitCard = 1001;

// The 18 cells of a board seen by local player 0, each with its highlight and blink, over the session's
// board; units stand where a test puts them.
class ZonesTest : public ::testing::Test {
protected:
    void SetUp() override {
        battle_view::RegisterTypes();
        GameCenter::battleSystem = std::make_unique<BattleSessionSystem>(
            services, std::make_shared<MemoryAIChatTables>(std::vector<AIChatTables::Rule>{}, nullptr));
        BattleSystem& session = *BattleSessionSystem::Current();
        session.Initialization();
        session.LocalPlayerIndex = 0;
        for (std::int32_t i = 0; i < 2; ++i) {
            session.State->PlayerStates[static_cast<std::size_t>(i)] = std::make_shared<playBattleData>(i);
        }
        unitCard = BoardBuilder::UnitCard(kUnitCard, 2, 3);
        for (std::int32_t x = 0; x < 6; ++x) {
            for (std::int32_t y = 0; y < 3; ++y) {
                engine::SceneObject* o = engine::SceneObject::Create("Cell");
                objects.push_back(o);
                auto* zone = o->AddComponent<engine::SpriteView>();
                auto* blink = o->AddComponent<SpriteColorBlink>();
                blink->SR = zone;
                BattleCell* cell = o->AddComponent<BattleCell>();
                cell->cellZone = zone;
                cell->blink = blink;
                // Board column x splits into a player and that player's own column: x = 4 gives
                // player 1, column 1.
                cell->Init(x / 3, x % 3, y);
                cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = cell;
            }
        }
        // The cells start (and hide their highlights) as in the view.
        engine::test::CurrentTestRuntime().StepFrames(1, 1.0 / 30.0);
    }
    void TearDown() override {
        // Cells and hand cards are destroyed while the session still exists, the reverse of the
        // order in SetUp.
        for (engine::SceneObject* o : objects) engine::SceneObject::DestroyImmediate(o);
        GameCenter::battleSystem.reset();
    }

    void PlaceUnit(std::int32_t x, std::int32_t y) {
        // A failed ASSERT only returns from this helper, so the calling test runs on to its own
        // expectations.
        ASSERT_NE(BattleScreenRules::RespawnUnit(*BattleSessionSystem::Current()->State,
                                                 RespawnFighter{kUnitCard, x, y, 3, {}, {}}),
                  nullptr);
    }

    // The returned Ref points at a view that lives until TearDown, as the objects list destroys
    // it. IsCellDeployable reads the card through Cardmod.
    engine::Ref<BattleUI_HandCard> InHand(std::shared_ptr<const dCard> card) {
        engine::SceneObject* o = engine::SceneObject::Create("HandCard");
        objects.push_back(o);
        auto* view = o->AddComponent<BattleUI_HandCard>();
        view->Cardmod = std::move(card);
        return engine::Ref<BattleUI_HandCard>(view);
    }
    static std::shared_ptr<dCard_Other> Support(ZoneType zone, CellRequirement requirement, AreaOfEffect area) {
        auto card = BoardBuilder::SupportCard(2001, "");
        card->ZoneType = zone;
        card->CellRequirement = requirement;
        card->AreaOfEffect = area;
        return card;
    }

    void OfferToEveryCell(const engine::Ref<BattleUI_HandCard>& card) {
        for (auto& column : cells) {
            for (BattleCell* cell : column) cell->ShowCardUsableArea(card);
        }
    }

    // What a cell shows: "blue", "red" or "-" (hidden).
    std::string Shown(std::int32_t x, std::int32_t y) const {
        const BattleCell* cell = cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
        // Both are needed: ShowZone enables the renderer and starts the sweep, and HideZone
        // switches both off.
        if (!cell->cellZone->Enabled() || !cell->blink->On()) return "-";
        // The start colour tells the two apart at any moment of the sweep: kBlue begins with a
        // blue part of 1, kRed with 0.
        return cell->blink->stColor.b > 0.5f ? "blue" : "red";
    }
    // The board as rows of columns 0..5, e.g. "blue blue - | ...".
    std::vector<std::string> Board() const {
        std::vector<std::string> rows;
        for (std::int32_t y = 0; y < 3; ++y) {
            std::string row;
            // The separator goes before every column but the first, so a row matches the text in
            // the case tables exactly.
            for (std::int32_t x = 0; x < 6; ++x) row += (x ? " " : "") + Shown(x, y);
            rows.push_back(row);
        }
        return rows;
    }

    BattleServicesDouble services;
    std::shared_ptr<dCard_Unit> unitCard;
    // Indexed [x][y], board column first, though Board prints row by row.
    std::array<std::array<BattleCell*, 3>, 6> cells{};
    std::vector<engine::SceneObject*> objects;
};

// Each case offers a new card without ending the use of the last one, so the cells must also drop
// the colours of the case before.
TEST_F(ZonesTest, TheCardInUseColoursTheCellsWhereItMayGo) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<const dCard>()> card;
        std::vector<std::string> board;
    };
    const Case cases[] = {
        {"a unit goes on own empty cells only",
         [&] { return unitCard; },
         {"blue blue blue - - -", "- blue blue - - -", "blue blue blue - - -"}},
        {"a whole-field support on any cell",
         [] { return Support(ZoneType::WholeField, CellRequirement::Either, AreaOfEffect::SingleCell); },
         {"blue blue blue blue blue blue", "blue blue blue blue blue blue", "blue blue blue blue blue blue"}},
        {"an own-zone support on own units",
         [] { return Support(ZoneType::OwnZone, CellRequirement::HasUnit, AreaOfEffect::SingleCell); },
         {"- - - - - -", "blue - - - - -", "- - - - - -"}},
        {"an enemy-zone support on empty enemy cells",
         [] { return Support(ZoneType::EnemyZone, CellRequirement::Empty, AreaOfEffect::SingleCell); },
         {"- - - blue blue blue", "- - - blue - blue", "- - - blue blue blue"}},
    };
    // One unit on each side: [0, 1] belongs to player 0 and [4, 1] to player 1. They make the
    // holes in the unit and empty-cell cases and the single blue cell of the own-units case.
    PlaceUnit(0, 1);
    PlaceUnit(4, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OfferToEveryCell(InHand(c.card()));
        EXPECT_EQ(Board(), c.board);
    }
    // A null card ends the use, so the cells left blue by the last case have to go dark too.
    OfferToEveryCell(nullptr);
    EXPECT_EQ(Board(), (std::vector<std::string>{"- - - - - -", "- - - - - -", "- - - - - -"}));
}

TEST_F(ZonesTest, AViewedCardReddensItsThreatRange) {
    struct Case {
        const char* name;
        std::function<std::shared_ptr<const dCard>()> card;
        std::int32_t x;
        std::int32_t y;
        std::vector<std::string> board;
    };
    // No unit stands on the board, so own cells outside the threat are blue and enemy ones hidden.
    // The cross reaches five cells, all on the enemy side: [4, 1] itself, [3, 1], [5, 1], [4, 0]
    // and [4, 2].
    const Case cases[] = {
        {"a unit threatens the opponent's cells of its row",
         [&] { return unitCard; },
         1,
         2,
         {"blue blue blue - - -", "blue blue blue - - -", "blue blue blue red red red"}},
        {"an enemy-zone cross around [4, 1]",
         [] { return Support(ZoneType::EnemyZone, CellRequirement::Either, AreaOfEffect::Cross); },
         4,
         1,
         {"blue blue blue - red -", "blue blue blue red red red", "blue blue blue - red -"}},
        {"a row covers one board column",
         [] { return Support(ZoneType::WholeField, CellRequirement::Either, AreaOfEffect::Row); },
         2,
         0,
         {"blue blue red - - -", "blue blue red - - -", "blue blue red - - -"}},
        {"a column covers one row",
         [] { return Support(ZoneType::OwnZone, CellRequirement::Either, AreaOfEffect::Column); },
         0,
         1,
         {"blue blue blue - - -", "red red red - - -", "blue blue blue - - -"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The deploy state of a unit card in use: own cells blue.
        OfferToEveryCell(InHand(unitCard));
        const auto card = c.card();
        for (auto& column : cells) {
            // The last argument is the viewing player, so the cells of player 0 count as own.
            for (BattleCell* cell : column) cell->ShowThreatRange(c.x, c.y, *card, 0);
        }
        EXPECT_EQ(Board(), c.board);
        // Blue returns without offering the card again, because the threat display leaves
        // CellCanDeployCurrentCard as it was.
        for (auto& column : cells) {
            for (BattleCell* cell : column) cell->ClearThreatRangeDisplay();
        }
        EXPECT_EQ(Board(),
                  (std::vector<std::string>{"blue blue blue - - -", "blue blue blue - - -", "blue blue blue - - -"}));
    }
}

// Times count from the first flash, which would end at 1.0 s. The second starts at 0.5 s and ends
// at 1.5 s, so the cell is still blue at 1.2 s and hidden at 1.7 s. A first flash left running
// would have hidden it at 1.0 s.
TEST_F(ZonesTest, ANewFlashCutsTheOldOneShort) {
    BattleCell* cell = cells[0][0];
    auto& runtime = engine::test::CurrentTestRuntime();
    cell->BlinkOnAbility(1.0f, Zone::ThreatRange);
    runtime.StepFrames(3, 0.1);
    EXPECT_EQ(Shown(0, 0), "red");
    runtime.StepFrames(2, 0.1);  // 0.5 s
    cell->BlinkOnAbility(1.0f, Zone::Usable);
    EXPECT_EQ(Shown(0, 0), "blue");
    runtime.StepFrames(7, 0.1);  // 1.2 s: the first flash would have ended
    EXPECT_EQ(Shown(0, 0), "blue");
    runtime.StepFrames(5, 0.1);  // 1.7 s
    EXPECT_EQ(Shown(0, 0), "-");
    // Unusable ends a running flash at once.
    cell->BlinkOnAbility(5.0f, Zone::HealRange);
    EXPECT_EQ(Shown(0, 0), "red");
    cell->SwitchZoneState(Zone::Unusable);
    EXPECT_EQ(Shown(0, 0), "-");
    // A state set this way has no timer. The 6 s stepped below pass the 5 s of the stopped flash,
    // so a routine that had survived would hide the cell.
    cell->SwitchZoneState(Zone::AbilityTrigger);
    runtime.StepFrames(60, 0.1);
    EXPECT_EQ(Shown(0, 0), "blue");
}

}  // namespace BattleCell_Zones_test
