/*
 * Drives BattleUI_Sys inside a simulated battle world and checks how a battle ends and what
 * follows: the end displays, leaving, the tutorial's part in it, reconnecting, restoring a saved
 * board and gaining experience. EndTest builds the world around a recording Services object; a
 * test writes session or player data, calls the screen, runs frames at thirty to the second, then
 * reads widgets, CallLog and the recorders. Much of the state is static (the session, Player, the
 * tables, the hooks, EventManager), so it outlives a single object. TearDown therefore clears the
 * hooks, log and tables, and several looped tests rebuild the world for each case. ExpTest adds a
 * small level table for the experience tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "support/battle_view/BattleViewTestWorld.h"
#include "battle/BattleRecords.h"
#include "battle_view/board/BattleCell.h"
#include "battle_view/hand/BattleUI_HandCard.h"
#include "support/BoardBuilder.h"
#include "config/SrcFactory.h"
#include "config/tables/PlayerTables.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorLog.h"
#include "engine/animation/SkeletonState.h"
#include "engine/animation/SkeletonUi.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/tween/TweenComponents.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/kit/io/MemoryStream.h"
#include "foundation/GameEventType.h"
#include "foundation/LanguageText.h"
#include "foundation/UIEventDefine.h"
#include "support/ConsoleCapture.h"
#include "support/RecordingLobbyNeighbours.h"
#include "support/hooks/RecordingTutorialHooks.h"
#include "support/BattleServicesDouble.h"

namespace BattleUI_Sys_End_test {

using World = battle_view::test::BattleViewWorld;

// The lobby side of the battle: leaving is counted; the tutorial controller is optional.
class Services : public BattleServicesDouble {
public:
    void ExitBattle() override { ++exits; }
    // Starts out true in the field below, so a false seen after leaving can only come from a call
    // made here.
    void IsInBattle(bool value) override { inBattle = value; }
    // Read through the pointer at call time, so a test may set or clear guide while the world is
    // already running.
    BattleGuideHook* GuideController() const override { return guide; }
    int exits = 0;
    bool inBattle = true;
    BattleGuideHook* guide = nullptr;
};

// Stands in for the link that carries the reconnection request and keeps the messages as (type,
// body) pairs in sending order.
class Link : public LobbyOlderLink {
public:
    void SendMsg(std::int32_t type, std::int32_t body) override { sent.emplace_back(type, body); }
    std::vector<std::pair<std::int32_t, std::int32_t>> sent;
};

class EndTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each text key resolves to itself, so the expected widget texts in these tests are the
        // keys and do not depend on a language table.
        SetLanguageTextSource([](const std::string& key, std::span<const engine::Boxed>) { return key; });
        CallLog::Enable(true);
        // Logged() searches all the entries held, so lines left by an earlier test could satisfy a
        // later expectation.
        CallLog::Clear();
        world = std::make_unique<World>(engine::RuntimeConfig{}, &services);
    }
    void TearDown() override {
        // The world goes first, while the text source, hooks and tables that its objects may use
        // are still in place.
        world.reset();
        SetLanguageTextSource(nullptr);
        CallLog::Enable(false);
        AppHook<TutorialHooks>::Set(nullptr);
        AppHook<LobbyNeighbours>::Set(nullptr);
        GameCenter::gameMainSystem.reset();
        SrcFactory::t_expContainer.reset();
    }
    BattleUI_Sys& Screen() { return *world->screen; }
    // Looked up again on every call because the session is static and rebuilding the world may
    // replace its state.
    BattleState& State() { return *World::Session().State; }
    // Matches a whole entry, arguments included, at any position; neither order nor number of
    // occurrences is checked.
    bool Logged(const std::string& entry) const {
        for (const auto& e : CallLog::Entries()) {
            if (e == entry) return true;
        }
        return false;
    }
    // The copies of an original shown beside an anchor with the given text.
    static int CopiesWithText(const engine::Transform* anchor, const std::string& original, const std::string& text) {
        int count = 0;
        // Copies are siblings of the anchor, so the search covers the children of its parent. A
        // null anchor or one without a parent gives 0.
        const engine::Transform* parent = anchor ? anchor->Parent() : nullptr;
        for (int i = 0; parent != nullptr && i < parent->ChildCount(); ++i) {
            const engine::SceneObject* child = parent->GetChild(i)->Owner();
            // A name only has to begin with the original's name, so a copy with a suffix still
            // counts. Inactive objects are passed over, which leaves out a hidden template.
            if (child->Name().rfind(original, 0) != 0 || !child->ActiveSelf()) continue;
            const auto* label = child->GetComponentInChildren<engine::Text>(true);
            if (label != nullptr && label->GetText() == text) ++count;
        }
        return count;
    }
    // A frame is 1/30 s. The cast drops any fraction and the extra frame makes up for it: 2.5
    // gives 75 + 1 = 76 frames, 1.1 gives 34.
    void Seconds(float seconds) { world->runtime.Frames(static_cast<int>(seconds * 30) + 1); }

    // Declared before world, which is given its address and calls it for as long as it lives;
    // members are destroyed in reverse order.
    Services services;
    battle_view::test::BackKeyStack keys;
    std::unique_ptr<World> world;
};

TEST_F(EndTest, TheEndDisplaysShowTheReasonThenTheEndScreenTwoSecondsLater) {
    struct Case {
        const char* name;
        bool victory;
        GameOverReason reason;
        std::int32_t localIndex;
        // Column and row of the cell where the surrender text must pop up, or nullopt when no such
        // text may appear.
        std::optional<std::pair<std::int32_t, std::int32_t>> popCell;
        const char* tip;         // centre tip, "" for none
        const char* screenText;  // the victory screen's text, "" when the view keeps its own
    };
    // The reason text depends on the result as well as the reason. A surrender pops up over the
    // board only for the winner, at (4, 1) for player 0 and (1, 1) for player 1, while the round
    // limit shows its centre tip to winner and loser alike.
    const Case cases[] = {
        {"won by surrender", true, GameOverReason::PlayerSurrendered, 0, std::pair{4, 1}, "", "brul_对手投降"},
        {"won by surrender as player 1", true, GameOverReason::PlayerSurrendered, 1, std::pair{1, 1}, "",
         "brul_对手投降"},
        {"won at the round limit", true, GameOverReason::RoundLimit, 0, std::nullopt, "brul_生命高的玩家获胜",
         "brul_生命高的玩家获胜"},
        {"won on a draw", true, GameOverReason::RoundLimitDrawRandomWinner, 0, std::nullopt, "brul_最终回合生命相同",
         "brul_最终回合生命相同"},
        {"won by disconnection", true, GameOverReason::OpponentDisconnected, 0, std::nullopt, "", "brul_对手掉线"},
        {"won on lives", true, GameOverReason::PlayerHpZero, 0, std::nullopt, "", ""},
        {"lost by surrender", false, GameOverReason::PlayerSurrendered, 0, std::nullopt, "", ""},
        {"lost at the round limit", false, GameOverReason::RoundLimit, 0, std::nullopt, "brul_生命高的玩家获胜", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Destroyed before the next is made: a plain assignment would build the new world while
        // the old one still lived, and both use the same static session.
        world.reset();
        world = std::make_unique<World>(engine::RuntimeConfig{}, &services);
        World::Session().LocalPlayerIndex = c.localIndex;
        // Set in both kinds of case so that the defeat branch below can show the end screen
        // clearing it.
        World::Session().isFail = true;
        Screen().EndReason = c.reason;
        // Opened on purpose, as the end display has to close it.
        Screen().SettingsPanel->Owner()->SetActive(true);
        // Recording starts once the new world stands, because the animator lines are compared as
        // complete lists below.
        auto& log = engine::test::AnimatorLog::Start();
        CallLog::Clear();
        c.victory ? Screen().ShowVictory() : Screen().ShowDefeat();

        // The first step ran inside the start.
        EXPECT_EQ(State().CurrentPhase, GamePhase::RoomClosedPhase);
        // The phase clock restarts together with the change of phase.
        EXPECT_EQ(State().PhaseElapsed, 0);
        EXPECT_FALSE(Screen().SettingsPanel->Owner()->ActiveSelf());
        EXPECT_TRUE(Screen().FinalRoundHint->ActiveSelf());
        EXPECT_EQ(Screen().FinalRoundText->GetText(), "brul_对局结束");
        // The arms are indexed by side of the screen, 0 for the local player and 1 for the
        // opponent, whatever LocalPlayerIndex is: the case won as player 1 still expects arm 1 to
        // die.
        const std::size_t losing = c.victory ? 1 : 0;
        EXPECT_EQ(log.Lines(Screen().ArmAnimator[losing].TryGet()),
                  (std::vector<std::string>{"Play vornDeadshake", "Play Dead"}));
        EXPECT_TRUE(log.Lines(Screen().ArmAnimator[1 - losing].TryGet()).empty());
        EXPECT_TRUE(Logged("AudioPlayer.PlayUI EXPLOSION_Long_Distant_with_Tail_stereo"));
        world->runtime.Frames(1);
        // Counted after one frame. The text is the key itself, and the copy stands beside
        // AnnouncementPos although its position is that of a board cell.
        const int pops = CopiesWithText(Screen().AnnouncementPos.TryGet(), "TextPopTemplate", "brul_战斗_对手投降");
        EXPECT_EQ(pops, c.popCell ? 1 : 0);
        if (c.popCell) {
            // On the middle of the opponent's half.
            const engine::Transform* parent = Screen().AnnouncementPos->Parent();
            const auto expected = world->Cell(c.popCell->first, c.popCell->second).landpoint->GetTransform()->Position();
            bool found = false;
            for (int i = 0; i < parent->ChildCount(); ++i) {
                const engine::Transform* child = parent->GetChild(i);
                if (child->Owner()->Name().rfind("TextPopTemplate", 0) == 0 && child->Owner()->ActiveSelf()) {
                    // Compares squared distance, so the pop must lie within 0.001 units of the
                    // cell's landing point.
                    found = found || (child->Position() - expected).sqrMagnitude() < 1e-6f;
                }
            }
            EXPECT_TRUE(found);
        }
        // With an empty tip this looks for active copies without text and expects none.
        EXPECT_EQ(CopiesWithText(Screen().CenterTipPos.TryGet(), "CenterTipTemplate", c.tip), *c.tip ? 1 : 0);
        // The interval starts at 0.6 s and one frame has already run, leaving 0.6 - 1/30, about
        // 0.567. Without a tip it stays 0.
        EXPECT_FLOAT_EQ(Screen().TipInterval, *c.tip ? 0.6f - 1.0f / 30 : 0.0f);

        engine::SceneObject* endScreen = (c.victory ? Screen().VictoryScreen : Screen().DefeatScreen).TryGet();
        // One frame has run already, so this reaches 56 frames, about 1.87 s; the 8 that follow
        // make 64, about 2.13 s. The two checks bracket the two-second delay.
        world->runtime.Frames(55);
        EXPECT_FALSE(endScreen->ActiveSelf()) << "shown before two seconds";
        world->runtime.Frames(8);
        ASSERT_TRUE(endScreen->ActiveSelf());
        EXPECT_TRUE(Logged(c.victory ? "AudioPlayer.PlayUI Victory" : "AudioPlayer.PlayUI Defeat"));
        if (c.victory) {
            // An empty expectation means that the end display left the text empty, as after a win
            // on lives.
            EXPECT_EQ(Screen().VictoryScreenText->GetText(), c.screenText);
        } else {
            EXPECT_FALSE(World::Session().isFail);
        }
        engine::SkeletonUi* skeleton = (c.victory ? Screen().m_winSkeleton : Screen().m_failSkeleton).TryGet();
        ASSERT_NE(skeleton, nullptr);
        EXPECT_EQ(skeleton->AnimationState()->GetCurrent(0)->AnimationName(), "in");
        Seconds(1.1f);
        // Fetched again because the finished "in" entry has been replaced on track 0 by the
        // looping one.
        auto idle = skeleton->AnimationState()->GetCurrent(0);
        EXPECT_EQ(idle->AnimationName(), "idle");
        EXPECT_TRUE(idle->loop);
    }
}

TEST_F(EndTest, TheBackKeyOnTheEndScreenLeavesTheBattleAndTakesEveryHandlerBack) {
    EventManager& events = EventManager::Instance();
    // Confirms that the screen registered its handler in the first place; without this the zero
    // counts at the end would prove nothing.
    ASSERT_EQ(events.HandlerCount(engine::EnumValue(GameEventType::OnConnect)), 1u);
    Screen().ShowVictory();
    // The key is pressed only after the two-second delay, when the end screen is up.
    Seconds(2.1f);
    ASSERT_TRUE(Screen().VictoryScreen->ActiveSelf());
    Player::IsInBattle = true;
    // Any pending message types will do; leaving has to empty the list.
    World::Session().msgType = {10, 11};
    battle_view::test::BackKeyStack::Press();
    EXPECT_EQ(services.exits, 1);
    // Two separate flags record being in battle, the static one on Player and the one passed to
    // the services, and leaving must clear both.
    EXPECT_FALSE(Player::IsInBattle);
    EXPECT_FALSE(services.inBattle);
    EXPECT_TRUE(World::Session().msgType.empty());
    EXPECT_TRUE(Logged("AudioPlayer.Stop 2"));
    for (UIEventDefine event : {UIEventDefine::UIBattleInitInfo, UIEventDefine::UIDeployState,
                                UIEventDefine::UIDeployEndState, UIEventDefine::UIBattleWaiting}) {
        EXPECT_EQ(events.HandlerCount(engine::EnumValue(event)), 0u);
    }
    EXPECT_EQ(events.HandlerCount(engine::EnumValue(GameEventType::OnConnect)), 0u);
    // A second close of the same screen does not leave twice.
    Screen().ReturnToMenu();
    EXPECT_EQ(services.exits, 1);
}

TEST_F(EndTest, LeavingAReplayReopensTheReplayListAndLeavingABattleDoesNot) {
    for (bool replay : {false, true}) {
        SCOPED_TRACE(replay ? "replay" : "battle");
        world.reset();
        world = std::make_unique<World>(engine::RuntimeConfig{}, &services);
        State().IsReplay = replay;
        int reopened = 0;
        // The closure refers to a counter local to this pass of the loop, so the handler is taken
        // off again before the counter goes out of scope.
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIOpenBattleVideo, Callback<>::FromClosure(engine::Ref<BattleUI_Sys>(&Screen()), [&reopened] { ++reopened; }));
        Screen().ReturnToMenu();
        EXPECT_EQ(reopened, replay ? 1 : 0);
        EventManager::Instance().UnRegisterType(UIEventDefine::UIOpenBattleVideo);
    }
}

TEST_F(EndTest, TheDefeatHelpIsHiddenWhileTheTutorialGuidesANewPlayerAndAfterAMeteorBout) {
    struct Case {
        const char* name;
        bool guiding;
        std::int32_t guideId;
        PreBattlePageKind page;
        bool shown;
    };
    // Steps 61 and 62 mark the boundary: the help is hidden at 61 and shown from 62. The id counts
    // only while the guide is running, so id 10 without a guide still shows it. A meteor bout
    // hides it with no guide at all.
    const Case cases[] = {
        {"guide step 61", true, 61, PreBattlePageKind::PointsMatch, false},
        {"guide step 62", true, 62, PreBattlePageKind::PointsMatch, true},
        {"no guide", false, 10, PreBattlePageKind::PointsMatch, true},
        {"meteor bout", false, 100, PreBattlePageKind::MeteorBout, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tutorial = std::make_shared<RecordingTutorialHooks>();
        tutorial->formExists = true;
        tutorial->guide = c.guiding;
        tutorial->guideId = c.guideId;
        // The hook and the page are in place before the world is built, so both its construction
        // and the defeat display see this case's values.
        AppHook<TutorialHooks>::Set(tutorial);
        GameCenter::gameMainSystem = std::make_unique<GameMainSystem>();
        GameCenter::gameMainSystem->PreBattlePage = c.page;
        world.reset();
        world = std::make_unique<World>(engine::RuntimeConfig{}, &services);
        // Begins in the opposite state, so the end display must really switch the object; an
        // untouched one fails in every case.
        Screen().LoseHelp->SetActive(!c.shown);
        Screen().ShowDefeat();
        Seconds(2.1f);
        ASSERT_TRUE(Screen().DefeatScreen->ActiveSelf());
        EXPECT_EQ(Screen().LoseHelp->ActiveSelf(), c.shown);
    }
}

// The hold is triggered by a change in the opponent's shown number, not by comparing lives: a
// refresh that leaves the text alone sends nothing.
TEST_F(EndTest, TheLivesRefreshPausesTheTutorialOnTheOpponentsHurt) {
    class HurtGuide : public battle_view::test::RecordingGuide {
    public:
        void SetHurtSnspend(bool hold) override { holds.push_back(hold); }
        std::vector<bool> holds;
    } hurt;
    services.guide = &hurt;
    World::Session().LocalPlayerData().SetLife(20);
    World::Session().OpponentPlayerData().SetLife(20);
    Screen().UpdatePlayerHealthBars();
    World::Session().OpponentPlayerData().SetLife(17);
    Screen().UpdatePlayerHealthBars();
    Screen().UpdatePlayerHealthBars();
    EXPECT_EQ(Screen().P1BloodBar->GetText(), "20");
    EXPECT_EQ(Screen().P2BloodBar->GetText(), "17");
    // The first refresh changed the shown "" to 20, the second 20 to 17; the third changed nothing.
    EXPECT_EQ(hurt.holds, (std::vector<bool>{true, true}));
    // The guide is a local object while the world lives on until TearDown, so the pointer is
    // cleared before the guide is destroyed.
    services.guide = nullptr;
}

TEST_F(EndTest, TheTutorialBattlesVictoryShowsTheVictoryScreenWithoutAServerResult) {
    struct Case {
        const char* name;
        bool tutorial;
        bool victorious;
        GamePhase phase;
        bool shown;
    };
    // Three conditions must hold together: a guide controller is present, the screen is marked
    // victorious and the phase is BattleEndPhase. Each of the other cases breaks just one of them.
    const Case cases[] = {
        {"the scripted battle won at its game over", true, true, GamePhase::BattleEndPhase, true},
        {"the scripted battle at its game over before the controller's victory", true, false,
         GamePhase::BattleEndPhase, false},
        {"the scripted battle still deploying", true, true, GamePhase::DeployPhase, false},
        {"a server battle waits for the server's result", false, true, GamePhase::BattleEndPhase, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        battle_view::test::RecordingGuide guide;
        services.guide = c.tutorial ? &guide : nullptr;
        world.reset();
        world = std::make_unique<World>(engine::RuntimeConfig{}, &services);
        // Drops what building the world logged, so a Victory sound found later belongs to this
        // case.
        CallLog::Clear();
        Screen().IsVictorious = c.victorious;
        State().CurrentPhase = c.phase;
        // No Show call is made here: the frames alone must notice the state and start the display.
        // 2.5 s also covers its two-second delay.
        Seconds(2.5f);
        EXPECT_EQ(Screen().VictoryScreen->ActiveSelf(), c.shown);
        EXPECT_EQ(Logged("AudioPlayer.PlayUI Victory"), c.shown);
        if (c.shown) {
            EXPECT_EQ(State().CurrentPhase, GamePhase::RoomClosedPhase) << "the end display closed the room";
            // Once: the room is closed, so later frames do not start the display again.
            CallLog::Clear();
            Seconds(2.5f);
            EXPECT_FALSE(Logged("AudioPlayer.PlayUI Victory"));
        }
        // The world is destroyed before the guide it can reach through services, which ends with
        // this pass of the loop.
        world.reset();
        services.guide = nullptr;
    }
    // Each pass leaves world empty, so the fixture gets a working one back.
    world = std::make_unique<World>(engine::RuntimeConfig{}, &services);
}

TEST_F(EndTest, TheReconnectionRequestGoesOnTheOlderLinkWhenThereIsOne) {
    auto neighbours = std::make_shared<RecordingLobbyNeighbours>();
    AppHook<LobbyNeighbours>::Set(neighbours);
    Screen().BeginReconnect();  // no link: nothing to send, nothing breaks
    auto link = std::make_shared<Link>();
    neighbours->gsLink = link;
    // A speeded-up battle must return to normal time when reconnecting, so the scale starts away
    // from 1.
    engine::Time::SetScale(3);
    Screen().BeginReconnect();
    // Exactly one message: the earlier call without a link was not kept and sent later.
    EXPECT_EQ(link->sent, (std::vector<std::pair<std::int32_t, std::int32_t>>{{10002, 1}}));
    EXPECT_FLOAT_EQ(engine::Time::Scale(), 1.0f);
}

// Covers a full restore with one plan that can be shown and two that cannot, then a state with no
// ReconnectInfo.
TEST_F(EndTest, ASavedBoardRestoresManaTheBurnAndThePlansThatHaveAViewAndACell) {
    using battle::test::BoardBuilder;
    BattleUI_HandCard* shown = world->Deal(0, BoardBuilder::UnitCard(1001, 1, 1, RaceEnum::Empire, 3), 1);
    // This card does have a view, so its plan can fail only because of the cell.
    BattleUI_HandCard* offBoard = world->Deal(0, BoardBuilder::UnitCard(1002, 1, 1, RaceEnum::Empire, 2), 2);
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(offBoard, nullptr);
    BattlefieldState saved;
    saved.HasCardChangePhase = false;
    saved.ReconnectInfo = std::make_shared<ReconnectInfo>();
    // The local player is index 0 here, so p0Mana goes to the local side and p1Mana to the
    // opponent.
    saved.ReconnectInfo->p0Mana = 6;
    saved.ReconnectInfo->p1Mana = 4;
    saved.ReconnectInfo->BurnedCardThisRound = std::make_shared<HandCard>(9, BoardBuilder::UnitCard(1009, 1, 1, RaceEnum::Empire, 1), false);
    // The second number matches the id a card was dealt with, and the fourth and fifth are the
    // cell. Plan 1 finds its view and cell (1, 1); plan 2 has a view but no cell at column 9; plan
    // 77 has no view.
    saved.ReconnectInfo->DeploymentThisRound = {CardUsePlan(1001, 1, 3, 1, 1, true), CardUsePlan(1002, 2, 3, 9, 1, true),
                                                CardUsePlan(1003, 77, 3, 2, 1, true)};
    // Hidden beforehand so that the restore has to bring it back.
    Screen().EndTurnButton->SetActive(false);
    engine::test::ConsoleCapture console;
    Screen().ReconnectInitBattlefield(saved);
    playBattleData& local = World::Session().LocalPlayerData();
    EXPECT_EQ(World::Session().OpponentPlayerData().RemainingMana(), 4);
    // The round's maximum is the saved mana as it stands; the burn and the plans alter only what
    // remains.
    EXPECT_EQ(Screen().RoundMaxMana, 6);
    // 6, one more for the burn, less the one shown plan's 3.
    EXPECT_EQ(local.RemainingMana(), 4);
    EXPECT_EQ(local.RoundBurnedCard, saved.ReconnectInfo->BurnedCardThisRound);
    // All three plans stay in the round's data, including the two that could not be shown on the
    // board.
    EXPECT_EQ(local.RoundDeployPlan.size(), 3u);
    EXPECT_EQ(shown->Deployed(), &world->Cell(1, 1));
    EXPECT_EQ(offBoard->Deployed(), nullptr);
    // One error for the missing cell and one for the missing view; neither stops the rest of the
    // restore.
    EXPECT_EQ(console.Count(engine::LogKind::Error), 2);
    EXPECT_FALSE(State().HasCardChangePhase);
    EXPECT_TRUE(Screen().EndTurnButton->ActiveSelf());
    // A saved board without its reconnect part changes nothing.
    BattlefieldState bare;
    Screen().ReconnectInitBattlefield(bare);
    EXPECT_EQ(local.RemainingMana(), 4);
}

// ---- The player level after a battle ----

class ExpTest : public EndTest {
protected:
    // Levels 1 to 3 need 100, 200 and 300 experience and give 5, 6 and 7 stamina.
    void Levels(bool empty = false) {
        // A new container each time, so rows erased by one test or loop pass do not carry over.
        // The empty form is a table without rows, not a null table.
        auto table = std::make_shared<T_expContainer>();
        if (!empty) {
            for (std::int32_t lv = 1; lv <= 3; ++lv) {
                auto row = std::make_shared<T_expBean>();
                row->SetLv(lv);
                row->SetExp(lv * 100);
                row->SetSpirit(4 + lv);
                table->GetList().push_back(row);
            }
        }
        SrcFactory::t_expContainer = table;
    }
};

TEST_F(ExpTest, AGainRaisesAtMostOneLevelAndStopsAtTheLastRow) {
    struct Case {
        const char* name;
        std::int32_t level, exp, gain;
        std::int32_t levelAfter, expAfter, vitalityGain;
        bool broadcast;
        const char* bar;
    };
    // From level 1 with 90, a gain of 30 makes 120; the row's 100 is taken off, leaving level 2
    // with 20. The stamina is 5, from the row of level 1 and not the new level. At level 3, 250 +
    // 100 = 350 is held at that row's 300, with no broadcast.
    const Case cases[] = {
        {"crossing the first row", 1, 90, 30, 2, 20, 5, true, "20/200"},
        {"below the first row's level", 0, 90, 30, 1, 20, 5, true, "20/100"},
        {"within a level", 2, 10, 30, 2, 40, 6, true, "40/200"},
        {"at the last row", 3, 250, 100, 3, 300, 7, false, "300/300"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Levels();
        Player::SaveData->Level = c.level;
        Player::SaveData->Exp = c.exp;
        // A fixed start value lets the stamina be checked as 10 plus the gain of the row.
        Player::SaveData->Vitality = 10;
        std::vector<std::int32_t> levels;
        // The closure refers to the vector of this pass, so the handler is removed at the end of
        // the pass; one left behind would write to a destroyed vector.
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIChangePlayerLv,
            Callback<std::int32_t>::FromClosure(engine::Ref<BattleUI_Sys>(&Screen()), [&levels](std::int32_t lv) { levels.push_back(lv); }));
        Screen().VictoryScreen->SetActive(true);
        Screen().StartScreenRoutine(Screen().ShowExp(c.gain));
        // Allows 1.05 s before counting starts, 0.05 s for each point and 0.2 s to spare. A gain
        // of 30 gives 2.75 s, a gain of 100 gives 6.25 s.
        Seconds(1.05f + 0.05f * c.gain + 0.2f);
        EXPECT_EQ(Player::SaveData->Level, c.levelAfter);
        EXPECT_EQ(Player::SaveData->Exp, c.expAfter);
        EXPECT_EQ(Player::SaveData->Vitality, 10 + c.vitalityGain);
        // The event carries the new level and is sent once when the level rises, and not at all
        // otherwise.
        EXPECT_EQ(levels, c.broadcast ? std::vector<std::int32_t>{c.levelAfter} : std::vector<std::int32_t>{});
        EXPECT_EQ(Screen().sliderText->GetText(), c.bar);
        EXPECT_EQ(Screen().lvText->GetText(), "LV " + std::to_string(c.levelAfter));
        EXPECT_EQ(Screen().strengthText->GetText(), "+" + std::to_string(c.vitalityGain));
        EventManager::Instance().UnRegisterType(UIEventDefine::UIChangePlayerLv);
    }
}

TEST_F(ExpTest, WithoutLevelRowsNothingChangesAndOneErrorIsWritten) {
    for (bool empty : {true, false}) {
        SCOPED_TRACE(empty ? "empty table" : "a level without row");
        Levels(empty);
        Player::SaveData->Level = empty ? 1 : 0;
        Player::SaveData->Exp = 50;
        // Level 0 is below the first row: give the table a gap instead (rows 1 and 3).
        if (!empty) {
            auto& rows = SrcFactory::t_expContainer->GetList();
            // Removes level 2 and keeps 1 and 3, so the player's level lies within the table's
            // range but has no row of its own.
            rows.erase(rows.begin() + 1);
            Player::SaveData->Level = 2;
        }
        engine::test::ConsoleCapture console;
        Screen().StartScreenRoutine(Screen().ShowExp(40));
        Seconds(1.5f);
        EXPECT_EQ(Player::SaveData->Level, empty ? 1 : 2);
        // The gain of 40 is dropped completely when the level has no row, not added without a
        // level check.
        EXPECT_EQ(Player::SaveData->Exp, 50);
        EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
    }
}

// The stamina gain rises and goes; a raised level's text grows and fades, then goes with both its tweens.
TEST_F(ExpTest, TheGainAndTheNewLevelShowUntilTheirTweensEnd) {
    Levels();
    Player::SaveData->Level = 1;
    // 90 + 30 passes the 100 of level 1, so the stamina text and the new-level text both appear.
    Player::SaveData->Exp = 90;
    Screen().VictoryScreen->SetActive(true);
    Screen().lvObj->SetActive(true);
    Screen().StartScreenRoutine(Screen().ShowExp(30));
    // Just past the opening delay of about one second, while both texts are still moving.
    Seconds(1.1f);
    engine::PositionTweener* strength = Screen().strengthTween.TryGet();
    ASSERT_NE(strength, nullptr);
    EXPECT_TRUE(strength->Owner()->ActiveSelf());
    EXPECT_TRUE(strength->Enabled());
    ASSERT_TRUE(Screen().effectText->Owner()->ActiveSelf());
    EXPECT_EQ(Screen().effectText->GetText(), "LV 2");
    EXPECT_TRUE(Screen().effectTween->Enabled());
    EXPECT_TRUE(Screen().effectAlpha->Enabled());
    // By now the tweens have ended, and their end handlers must have hidden the objects and
    // switched the tweens off, ready for another display.
    Seconds(1.2f);
    EXPECT_FALSE(strength->Owner()->ActiveSelf());
    EXPECT_FALSE(strength->Enabled());
    EXPECT_FALSE(Screen().effectText->Owner()->ActiveSelf());
    EXPECT_FALSE(Screen().effectTween->Enabled());
    EXPECT_FALSE(Screen().effectAlpha->Enabled());
    // Each end handler took itself off: a second display hides again after its own tween.
    Player::SaveData->Exp = 0;
    Screen().StartScreenRoutine(Screen().ShowExp(10));
    Seconds(1.1f);
    EXPECT_TRUE(strength->Owner()->ActiveSelf());
    EXPECT_FALSE(Screen().effectText->Owner()->ActiveSelf());  // no level this time
    Seconds(1.2f);
    EXPECT_FALSE(strength->Owner()->ActiveSelf());
}

// The head change carries the gained experience as one int; a stream too short for it shows nothing.
TEST_F(ExpTest, TheHeadChangeReadsTheGainFromItsStream) {
    Levels();
    Player::SaveData->Level = 2;
    Player::SaveData->Exp = 10;
    Screen().VictoryScreen->SetActive(true);
    // The value 30 as a four-byte integer, lowest byte first.
    std::vector<std::uint8_t> bytes{30, 0, 0, 0};
    Common::MemoryStream gain(bytes, false);
    Screen().OnChangeHead(gain);
    // Long enough for the delay, 30 points at 0.05 s each and a margin, after which 10 + 30 = 40.
    Seconds(1.1f + 0.05f * 30 + 0.2f);
    EXPECT_EQ(Player::SaveData->Exp, 40);

    // Two of the four bytes needed: the read fails, one error is written and the experience stays
    // at 40.
    std::vector<std::uint8_t> half{30, 0};
    Common::MemoryStream shortStream(half, false);
    // Created after the first head change, so the single error counted belongs to the short
    // stream.
    engine::test::ConsoleCapture console;
    Screen().OnChangeHead(shortStream);
    Seconds(1.5f);
    EXPECT_EQ(Player::SaveData->Exp, 40);
    EXPECT_EQ(console.Count(engine::LogKind::Error), 1);
}

}  // namespace BattleUI_Sys_End_test
