/*
 * Drives the burn zone and the mana display of a complete battle screen and checks what the player
 * would see. A fixture builds the world, deals cards as hand views and plays the pointer events of
 * a drag by hand, so no real input is needed. The tests then read session data, texts, animator
 * log lines and scene objects, stepping frames wherever the screen needs time to catch up. Several
 * tests run tables of cases on one world, where a case either builds on the state left by the one
 * before or resets what it needs first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ClientSetting.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/manafly.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/input/PointerRelay.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"
#include "support/ui/dialogs/MessageBoxTestSupport.h"
#include "ui/dialogs/MessageBoxWin.h"
#include "support/BattleServicesDouble.h"

namespace BattleUI_Sys_Burn_test {

using battle::test::BoardBuilder;
using World = battle_view::test::BattleViewWorld;

// The player's count of PvE battles as the tutorial reads it.
class PveServices : public BattleServicesDouble {
public:
    std::int32_t PVE_TotalNum() const override { return battles; }
    // A test may change this between calls; the world keeps a pointer to the object, so the next
    // read sees the new count.
    std::int32_t battles = 0;
};

// Public: the case tables act on it.
class BurnTest : public ::testing::Test {
public:
    static BattleSystem& Session() { return World::Session(); }
    static playBattleData& Local() { return Session().LocalPlayerData(); }
    BattleUI_Sys& Screen() { return *world.screen; }

    // Deals a unit card into a hand and returns its view. The card id follows from the guid, so
    // guid 7 is card 1007, and different guids never share a card. Side 0 is the local hand, side
    // 1 the opponent's.
    BattleUI_HandCard* Unit(std::int32_t guid, std::int32_t cost, std::int32_t side = 0) {
        return world.Deal(side, BoardBuilder::UnitCard(1000 + guid, 1, 1, RaceEnum::Empire, cost), guid);
    }
    engine::PointerRelay& Zone() { return *Screen().BurnZone->GetComponent<engine::PointerRelay>(); }
    // Press first, then the start of the drag, as a pointer would deliver them.
    void PickUp(BattleUI_HandCard* view) {
        engine::PointerData d;
        view->Down(d);
        view->BeginDragIcon(d);
    }
    // The zone gets the drop while the card is still being dragged; the release and the end of the
    // drag reach the card afterwards. The drop goes to the zone wherever the card is, so entering
    // the zone is a separate step for the tests.
    void Drop(BattleUI_HandCard* view) {
        engine::PointerData d;
        Zone().OnDrop(d);
        view->up(d);
        view->EndDrag(d);
    }
    // Gives the animation on a track as its name, with " loop" added if it repeats, or "none" for
    // an empty track.
    std::string Orb(int track = 0) {
        auto entry = Screen().ManaAnim->AnimationState()->GetCurrent(track);
        return entry ? entry->AnimationName() + (entry->loop ? " loop" : "") : "none";
    }

    // Declared before the world, which is given its address: members are destroyed in reverse
    // order, so the services outlive the world.
    PveServices services;
    World world{engine::RuntimeConfig{}, &services};
};

// Remaining mana equal to the round's mana shows as a single large number; otherwise it is a
// smaller "remaining/round" pair, green when burning has lifted it above the round's mana.
TEST_F(BurnTest, TheManaNumbersShowTheRemainderAgainstTheRoundsMana) {
    struct Case {
        const char* name;
        std::function<void(BurnTest&)> act;
        std::string own;
        int size;
    };
    // The cases run in order on the same card. Planning it takes 3 to 1; cancelling returns the 2,
    // and the burn adds 1, giving 4 of 3.
    const Case cases[] = {
        {"3 of 3", [](BurnTest&) {}, "3", 110},
        {"a 2-cost card planned", [](BurnTest& t) { t.Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(t.Screen().HandView(1, 0)), 1, 1); },
         "1/3", 70},
        {"the planned card burned: taken back, then 1 more",
         [](BurnTest& t) {
             t.Screen().ConfirmCancelDeployment(1, 0);
             t.Screen().ConfirmBurnCard(1, 0);
         },
         "<color=#00ff00ff>4</color>/3", 70},
    };
    Screen().ShowRoundManaRestore(0, 3);
    Local().SetRemainingMana(3);
    // The opponent's numbers differ from the local ones and must stay "2/5" through all cases,
    // which shows that local changes don't leak across.
    Session().OpponentPlayerData().RoundMana = 5;
    Session().OpponentPlayerData().SetRemainingMana(2);
    Unit(1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*this);
        // The texts are read after a frame has passed, not straight after the action.
        world.runtime.Frames(1);
        EXPECT_EQ(Screen().ManaNum->GetText(), c.own);
        EXPECT_EQ(Screen().ManaNum->fontSize, c.size);
        EXPECT_EQ(Screen().EnManaNum->GetText(), "2/5");
    }
    EXPECT_EQ(Local().RemainingMana(), 4);
    EXPECT_TRUE(Local().RoundBurnedCard);
    EXPECT_EQ(Screen().HandView(1, 0), nullptr);
}

// The first card goes through the whole burn, the second is refused. Both cost 2, but the burn
// gives 1 mana whatever the cost: 3 becomes 4.
TEST_F(BurnTest, ACardDraggedOntoTheZoneIsBurnedOnceARoundAndASecondOnlyShowsTheLimit) {
    engine::test::AnimatorLog& animators = engine::test::AnimatorLog::Start();
    Local().SetRemainingMana(3);
    BattleUI_HandCard* first = Unit(1, 2);
    BattleUI_HandCard* second = Unit(2, 2);
    engine::PointerData d;

    PickUp(first);
    EXPECT_TRUE(Screen().BurnCardHint->ActiveSelf());
    Zone().OnPointerEnter(d);
    EXPECT_TRUE(Screen().DraggedIntoBurnZone);
    // Entering the zone snaps the card's body to the burn location, within a small tolerance for
    // float error.
    EXPECT_LT((first->Body->Position() - Screen().BurnLoc->Position()).magnitude(), 0.01f);
    EXPECT_EQ(Orb(), "mana_read loop");
    Drop(first);
    EXPECT_EQ(Local().RemainingMana(), 4);
    EXPECT_EQ(Local().RoundBurnedCard->GUID, 1);
    EXPECT_EQ(Screen().HandView(1, 0), nullptr);
    EXPECT_EQ(Orb(), "mana_over");
    // The hint has to end closed, while the trigger may come anywhere before that, hence a check
    // of the last line and a search for the other.
    EXPECT_EQ(animators.Lines(Screen().BurnHintAnimator.TryGet()).back(), "SetBool In false");
    const auto lines = animators.Lines(Screen().BurnHintAnimator.TryGet());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "SetTrigger OK"), lines.end());
    // "mana_over" plays once and "idle" follows, looping.
    world.runtime.Frames(30);
    EXPECT_EQ(Orb(), "idle loop");

    PickUp(second);
    // RoundBurnedCard is set by now, so picking up a card no longer invites a burn; the limit hint
    // appears only on entering the zone.
    EXPECT_FALSE(Screen().BurnCardHint->ActiveSelf());
    Zone().OnPointerEnter(d);
    EXPECT_TRUE(Screen().BurnLimitHint->ActiveSelf());
    EXPECT_FALSE(Screen().DraggedIntoBurnZone);
    Drop(second);
    // The refused drop costs nothing: mana stays at 4 and the second card keeps its view.
    EXPECT_EQ(Local().RemainingMana(), 4);
    EXPECT_NE(Screen().HandView(2, 0), nullptr);
    Zone().OnPointerExit(d);
    EXPECT_FALSE(Screen().BurnLimitHint->ActiveSelf());
}

TEST_F(BurnTest, LeavingTheZoneHidesTheCardsBodyAndTheOrbIdles) {
    BattleUI_HandCard* view = Unit(1, 2);
    engine::PointerData d;
    PickUp(view);
    Zone().OnPointerEnter(d);
    Zone().OnPointerExit(d);
    EXPECT_FALSE(Screen().DraggedIntoBurnZone);
    // The body is hidden by a zero scale and not by deactivating it.
    EXPECT_EQ(view->Body->LocalScale().x, 0.0f);
    EXPECT_EQ(Orb(), "idle loop");
    // Nothing happens for a card not being dragged.
    Screen().UseCard(nullptr);
    // With the used card cleared, the same pointer event must leave the flag alone.
    Zone().OnPointerEnter(d);
    EXPECT_FALSE(Screen().DraggedIntoBurnZone);
}

TEST_F(BurnTest, TheOpponentsBurnDestroysItsViewAtOnce) {
    Unit(7, 1, 1);
    // Keeps a handle to the view itself, because HandView stops finding it as soon as the burn is
    // broadcast.
    const engine::Ref<BattleUI_HandCard> view(Screen().HandView(7, 1));
    ASSERT_TRUE(view);
    // The first number of the Vect is the guid of the burned card.
    EventManager::Instance().Broadcast(UIEventDefine::UIOtherBurnCard, Vect{7, 0});
    EXPECT_EQ(Screen().HandView(7, 1), nullptr);
    // The lookup is empty at once, but the handle is checked only after a frame, when the object
    // itself has gone.
    world.runtime.Frames(1);
    EXPECT_FALSE(view);
}

// A mana ball's flight: start and arrival, x and y.
struct Flight {
    // Depth is left out. The fields are compared exactly, which works because the positions are
    // copied and not computed in flight.
    float fromX = 0, fromY = 0, toX = 0, toY = 0;
    friend bool operator==(const Flight&, const Flight&) = default;
};

TEST_F(BurnTest, ExtraManaSendsOneBallPerPointBetweenTheNumberAndTheCellATenthOfASecondApart) {
    // Every ball seen so far, by its flight; a ball bursts and goes once
    // it has arrived, so each check adds the new ones.
    std::vector<engine::Ref<engine::SceneObject>> seen;
    std::vector<Flight> flights;
    // Collects new balls only when called, so it has to be called while a ball still exists; one
    // that bursts between two calls would never be counted.
    auto balls = [&] {
        engine::Transform* parent = Screen().ManaNum->GetTransform()->Parent();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            engine::SceneObject* o = parent->GetChild(i)->Owner();
            const auto* fly = o->GetComponent<manafly>();
            if (fly == nullptr || std::find(seen.begin(), seen.end(), engine::Ref<engine::SceneObject>(o)) != seen.end()) {
                continue;
            }
            seen.emplace_back(o);
            // In manafly endpos holds the start and arivepos the arrival, so the order here is
            // from, then to.
            flights.push_back({fly->endpos.x, fly->endpos.y, fly->arivepos.x, fly->arivepos.y});
        }
        return flights;
    };
    Screen().ManaNum->GetTransform()->SetPosition(engine::Vector3(10, 20, 0));
    BattleCell& cell = world.Cell(2, 1);
    // Balls meet the cell 60 units above the parent of its landing point.
    const engine::Vector3 anchor = cell.landpoint->GetTransform()->Parent()->Position() + engine::Vector3(0, 60, 0);
    // Spent mana flies from the number to the cell, gained mana the other way.
    const Flight lost{10, 20, anchor.x, anchor.y};
    const Flight gained{anchor.x, anchor.y, 10, 20};

    // An amount of -2 sends two balls: one at once, the second still absent after two frames and
    // there after four. The six frames after that prove no third follows.
    Screen().manaanim(0, -2, 2, 1);
    EXPECT_EQ(balls(), (std::vector<Flight>{lost}));
    world.runtime.Frames(2);
    EXPECT_EQ(balls().size(), 1u);
    world.runtime.Frames(2);
    EXPECT_EQ(balls(), (std::vector<Flight>{lost, lost}));
    world.runtime.Frames(6);
    EXPECT_EQ(balls().size(), 2u);

    Screen().manaanim(0, 1, 2, 1);
    world.runtime.Frames(6);
    EXPECT_EQ(balls(), (std::vector<Flight>{lost, lost, gained}));

    // Off the board no ball flies and one error line is written.
    engine::test::ConsoleCapture capture;
    Screen().manaanim(0, -3, 9, 1);
    // Long enough for three delayed balls to have appeared, so the count staying at 3 shows that
    // none was started.
    world.runtime.Frames(12);
    EXPECT_EQ(balls().size(), 3u);
    EXPECT_EQ(capture.Count(engine::LogKind::Error), 1);
}

TEST_F(BurnTest, TheRoundRestoreHintsARisenCapFlashesGreenAndRedrawsBothNumbers) {
    struct Case {
        bool replay;
        std::int32_t before;
        std::int32_t mana;
        bool capHint;
    };
    // Only a rise from 2 to 3 outside a replay hints at the cap. An equal or lower cap skips that
    // hint but still restores, and a replay changes nothing at all.
    const Case cases[] = {{false, 2, 3, true}, {false, 3, 3, false}, {false, 4, 3, false}, {true, 2, 3, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + (c.replay ? " replay" : ""));
        engine::test::AnimatorLog& animators = engine::test::AnimatorLog::Start();
        // Drops the lines of the previous case, since the checks below count lines exactly.
        animators.Clear();
        Session().State->IsReplay = c.replay;
        Screen().RoundMaxMana = c.before;
        // A marker value: a restore resets it to zeros so that both numbers are drawn again, while
        // a replay must leave the fives.
        Screen().oldmana = {5, 5};
        Screen().ShowRoundManaRestore(0, c.mana);
        EXPECT_EQ(animators.Lines(Screen().MaxManaUpHint.TryGet()).size(), c.capHint ? 1u : 0u);
        EXPECT_EQ(animators.Lines(Screen().ManaRestoreHint.TryGet()).size(), c.replay ? 0u : 1u);
        EXPECT_EQ(Screen().RoundMaxMana, c.replay ? c.before : c.mana);
        EXPECT_EQ(Screen().oldmana, (c.replay ? std::array<std::int32_t, 2>{5, 5} : std::array<std::int32_t, 2>{0, 0}));
        if (!c.replay) {
            // The number jumps to 2.5 times its size within the call, turns green by the next
            // frame and is back to white at normal size ten frames later.
            EXPECT_FLOAT_EQ(Screen().ManaNum->GetTransform()->LocalScale().x, 2.5f);
            world.runtime.Frames(1);
            EXPECT_EQ(Screen().ManaNum->color, engine::Color::green);
            world.runtime.Frames(10);
            EXPECT_EQ(Screen().ManaNum->color, engine::Color::white);
            EXPECT_FLOAT_EQ(Screen().ManaNum->GetTransform()->LocalScale().x, 1.0f);
        }
    }
}

TEST_F(BurnTest, FiveQuickPressesOfTheManaButtonOpenTheUploadBoxWhoseOkUploads) {
    mbtest::DialogStage dialogs;
    std::size_t pieces = 0;
    // Counts the pieces instead of sending them.
    Screen().sendLog = [&pieces](const ReqSaveFightLogMessage&) { ++pieces; };
    Session().State->Logdebug("line");
    struct Case {
        bool open;
        int presses;
        bool box;
    };
    for (const Case& c : {Case{true, 4, false}, Case{true, 5, true}, Case{false, 5, false}}) {
        SCOPED_TRACE(std::to_string(c.presses) + (c.open ? " open" : " closed"));
        BattleSystem::IsOpenLogUp = c.open;
        // No frame passes between the presses, so they all fall within one counting window.
        for (int i = 0; i < c.presses; ++i) Screen().ManeButton->Press();
        MessageBoxWin* box = MessageBox::winBox.TryGet();
        ASSERT_EQ(box != nullptr && box->Owner()->ActiveSelf(), c.box);
        // The window runs out between cases.
        world.runtime.Frames(70);
        // Cases without a box leave here. The piece count is not reset after the upload, so the
        // closed case relies on the box being gone by then.
        if (box == nullptr) continue;
        EXPECT_EQ(pieces, 0u);
        mbtest::Press(box->okBtn);
        EXPECT_GT(pieces, 0u);
        world.runtime.Frames(1);
    }
    // The switch is static and would otherwise stay off for later tests.
    BattleSystem::IsOpenLogUp = true;
}

// With 2 mana left, a card costing exactly 3 must be in hand and none costing 2 or less. {5, 3}
// qualifies, {3, 2} has a playable card and {5, 6} lacks the 3.
TEST_F(BurnTest, TheBurnTutorialIsEarnedOnlyWithNothingAffordableAndOneCardJustOutOfReach) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> costs;
        std::int32_t battles;
        std::int32_t stored;
    };
    const Case cases[] = {
        {"one costs exactly one more", {5, 3}, 0, 1},
        {"one is affordable", {3, 2}, 0, 0},
        {"none costs one more", {5, 6}, 0, 0},
        {"a seasoned player", {5, 3}, 20, 0},
    };
    ClientSetting::Account = "acc";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key is the account name followed by "TuBurnCard". It is cleared for each case, or
        // the 1 stored by the first would carry over.
        engine::Prefs::SetInt("accTuBurnCard", 0);
        Local().CardInHand.Clear();
        for (std::size_t i = 0; i < c.costs.size(); ++i) {
            const auto guid = static_cast<std::int32_t>(i + 1);
            // Cards go straight into the hand data without views, as the tutorial check needs only
            // the data here.
            Local().CardInHand.SetItem(guid, std::make_shared<HandCard>(
                                                 guid, BoardBuilder::UnitCard(1000 + guid, 1, 1, RaceEnum::Empire, c.costs[i]), false));
        }
        Local().SetRemainingMana(2);
        services.battles = c.battles;
        Screen().BurnCardTutorial();
        EXPECT_EQ(engine::Prefs::GetInt("accTuBurnCard", 0), c.stored);
    }
    ClientSetting::Account.clear();
}

}  // namespace BattleUI_Sys_Burn_test
