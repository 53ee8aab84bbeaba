#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle_view/BattleViewTestWorld.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/board/HAND_UI.h"
#include "battle_view/hand/manafly.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "config/GameDatas.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Text.h"
#include "protocol/fight/FightRecords.h"
#include "support/BoardBuilder.h"
#include "support/ConsoleCapture.h"

namespace BattleUI_Sys_Hooks_test {

using battle::test::BoardBuilder;
using World = battle_view::test::BattleViewWorld;

constexpr std::int32_t kUnit = 1001;  // attack 2, life 5

class HookViewTest : public ::testing::Test {
public:
    void SetUp() override {
        BoardBuilder::UnitCard(kUnit, 2, 5);
        BoardBuilder::UnitCard(7, 1, 1);
    }
    static BattleSystem& Session() { return World::Session(); }
    static BattleStateClient& Client() { return *Session().State; }
    BattleUI_Sys& Screen() { return *world.screen; }
    std::shared_ptr<HandCard> Card(std::int32_t guid, std::int32_t cardId = kUnit) {
        auto card = std::make_shared<HandCard>(guid, GameDatas::Cards_Dic.at(cardId), false);
        card->ID = cardId;
        return card;
    }
    BattlefieldUnit* Place(std::int32_t x, std::int32_t y) {
        return BattleScreenRules::RespawnUnit(*Session().State, RespawnFighter{kUnit, x, y, 5, {}, {}});
    }
    // The cells whose unit was hidden ("hide" played on the landing point) since the log started, in order.
    std::vector<const BattleCell*> Hidden() {
        std::vector<const BattleCell*> cells;
        for (const auto& entry : engine::test::AnimatorLog::Active()->Entries()) {
            if (entry.line != "Play hide") continue;
            for (std::int32_t x = 0; x < CellGrid::kColumns; ++x) {
                for (std::int32_t y = 0; y < CellGrid::kRows; ++y) {
                    if (world.Cell(x, y).MotionAnimator == entry.animator) cells.push_back(&world.Cell(x, y));
                }
            }
        }
        return cells;
    }
    static int MoveCopies(BattleCell& cell) {
        engine::Transform* parent = cell.landpoint->GetTransform()->Parent();
        int n = 0;
        for (int i = 0; i < parent->ChildCount(); ++i) n += parent->GetChild(i)->Owner()->Name() == "UnitMoveCopy" ? 1 : 0;
        return n;
    }
    // What side `side`'s strike animator was told since the log started.
    std::vector<std::string> ArmLines(std::size_t side) {
        return engine::test::AnimatorLog::Active()->Lines(Screen().ArmAnimator[side].TryGet());
    }
    std::size_t Called(const std::string& prefix) const {
        std::size_t n = 0;
        for (const auto& call : world.screen->calls) n += call.rfind(prefix, 0) == 0 ? 1 : 0;
        return n;
    }
    static std::shared_ptr<BaseFighter> Fighter(std::int32_t id, std::int32_t x, std::int32_t y, std::int32_t hp,
                                                std::vector<std::pair<std::int32_t, std::int32_t>> buffs = {},
                                                std::vector<std::int32_t> tes = {}) {
        auto f = std::make_shared<BaseFighter>();
        f->Id(id);
        f->X(x);
        f->Y(y);
        f->Hp(hp);
        for (const auto& [key, value] : buffs) {
            auto pair = std::make_shared<HashMapBean>();
            pair->Key(key);
            pair->Value(value);
            f->Buffs().push_back(pair);
        }
        f->Tes(std::move(tes));
        return f;
    }

