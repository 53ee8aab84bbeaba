#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/TutorialHooks.h"
#include "battle/BattleScreenRules.h"
#include "battle_view/board/BattleCell.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/device/Device.h"
#include "engine/input/PointerData.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "foundation/LanguageText.h"
#include "support/BoardBuilder.h"
#include "support/battle_view/BattleViewTestWorld.h"

namespace BattleUI_Sys_Drag_test {

using battle::test::BoardBuilder;
using World = battle_view::test::BattleViewWorld;

using Guide = battle_view::test::RecordingGuide;
using TutorialServices = battle_view::test::GuideServices;
using Tutorial = battle_view::test::RecordingTutorial;

// How a release arrives: pointer up before end drag, or after it.
enum class Release { UpFirst, EndDragFirst };

class DragTest : public ::testing::TestWithParam<Release> {
protected:
    void SetUp() override { Local().SetRemainingMana(10); }
    void TearDown() override { AppHook<TutorialHooks>::Set(nullptr); }

    static BattleSystem& Session() { return World::Session(); }
    static playBattleData& Local() { return Session().LocalPlayerData(); }
    BattleUI_Sys& Screen() { return *world->screen; }

    BattleUI_HandCard* Unit(std::int32_t guid, std::int32_t cost, std::int32_t side = 0) {
        return world->Deal(side, BoardBuilder::UnitCard(1000 + guid, 1, 1, RaceEnum::Empire, cost), guid);
    }
    BattleUI_HandCard* Support(std::int32_t guid, std::int32_t cost) {
        return world->Deal(0, BoardBuilder::SupportCard(2000 + guid, "", "", false, cost), guid);
    }
    void Plan(BattleUI_HandCard* view, std::int32_t x, std::int32_t y) {
        Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(view), x, y);
    }

    // Press, pick up, carry over the cells in turn (entering each and leaving the earlier one), release.
    void DragTo(BattleUI_HandCard* view, const std::vector<Vect>& cells, bool burnZone = false) {
        engine::PointerData d;
        view->Down(d);
        view->BeginDragIcon(d);
        const Vect* last = nullptr;
        for (const Vect& cell : cells) {
            if (last != nullptr) Screen().ToggleDeployHover(last->X, last->Y, false);
            Screen().ToggleDeployHover(cell.X, cell.Y, true);
            last = &cell;
        }
        if (burnZone) Screen().DraggedIntoBurnZone = true;
        LetGo(view);
        if (last != nullptr) Screen().ToggleDeployHover(last->X, last->Y, false);
    }
    void LetGo(BattleUI_HandCard* view) {
        engine::PointerData d;
        if (GetParam() == Release::UpFirst) {
            view->up(d);
            view->EndDrag(d);
        } else {
            view->EndDrag(d);
            view->up(d);
        }
    }
    bool Called(const std::string& call) const {
        const auto& calls = world->screen->calls;
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
    // A centre tip with this text is shown beside its anchor.
    bool TipShown(const std::string& text) const {
        const engine::Transform* parent = world->screen->CenterTipPos->Parent();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            const engine::SceneObject* child = parent->GetChild(i)->Owner();
            if (child->Name().rfind("CenterTipTemplate", 0) != 0 || !child->ActiveSelf()) continue;
            const auto* label = child->GetComponentInChildren<engine::Text>(true);
            if (label != nullptr && label->GetText() == text) return true;
        }
        return false;
    }
    static void ExpectAtRest(const BattleUI_HandCard* view) {
        EXPECT_EQ(view->State, BattleUI_HandCard::CardUiState::Normal);
        EXPECT_FALSE(BattleUI_HandCard::carddraging);
        EXPECT_LT((view->Body->LocalPosition() - view->stpos).magnitude(), 0.01f);
    }

    std::unique_ptr<World> world = std::make_unique<World>();
};

TEST_P(DragTest, PressAndReleaseOpenAndCloseTheTipAndAClickTakesAPlanBack) {
    BattleUI_HandCard* view = Unit(1, 2);
    Plan(view, 1, 1);
    Screen().deploys.clear();
    Screen().calls.clear();
    engine::PointerData d;
    view->Down(d);
    EXPECT_TRUE(view->Hover);
    EXPECT_TRUE(Called("ShowCardTip 1001 0.000000 0.000000"));
    LetGo(view);
    EXPECT_FALSE(view->Hover);
    EXPECT_TRUE(Called("CloseCardTip"));
    EXPECT_TRUE(view->IsPlanned());
    view->click(d);
    EXPECT_FALSE(view->IsPlanned());
    EXPECT_EQ(Screen().deploys, (std::vector<DeployEntry>{{1001, 1, Session().State->RoundNumber, 101, -1, 1}}));
    EXPECT_EQ(Local().RemainingMana(), 10);
}