    World world;
};

// ---- Each hook through the client state, checked on the real screen ----

struct HookRow {
    const char* name;
    std::function<void(HookViewTest&)> call;
    std::function<void(HookViewTest&)> check;
};

TEST_F(HookViewTest, EachHookReachesItsViewOnTheRealScreen) {
    using T = HookViewTest;
    const HookRow rows[] = {
        {"ShowCardGainedOnClient local", [](T& t) {
             t.Client().ShowCardGainedOnClient(0, t.Card(5), 0.2f, BattleState::CardGainDisplayEnum::FromLibrary);
         },
         [](T& t) {
             BattleUI_HandCard* view = t.Screen().HandView(5, 0);
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->GetTransform()->Parent(), t.Screen().HandCardsZone.TryGet());
             EXPECT_EQ(view->GetTransform()->LocalPosition(), engine::Vector3(0, -10, 0));
         }},
        {"ShowCardGainedOnClient opponent", [](T& t) {
             t.Client().ShowCardGainedOnClient(1, t.Card(6), 0, BattleState::CardGainDisplayEnum::AppearDirectly);
         },
         [](T& t) {
             BattleUI_HandCard* view = t.Screen().HandView(6, 1);
             ASSERT_NE(view, nullptr);
             EXPECT_EQ(view->GetTransform()->Parent(), t.Screen().EnHandCardsZone.TryGet());
             EXPECT_EQ(t.Screen().HandView(6, 0), nullptr);
         }},
        {"ShowHandCardLossOnClient", [](T& t) {
             t.Client().ShowCardGainedOnClient(1, t.Card(8), 0, BattleState::CardGainDisplayEnum::AppearDirectly);
             t.Client().ShowHandCardLossOnClient(t.Session().OpponentPlayerData(), 8,
                                                 BattleState::CardLossDisplayEnum::Instant, 0);
         },
         [](T& t) { EXPECT_EQ(t.Screen().HandView(8, 1), nullptr); }},
        {"ShowPlayerDamaged opponent, any kind", [](T& t) { t.Client().ShowPlayerDamaged(3, 1, 0, "whatever"); },
         [](T& t) {
             // The number pops under the announcement anchor, at the opponent's avatar.
             engine::Transform* pos = t.Screen().AnnouncementPos.TryGet();
             ASSERT_GT(pos->ChildCount(), 0);
             engine::Transform* pop = pos->GetChild(pos->ChildCount() - 1);
             EXPECT_EQ(pop->Owner()->GetComponentInChildren<engine::Text>(true)->GetText(), "-3");
             EXPECT_LT((pop->Position() - t.Screen().P2Arm->KingPos->Position()).magnitude(), 0.01f);
         }},
        {"ShowSpawnedUnit", [](T& t) {
             t.Client().ShowSpawnedUnit(kUnit, 2, 1, 0, BattleState::UnitSpawnDisplayEnum::Instant);
         },
         [](T& t) {
             // The cell takes the unit at the call and shows it at once.
             EXPECT_EQ(t.world.Cell(2, 1).TwinkleID(), kUnit);
             EXPECT_NE(t.world.Cell(2, 1).DeployUnitUi->sprite, nullptr);
         }},
        {"ShowMindControl", [](T& t) { t.Client().ShowMindControl(t.Place(1, 1), 4, 1, 0.5f); },
         [](T& t) {
             // The new cell and the unit's cell each get a flying copy at once.
             EXPECT_EQ(MoveCopies(t.world.Cell(4, 1)), 1);
             EXPECT_EQ(MoveCopies(t.world.Cell(1, 1)), 1);
         }},
        {"ShowSpellUseHintOnClient own", [](T& t) {
             t.Client().ShowSpellUseHintOnClient(GameDatas::Cards_Dic.at(kUnit), t.Session().LocalPlayerData(), 2, 1, 1.0f);
         },
         [](T& t) {
             EXPECT_EQ(t.Called("ShowCardTip 1001 -1.000000 0.000000"), 1u);
             EXPECT_EQ(t.Called("CloseCardTip"), 0u);
             t.world.runtime.Frames(30);
             EXPECT_EQ(t.Called("CloseCardTip"), 1u);
         }},
        {"ShowManaRestoredOnClient", [](T& t) { t.Client().ShowManaRestoredOnClient(0, 6); },
         [](T& t) { EXPECT_EQ(t.Screen().RoundMaxMana, 6); }},
        {"ShowExtraManaOnClient", [](T& t) { t.Client().ShowExtraManaOnClient(1, 1, 3, 0); },
         [](T& t) {
             engine::Transform* parent = t.Screen().EnManaNum->GetTransform()->Parent();
             int balls = 0;
             for (int i = 0; i < parent->ChildCount(); ++i) {
                 balls += parent->GetChild(i)->Owner()->GetComponent<manafly>() != nullptr ? 1 : 0;
             }
             EXPECT_EQ(balls, 1);
         }},
        {"UpdateHandCostsOnClient own", [](T& t) {
             t.Client().ShowCardGainedOnClient(0, t.Card(12), 0, BattleState::CardGainDisplayEnum::AppearDirectly);
             auto dearer = t.Card(12);
             dearer->CostModifier = 2;
             t.Client().UpdateHandCostsOnClient(t.Session().LocalPlayerData(), dearer);
         },
         [](T& t) { EXPECT_EQ(t.Screen().HandView(12, 0)->Cost->GetText(), "3"); }},
        {"ShowUnitLeave", [](T& t) { t.Client().ShowUnitLeave(t.Place(5, 0), 0, UnitLeaveDisplayEnum::System); },
         [](T& t) {
             EXPECT_EQ(t.world.Cell(5, 0).TwinkleID(), 0);
             EXPECT_FALSE(t.world.Cell(5, 0).HasUnit);
             EXPECT_EQ(t.Hidden(), (std::vector<const BattleCell*>{&t.world.Cell(5, 0)}));
         }},
        {"StrikeClashAnimation", [](T& t) { t.Client().StrikeClashAnimation(); },
         [](T& t) {
             for (std::size_t side = 0; side < 2; ++side) EXPECT_EQ(t.ArmLines(side), (std::vector<std::string>{"SetBool 撞击中 true"}));
         }},
        {"HandleUnitPhaseEnd", [](T& t) { t.Client().HandleUnitPhaseEnd(); },
         [](T& t) {
             for (std::size_t side = 0; side < 2; ++side) EXPECT_EQ(t.ArmLines(side), (std::vector<std::string>{"SetBool 撞击中 false"}));
         }},
        {"ShowCenterTipOnClient", [](T& t) {
             t.Screen().TipInterval = 0;
             t.Client().ShowCenterTipOnClient("brul_tip", {});
         },
         [](T& t) { EXPECT_FLOAT_EQ(t.Screen().TipInterval, 0.6f); }},
        {"GameOver in a replay", [](T& t) {
             t.Client().IsReplay = true;
             t.Screen().videoMask->SetLocalScale(engine::Vector3(0, 0, 0));
             t.Client().GameOver(1, GameOverReason::PlayerHpZero);
         },
         [](T& t) {
             // The loser's strike breaks and the end-of-replay mask shows; the winner's strike stays.
             const std::vector<std::string> loser = t.ArmLines(0);
             EXPECT_NE(std::find(loser.begin(), loser.end(), "Play vornDeadshake"), loser.end());
             EXPECT_TRUE(t.ArmLines(1).empty());
             EXPECT_EQ(t.Screen().videoMask->LocalScale(), engine::Vector3(1, 1, 1));
             EXPECT_EQ(t.Client().CurrentPhase, GamePhase::BattleEndPhase);
             EXPECT_TRUE(t.Client().IsVictoryOrDefeat);
             t.Client().IsReplay = false;
             t.Client().IsVictoryOrDefeat = false;
             t.Client().CurrentPhase = GamePhase::DeployPhase;
         }},
        {"UpdateUnitDisplay", [](T& t) { t.Client().UpdateUnitDisplay(t.Place(3, 2), 0.2f); },
         [](T& t) {
             t.world.runtime.Frames(10);
             EXPECT_EQ(t.world.Cell(3, 2).HPtext->GetText(), "5");
         }},
    };
    for (const HookRow& row : rows) {
        SCOPED_TRACE(row.name);
        Screen().calls.clear();
        engine::test::AnimatorLog::Start().Clear();
        row.call(*this);
        row.check(*this);
    }
}

// ---- Cards gained ----

TEST_F(HookViewTest, InTheCardChangeALocalGainAlsoFillsThePanelWhileAnOpponentGainOnlyAddsItsView) {
    Session().State->CurrentPhase = GamePhase::CardChangePhase;
    Screen().ShowCardGained(0, Card(5), BattleState::CardGainDisplayEnum::FromLibrary, 0);
    Screen().ShowCardGained(1, Card(6), BattleState::CardGainDisplayEnum::FromLibrary, 0);
    EXPECT_EQ(Screen().changeCards, (std::vector<std::int32_t>{5}));
    EXPECT_NE(Screen().HandView(5, 0), nullptr);
    EXPECT_NE(Screen().HandView(6, 1), nullptr);
}

TEST_F(HookViewTest, InAReplayEachPlayersCardsAreLocalStyleViewsUnderItsReplayHand) {
    Session().State->IsReplay = true;
    Screen().ShowCardGained(1, Card(5), BattleState::CardGainDisplayEnum::FromLibrary, 0);
    Screen().ShowCardGained(0, Card(6), BattleState::CardGainDisplayEnum::FromLibrary, 0);
    BattleUI_HandCard* second = Screen().HandView(5, 1);
    BattleUI_HandCard* first = Screen().HandView(6, 0);
    ASSERT_NE(second, nullptr);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(second->GetTransform()->Parent(), Screen().replayHandZone[1].TryGet());
    EXPECT_EQ(first->GetTransform()->Parent(), Screen().replayHandZone[0].TryGet());
    // The local-style view carries the unit picture the opponent's lacks.
    EXPECT_TRUE(second->UnitSprite);
    EXPECT_TRUE(Screen().isAddCard);
}