TEST_P(DragTest, ADragOutsideTheDeployPhaseInAReplayOrOnAnOpponentCardPicksNothingUp) {
    struct Case {
        const char* name;
        GamePhase phase;
        bool replay;
        std::int32_t side;
    };
    std::int32_t guid = 1;
    for (const Case& c : {Case{"clash", GamePhase::ClashStartPhase, false, 0},
                          Case{"replay", GamePhase::DeployPhase, true, 0},
                          Case{"opponent", GamePhase::DeployPhase, false, 1}}) {
        Session().State->CurrentPhase = c.phase;
        Session().State->IsReplay = c.replay;
        BattleUI_HandCard* view = Unit(guid++, 1, c.side);
        engine::PointerData d;
        view->BeginDragIcon(d);
        EXPECT_EQ(view->State, BattleUI_HandCard::CardUiState::Normal) << c.name;
        EXPECT_FALSE(BattleUI_HandCard::carddraging) << c.name;
        EXPECT_FALSE(Screen().CurrentUseCard) << c.name;
    }
}

TEST_P(DragTest, DropsPlanMoveTakeBackOrBurnAsTheCardAndPlaceAllow) {
    const std::int32_t r = Session().State->RoundNumber;
    struct Case {
        const char* name;
        std::int32_t mana;              // before the gesture, after any plan
        bool planFirst;                 // the card is planned on (1, 1) first
        std::vector<Vect> cells;        // carried over; the last one is the drop
        bool burn;                      // released over the burn zone
        std::vector<DeployEntry> records;
        std::int32_t manaAfter;
    };
    const Case cases[] = {
        {"unaffordable", 2, false, {{1, 0}}, false, {}, 2},
        {"affordable", 3, false, {{1, 0}}, false, {{1001, 1, r, 1, 0, 1}}, 0},
        {"planned, moved without the mana", 0, true, {{2, 2}}, false,
         {{1001, 1, r, 101, 1, 1}, {1001, 1, r, 2, 2, 1}}, 0},
        {"planned, off the board", 0, true, {}, false, {{1001, 1, r, 101, -1, 1}}, 3},
        {"unplanned, off the board", 5, false, {}, false, {}, 5},
        {"planned, on the burn zone", 0, true, {}, true, {{1001, 1, r, 101, -1, 1}, {1001, 1, r, 100, 0, 0}}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        world = std::make_unique<World>();
        Local().SetRemainingMana(10);
        BattleUI_HandCard* view = Unit(1, 3);
        if (c.planFirst) {
            Local().SetRemainingMana(3);
            Plan(view, 1, 1);
            ASSERT_TRUE(view->IsPlanned());
        }
        Local().SetRemainingMana(c.mana);
        Screen().deploys.clear();
        Screen().calls.clear();
        DragTo(view, c.cells, c.burn);
        EXPECT_EQ(Screen().deploys, c.records);
        EXPECT_EQ(Local().RemainingMana(), c.manaAfter);
        const bool refused = std::string(c.name) == "unaffordable";
        EXPECT_EQ(TipShown(LanguageText(BattleUI_Sys::kNoManaTip)), refused);
        if (refused) {
            // The number swells at once and turns red on the next frame.
            EXPECT_FLOAT_EQ(Screen().ManaNum->GetTransform()->LocalScale().x, 2.5f);
            world->runtime.Frames(1);
            EXPECT_EQ(Screen().ManaNum->color, engine::Color::red);
            EXPECT_FALSE(view->IsPlanned());
        }
        // A burned card has left the hand and goes.
        if (!c.burn) ExpectAtRest(view);
        EXPECT_FALSE(Screen().CurrentUseCard);
    }
}

TEST_P(DragTest, ASupportCardPreviewsOnEachHoveredCellAndLeavesIt) {
    BattleUI_HandCard* view = Support(1, 1);
    engine::PointerData d;
    view->BeginDragIcon(d);
    ASSERT_EQ(view->State, BattleUI_HandCard::CardUiState::Dragging);
    auto markUnder = [&](std::int32_t x, std::int32_t y) {
        return view->DeployMarkUi->Parent() == world->Cell(x, y).DeployedAuxCardArea->GetTransform();
    };
    Screen().ToggleDeployHover(1, 0, true);
    EXPECT_TRUE(markUnder(1, 0));
    EXPECT_TRUE(view->HoverOnCell);
    Screen().ToggleDeployHover(1, 0, false);
    EXPECT_FALSE(markUnder(1, 0));
    EXPECT_FALSE(view->HoverOnCell);
    Screen().ToggleDeployHover(4, 2, true);
    EXPECT_TRUE(markUnder(4, 2));
    // Leaving a cell other than the hovered one keeps the hovered one.
    Screen().ToggleDeployHover(3, 1, false);
    EXPECT_EQ(Screen().HoverDeployX, 4);
    EXPECT_EQ(Screen().HoverDeployY, 2);
    LetGo(view);
    EXPECT_EQ(view->Deployed(), &world->Cell(4, 2));
    ExpectAtRest(view);
}

TEST_P(DragTest, InTheTutorialOnlyTheAllowedDropsReachTheTutorial) {
    struct Case {
        const char* name;
        bool form;
        bool canDragOther;
        std::int32_t round;
        std::int32_t row;
        bool counts;
    };
    const Case cases[] = {
        {"row 0 always", true, false, 1, 0, true},
        {"row 1 in round 1", true, true, 1, 1, false},
        {"row 1 not allowed", true, false, 2, 1, false},
        {"row 2 allowed", true, true, 2, 2, true},
        {"no form", false, false, 1, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Guide guide;
        TutorialServices services;
        services.guide = &guide;
        auto tutorial = std::make_shared<Tutorial>();
        tutorial->formExists = c.form;
        tutorial->canDragOther = c.canDragOther;
        AppHook<TutorialHooks>::Set(tutorial);
        world.reset();
        world = std::make_unique<World>(engine::RuntimeConfig{}, &services);
        Session().State->RoundNumber = c.round;
        Local().SetRemainingMana(10);
        BattleUI_HandCard* view = Unit(1, 2);
        engine::PointerData d;
        view->BeginDragIcon(d);
        Screen().ToggleDeployHover(1, c.row, true);
        Screen().DragDeployCard(engine::Ref<BattleUI_HandCard>(view));
        EXPECT_TRUE(Screen().deploys.empty());
        if (c.counts) {
            EXPECT_EQ(guide.used, (std::vector<DeployEntry>{{1001, 1, c.round, 1, c.row, 1}}));
            EXPECT_EQ(tutorial->reports,
                      (std::vector<std::string>{std::to_string(GuideValue(ConditionType::DeployFinished)) + " 0"}));
            EXPECT_TRUE(Screen().CurrentUseCard);
        } else {
            EXPECT_TRUE(guide.used.empty());
            EXPECT_FALSE(Screen().CurrentUseCard);
        }
        world.reset();
    }
}

// The input driver's pointer mode over the real views: each gesture is a finger's press, move and release at
// screen points, which the event system's hit test takes to the hand card, the cells' colliders and the burn
// zone; the plans and the operation list come out as the operations give them.
TEST_P(DragTest, TheInputDriversGesturesPlanMoveTakeBackAndBurnThroughTheViews) {
    Unit(1, 2);
    Unit(2, 3);
    world->runtime.Frames(1);  // the hand laid out
    const std::int32_t round = Session().State->RoundNumber;
    battle_view::test::ViewTargets targets(Screen());
    battle::test::BattleInputDriver driver(targets, world->runtime.Get(), GetParam() == Release::UpFirst);
    ASSERT_TRUE(driver.PointerMode());
    EXPECT_TRUE(driver.PlayCard(1, 1, 2));
    EXPECT_TRUE(driver.PlayCard(1, 2, 0));
    EXPECT_EQ(Local().RemainingMana(), 8);
    // Picked up from the board, carried onto another cell and let go there.
    EXPECT_TRUE(driver.MoveOnBoard(2, 0, 0, 1));
    EXPECT_FALSE(driver.MoveOnBoard(2, 0, 1, 1));  // nothing planned there any more
    EXPECT_EQ(Local().RemainingMana(), 8);
    // The opponent's half takes no card: the drop is off the board and changes nothing for an unplanned one.
    EXPECT_FALSE(driver.PlayCard(2, 4, 1));
    EXPECT_TRUE(driver.TakeBack(1));
    EXPECT_FALSE(driver.TakeBack(1));
    EXPECT_EQ(Local().RemainingMana(), 10);
    EXPECT_EQ(Screen().deploys, (std::vector<DeployEntry>{{1001, 1, round, 1, 2, 1},
                                                           {1001, 1, round, 101, 2, 1},
                                                           {1001, 1, round, 2, 0, 1},
                                                           {1001, 1, round, 101, 0, 1},
                                                           {1001, 1, round, 0, 1, 1},
                                                           {1001, 1, round, 101, -1, 1}}));
    EXPECT_TRUE(driver.Burn(2));
    ASSERT_TRUE(Local().RoundBurnedCard);
    EXPECT_EQ(Local().RoundBurnedCard->GUID, 2);
    EXPECT_EQ(Screen().deploys.back().X, BattleScreenRules::kBurnColumn);
    EXPECT_FALSE(driver.Burn(1));  // once per round
    for (BattleUI_HandCard* view : {Screen().HandView(1, 0)}) {
        ASSERT_NE(view, nullptr);
        ExpectAtRest(view);
    }
}

// The pointer over the cells' colliders, by the input driver's mouse on a desktop: hovering a plan opens its
// tip at the landing point and its threat area, in the deploy phase and once the deployment was sent, never
// in another phase; a press on a plan, carried out of its cell and let go below the board, picks the plan up
// (its landing point plays "cancel") and lets it go through the drop, which takes it back.
TEST_P(DragTest, ThePointerOverTheCellsColliders) {
    struct Case {
        const char* name;
        GamePhase phase;
        bool lift;  // press, leave and release; else a hover
        bool tip;
    };
    const Case cases[] = {
        {"hover in the deploy phase", GamePhase::DeployPhase, false, true},
        {"hover once the deployment was sent", GamePhase::OwnDeployDoneWaitingPhase, false, true},
        {"hover in the clash", GamePhase::ClashStartPhase, false, false},
        {"press, leave and release", GamePhase::DeployPhase, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world.reset();
        engine::RuntimeConfig desktop;
        desktop.platform = engine::RuntimePlatform::LinuxPlayer;
        world = std::make_unique<World>(desktop);
        Local().SetRemainingMana(10);
        BattleUI_HandCard* view = Unit(1, 3);
        Plan(view, 1, 2);
        ASSERT_TRUE(view->IsPlanned());
        world->runtime.Frames(1);
        Screen().deploys.clear();
        Screen().calls.clear();
        Session().State->CurrentPhase = c.phase;
        battle_view::test::ViewTargets targets(Screen());
        battle::test::BattleInputDriver driver(targets, world->runtime.Get(), GetParam() == Release::UpFirst);
        BattleCell& cell = world->Cell(1, 2);
        engine::test::AnimatorLog::Start();
        if (c.lift) {
            EXPECT_TRUE(driver.MoveOnBoard(1, 2, -1, -1));
            const auto played = engine::test::AnimatorLog::Active()->Lines(cell.MotionAnimator.TryGet());
            EXPECT_NE(std::find(played.begin(), played.end(), "Play cancel"), played.end());
            EXPECT_EQ(Screen().deploys,
                      (std::vector<DeployEntry>{{1001, 1, Session().State->RoundNumber, 101, -1, 1}}));
            EXPECT_FALSE(view->IsPlanned());
            EXPECT_EQ(Local().RemainingMana(), 10);
            EXPECT_FALSE(cell.IsRedeployingUnit());
            ExpectAtRest(view);
            continue;
        }
        ASSERT_TRUE(driver.HoverCell(1, 2));
        const engine::Vector3 land = cell.landpoint->GetTransform()->Position();
        const std::string tip = "ShowCardTip 1001 " + std::to_string(land.x) + " " + std::to_string(land.y);
        EXPECT_EQ(Called(tip), c.tip);
        EXPECT_EQ(Called("ShowCardThreatArea 1 2"), c.tip);
        EXPECT_EQ(cell.ViewingDeployedCard, c.tip);
        // The landing point is where the view puts the cell, not the origin.
        EXPECT_GT(land.y, 0.3f * static_cast<float>(engine::Screen::Height()));
    }
}

INSTANTIATE_TEST_SUITE_P(BothReleaseOrders, DragTest, ::testing::Values(Release::UpFirst, Release::EndDragFirst));

}  // namespace BattleUI_Sys_Drag_test