TEST_F(HookViewTest, GainsAreKeyedByGuidOnlySoACardIdEqualToAnotherGuidTakesNothingAndARepeatLeavesOneView) {
    // Card id 7 equals the guid of the first card.
    Screen().ShowCardGained(0, Card(7), BattleState::CardGainDisplayEnum::AppearDirectly, 0);
    const engine::Ref<BattleUI_HandCard> seven(Screen().HandView(7, 0));
    Screen().ShowCardGained(0, Card(9, 7), BattleState::CardGainDisplayEnum::AppearDirectly, 0);
    EXPECT_EQ(Screen().HandView(7, 0), seven.TryGet());
    EXPECT_NE(Screen().HandView(9, 0), nullptr);
    EXPECT_NE(Screen().HandView(9, 0), seven.TryGet());

    // A second gain of guid 9 replaces its view; the old one goes.
    const engine::Ref<BattleUI_HandCard> old(Screen().HandView(9, 0));
    Screen().ShowCardGained(0, Card(9, 7), BattleState::CardGainDisplayEnum::AppearDirectly, 0);
    world.runtime.Frames(1);
    EXPECT_FALSE(old);
    EXPECT_NE(Screen().HandView(9, 0), nullptr);
    EXPECT_EQ(Screen().MyHandCards.Count(), 2);
    EXPECT_EQ(Screen().HandCardsZone->ChildCount(), 2);
}

TEST_F(HookViewTest, LosingAnUnknownGuidChangesNothing) {
    Screen().ShowCardGained(0, Card(5), BattleState::CardGainDisplayEnum::AppearDirectly, 0);
    Screen().LoseCard(99, 0, 0, 0);
    Screen().LoseCard(5, 1, 0, 0);
    EXPECT_NE(Screen().HandView(5, 0), nullptr);
    EXPECT_EQ(Screen().MyHandCards.Count(), 1);
}

// ---- The board emptied and rebuilt ----

TEST_F(HookViewTest, ClearingAnEmptyBoardClearsBannersPlansAndHandViewsOnly) {
    Session().LocalPlayerData().SetRemainingMana(5);
    Screen().ShowCardGained(0, Card(5), BattleState::CardGainDisplayEnum::AppearDirectly, 0);
    Session().LocalPlayerData().CardInHand.SetItem(5, Card(5));
    Screen().RequestDeployCard(engine::Ref<BattleUI_HandCard>(Screen().HandView(5, 0)), 1, 1);
    ASSERT_EQ(Session().LocalPlayerData().RoundDeployPlan.size(), 1u);
    for (auto* area : {&Screen().OwnTriggerEffectInfoArea, &Screen().EnemyTriggerEffectInfoArea}) {
        engine::SceneObject* banner = engine::SceneObject::Create("banner");
        banner->GetTransform()->SetParent((*area)->GetTransform(), false);
    }
    engine::test::AnimatorLog::Start();
    Screen().ClearBattlefield();
    world.runtime.Frames(1);
    EXPECT_EQ(Screen().OwnTriggerEffectInfoArea->GetTransform()->ChildCount(), 0);
    EXPECT_EQ(Screen().EnemyTriggerEffectInfoArea->GetTransform()->ChildCount(), 0);
    EXPECT_TRUE(Session().LocalPlayerData().RoundDeployPlan.empty());
    EXPECT_EQ(Screen().MyHandCards.Count(), 0);
    EXPECT_FALSE(world.Cell(1, 1).DeployedUnitHandCard);
    EXPECT_TRUE(Hidden().empty());
}

TEST_F(HookViewTest, ClearingTakesEveryUnitOffSilentlyColumnByColumn) {
    Place(3, 0);
    Place(0, 2);
    world.runtime.Frames(10);
    engine::test::AnimatorLog::Start().Clear();
    Screen().ClearBattlefield();
    EXPECT_EQ(Session().State->UnitAt(3, 0), nullptr);
    EXPECT_EQ(Session().State->UnitAt(0, 2), nullptr);
    // System leaves, column by column.
    EXPECT_EQ(Hidden(), (std::vector<const BattleCell*>{&world.Cell(0, 2), &world.Cell(3, 0)}));
}

TEST_F(HookViewTest, RespawnRebuildsFromTheSnapshotAndBoundsWhatTheServerCounts) {
    auto buff = std::make_shared<UnitBuffMod>();
    buff->ID = 501;
    buff->Data = std::make_shared<UnitData>();
    buff->Data->Attack = 1;
    buff->Data->Life = 2;
    GameDatas::Buffs_Dic[501] = buff;
    Screen().MaxBuffApplications = 50;
    struct Case {
        const char* name;
        std::shared_ptr<BaseFighter> fighter;
        bool stands;
        std::int32_t attack;
        std::size_t buffs;
        std::vector<std::string> events;
        int errors;
    };
    const Case cases[] = {
        {"a buff counted 0 applies nothing", Fighter(kUnit, 1, 0, 3, {{501, 0}}), true, 2, 0, {}, 0},
        {"life is the snapshot's whatever the buffs add", Fighter(kUnit, 1, 0, 3, {{501, 2}}), true, 4, 2, {}, 0},
        {"fired effects as decimal texts", Fighter(kUnit, 1, 0, 3, {}, {3, 40}), true, 2, 0, {"3", "40"}, 0},
        {"a huge count is cut to the bound", Fighter(kUnit, 1, 0, 3, {{501, 1000000000}}), true, 52, 50, {}, 1},
        {"off the board", Fighter(kUnit, 9, 1, 3), false, 0, 0, {}, 1},
        {"an unknown card", Fighter(4242, 1, 0, 3), false, 0, 0, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Screen().ClearBattlefield();
        engine::test::ConsoleCapture capture;
        Screen().RespawnUnits({c.fighter});
        // A cut writes exactly its one line; a skipped fighter at least the rules' own.
        if (c.errors == 0 || c.stands) {
            EXPECT_EQ(capture.Count(engine::LogKind::Error), c.errors);
        } else {
            EXPECT_GE(capture.Count(engine::LogKind::Error), c.errors);
        }
        BattlefieldUnit* unit = Session().State->UnitAt(1, 0);
        ASSERT_EQ(unit != nullptr, c.stands);
        if (unit == nullptr) continue;
        EXPECT_EQ(unit->Data.Life, 3);
        EXPECT_EQ(unit->Data.Attack, c.attack);
        EXPECT_EQ(unit->Buffs.size(), c.buffs);
        EXPECT_EQ(unit->TriggeredEvents, c.events);
        // The cell shows the final numbers 0.2 s after the snapshot.
        world.runtime.Frames(8);
        EXPECT_EQ(world.Cell(1, 0).HPtext->GetText(), "3");
        EXPECT_EQ(world.Cell(1, 0).ATKtext->GetText(), std::to_string(c.attack));
    }
    GameDatas::Buffs_Dic.erase(501);
}

}  // namespace BattleUI_Sys_Hooks_test
