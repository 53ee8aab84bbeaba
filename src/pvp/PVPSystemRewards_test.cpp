/*
 * Feeds hand-built server answers for ladder and training-ground results straight into the PvP
 * system's handlers and checks what reaches the player data, the lobby, the sent requests and the
 * broadcast events. The ladder tests share a fixture that pins the server clock and makes a lobby;
 * the training-ground tests run on the base fixture and make a lobby where they need one. Results
 * are read from recorders such as requests->sent, events, sdk->marks and tutorial->steps. Those
 * keep growing within a test, so loops over cases empty the ones they check before the next
 * message. Reward limits and level rows are loaded before the handler that depends on them runs.
 */
#include "pvp/PVPSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "pvp/screens/PvpResult.h"
#include "support/RecordingLobbyNeighbours.h"
#include "support/pvp/PvpTestFixture.h"

namespace PVPSystemRewards_test {

using pvptest::PVPSystemTest;
using pvptest::RewardOf;

// A ladder result with a fixed best grade and extra score. The 7 is what the loss test expects
// back in PVP_DanBest, so changing it here breaks that test.
std::shared_ptr<ResJifenRewardMessage> LadderResult(std::int32_t win, std::int64_t change, std::int32_t rewardTimes,
                                                    PVPSystem::Rewards rewards = {}) {
    auto m = std::make_shared<ResJifenRewardMessage>();
    m->Win(win);
    m->ChangeScore(change);
    m->RewardTimes(rewardTimes);
    m->Rewards(std::move(rewards));
    m->MaxGrade(7);
    m->ExtraScore(1);
    return m;
}

// winTimes is the running total of wins, not an increment: the handler's result is a YuLeWinTime
// equal to it, as the first training-ground test checks.
std::shared_ptr<ResYuleRewardMessage> FunResult(std::int32_t win, std::int32_t winTimes, std::int32_t rewardTimes,
                                                PVPSystem::Rewards rewards = {}) {
    auto m = std::make_shared<ResYuleRewardMessage>();
    m->Win(win);
    m->WinTimes(winTimes);
    m->RewardTimes(rewardTimes);
    m->Rewards(std::move(rewards));
    return m;
}

class PVPSystemLadderTest : public PVPSystemTest {
protected:
    // The base set-up has to come first because the clock, the lobby and the listeners build on
    // it. The log is emptied last, so entries written while the lobby was being made cannot count
    // towards a test's expectations.
    void SetUp() override {
        PVPSystemTest::SetUp();
        ServerTime(1767225600);
        lobby = Lobby();
        ASSERT_NE(lobby, nullptr);
        Listen(UIEventDefine::UIPVPJiFenRefresh, "jifen");
        Listen(UIEventDefine::UIPVPRaceRefresh, "race");
        CallLog::Clear();
    }

    // A text of the lobby's reward panel.
    std::string PanelText(const char* path) const {
        engine::Transform* child = lobby->goBonus->GetTransform()->Find(path);
        return child ? child->Owner()->GetComponent<engine::Text>()->GetText() : "<none>";
    }

    // Counts log entries equal to the whole text; an entry that merely starts with it is not
    // counted.
    std::size_t Count(const std::string& entry) const {
        const auto& log = CallLog::Entries();
        return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
    }

    // Null until SetUp has run; the assertion there stops a test before its body could use a null
    // lobby.
    GameMain* lobby = nullptr;
};

// The request starts a wait and the answer ends it, and ending it is what opens the form. The
// score of 1 set beforehand differs from the expected 5, so the check proves that the answer was
// stored.
TEST_F(PVPSystemLadderTest, TheStandingEndsTheWaitWhichOpensTheWorldLeague) {
    Player::PlayerData->PVP_DanIntegral = 1;
    Pvp().RequestJiFenScore();
    ASSERT_EQ(SentOf(ReqJifenScoreMessage::ID).size(), 1u);

    ResJifenScoreMessage standing;
    standing.Score((std::int64_t{1} << 32) + 5);  // the low 32 bits are kept
    standing.MaxGrade(3);
    standing.ContinuousWinTimes(4);
    // The message carries the season's end as an absolute server time, while the system keeps the
    // seconds left. With the clock pinned at 1767225600 by SetUp, an end 900 later must give 900.
    standing.SeasonTime(1767225600 + 900);
    Pvp().onResJifenScoreHandler(standing);

    EXPECT_EQ(Player::PlayerData->PVP_DanIntegral, 5);
    EXPECT_EQ(Player::PlayerData->PVP_DanBest, 3);
    EXPECT_EQ(Pvp().ContinuousWinTimes, 4);
    EXPECT_EQ(Pvp().SeasonTime, 900.0f);
    EXPECT_EQ(Count("UIManager.Open UIPVPWorldForm"), 1u);
    EXPECT_EQ(events, std::vector<std::string>{"jifen"});
}

TEST_F(PVPSystemLadderTest, AnUnansweredWaitGivesUpAfterThreeSecondsWithoutTheForm) {
    Pvp().RequestJiFenScore();
    // 40 frames of 0.1 s make about 4 s, a clear margin over the 3 s wait, so rounding in the
    // summed frame times cannot leave it still running.
    for (int i = 0; i < 40; ++i) GameCenter::Update(0.1f);  // the hub's frames, past the wait's 3 s
    ResJifenScoreMessage late;
    // Once the wait has given up, a late answer must neither open the form nor broadcast the
    // ladder refresh.
    Pvp().onResJifenScoreHandler(late);
    Frames(1);
    EXPECT_EQ(Count("UIManager.Open UIPVPWorldForm"), 0u);
    EXPECT_TRUE(events.empty());
}

TEST_F(PVPSystemLadderTest, ALossUpdatesTheStandingButAsksNothingAndOpensNoPanel) {
    Player::PlayerData->PVP_DanIntegral = 100;
    // The leftover 9 shows that a loss resets the shown gain to 0 instead of leaving the last
    // win's value. The score change itself is still applied: 100 - 20 = 80.
    Pvp().AddPVPJiFenScroe = 9;
    // The loss carries a reward on purpose: the panel must stay closed because of the lost fight,
    // not because there was nothing to show.
    Pvp().OnRewardMessage(*LadderResult(0, -20, 3, {RewardOf(1, 5)}));
    EXPECT_EQ(Pvp().AddPVPJiFenScroe, 0);
    EXPECT_EQ(Pvp().AddPVPJiFenRace, 1);
    EXPECT_EQ(Player::PlayerData->PVP_DanIntegral, 80);
    EXPECT_EQ(Player::PlayerData->PVP_DanBest, 7);
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::PointsMatch);
    EXPECT_TRUE(SentOf(ReqJifenScoreMessage::ID).empty());
    EXPECT_FALSE(lobby->goBonus.TryGet()->ActiveSelf());
    EXPECT_EQ(events, std::vector<std::string>{"jifen"});
}

TEST_F(PVPSystemLadderTest, AWinShowsTheRewardOrGoldZeroByTheRewardLimit) {
    // The first limit belongs to the ladder and the second to the training ground.
    RewardLimits(10, 10);
    const struct {
        std::int32_t rewardTimes;
        std::int32_t rewards;
        std::string amount;  // the panel's amount text starts with it
        std::string line;
    } cases[] = {
        {9, 1, "25", ""}, {10, 1, "25", "over limit 10"}, {10, 0, "0", "over limit 10"}, {11, 2, "0", "over limit 10"},
        {9, 0, "0", ""},  // no reward below the limit: gold 0, no line
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rewardTimes) + "/" + std::to_string(c.rewards));
        requests->sent.clear();
        events.clear();
        PVPSystem::Rewards rewards;
        // Amounts differ by position (25, 26), so the amount text tells which reward was shown.
        for (std::int32_t i = 0; i < c.rewards; ++i) rewards.push_back(RewardOf(1, 25 + i));
        Pvp().OnRewardMessage(*LadderResult(1, 12, c.rewardTimes, rewards));

        EXPECT_EQ(Pvp().JiFenRewardTimes, c.rewardTimes);
        EXPECT_EQ(Pvp().AddPVPJiFenScroe, 12);
        EXPECT_EQ(SentOf(ReqJifenScoreMessage::ID).size(), 1u);
        ASSERT_TRUE(lobby->goBonus.TryGet()->ActiveSelf());
        EXPECT_EQ(lobby->PointsChange, 12);
        const std::string amount = mbtest::TextOf(lobby->textBonusCount);
        EXPECT_EQ(amount.substr(0, c.amount.size()), c.amount) << amount;
        EXPECT_EQ(PanelText("ImageWindow/TextBonusLabel1"), "brul_对战获胜");
        EXPECT_EQ(PanelText("ImageWindow/msgText"), c.line);
        EXPECT_EQ(events, std::vector<std::string>{"jifen"});
        // Hides the panel again, so that the next case's active check proves its own message
        // opened it.
        lobby->goBonus.TryGet()->SetActive(false);
    }
}

// The score change travels from the message to the lobby and, when the reward panel is closed, on
// to the result panel, which the lobby has made by then. The 33 must arrive there unchanged.
TEST_F(PVPSystemLadderTest, ClosingThePanelPlaysTheResultForTheScoreChange) {
    RewardLimits(10, 10);
    Pvp().OnRewardMessage(*LadderResult(1, 33, 1, {RewardOf(0, 5)}));
    lobby->CloseRewardPanel();
    engine::SceneObject* panel = lobby->m_PVPResultForm.TryGet();
    ASSERT_NE(panel, nullptr) << "the lobby made the result panel";
    PvpResult* result = panel->GetComponent<PvpResult>();
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->_addScore, 33);
    EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(PVPSystemLadderTest, TheHistoricScoreSetsTheHistoricTierAndTheRewardsAskForIt) {
    std::vector<T_arenaRankBean> rows(3);
    for (std::int32_t i = 0; i < 3; ++i) {
        // Ids start at 1 while the vector index starts at 0.
        rows[static_cast<std::size_t>(i)].SetId(i + 1);
        rows[static_cast<std::size_t>(i)].SetMax_exp(100);
        rows[static_cast<std::size_t>(i)].SetReward("[]");
    }
    LoadTable(SrcFactory::t_arenaRankContainer, rows);
    ResJifenScoreRewardInfoMessage info;
    info.HistoryScore(250);
    Pvp().OnScoreRewardInfoMessage(info);
    // The first check ties the handler to the shared tier calculation; the second pins the number,
    // so an error in that calculation cannot hide by appearing on both sides.
    EXPECT_EQ(Player::PlayerData->HistoryRank, Player::GetPlayerRankTier(250));
    EXPECT_EQ(Player::PlayerData->HistoryRank, 3);

    ResJifenScoreRewardMessage rewards;
    rewards.Result(5);  // ignored
    rewards.Rewards({RewardOf(0, 10)});
    Pvp().OnScoreRewardMessage(rewards);
    // Collecting score rewards sends a request for the reward info, whose answer is the message
    // that sets the historic tier. The count of 1 covers both handlers, so the info handler must
    // not send another request.
    EXPECT_EQ(SentOf(ReqJifenScoreRewardInfoMessage::ID).size(), 1u);
}

TEST_F(PVPSystemLadderTest, LuckyRacesAreGuardedAndBroadcastOutsideABattle) {
    const struct {
        std::vector<std::int32_t> races;
        bool inBattle;
        std::int32_t first;
        std::int32_t second;
        std::size_t broadcasts;
    } cases[] = {
        {{4, 9}, false, 4, 9, 1}, {{4, 9}, true, 4, 9, 0},     {{4}, false, 4, -1, 1},
        {{}, false, -1, -1, 1},   {{1, 2, 3}, false, 1, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.races.size());
        events.clear();
        GameCenter::gameMainSystem->IsInBattle = c.inBattle;
        ResJifenInfoMessage m;
        m.LuckyRaces(c.races);
        Pvp().OnResJifenRace(m);
        EXPECT_EQ(Pvp().PvpLuckyRace_1, c.first);
        EXPECT_EQ(Pvp().PvpLuckyRace_2, c.second);
        EXPECT_EQ(events.size(), c.broadcasts);
    }
    events.clear();
    // The lobby's battle return reaches the system's refresh through the neighbours' PvP hook.
    AppHook<LobbyNeighbours>::Set(std::make_shared<RecordingLobbyNeighbours>());
    AppHook<LobbyNeighbours>::Current().RaceRefresh();
    EXPECT_EQ(events, std::vector<std::string>{"race"});

    // The last case left races 1 and 2 behind, so the -1 values below can only come from the
    // shutdown.
    Pvp().UnInitialization();
    EXPECT_EQ(Pvp().PvpLuckyRace_1, -1);
    EXPECT_EQ(Pvp().PvpLuckyRace_2, -1);
}

// ---- the training ground ----

TEST_F(PVPSystemTest, TrainingGroundWinsCollectRewardsWithTheirLines) {
    // The training-ground limit is 5 here and the ladder's 10; the expected "over limit 5" proves
    // that the handler reads the right row.
    RewardLimits(10, 5);
    FunLevels({3, 5, 8});
    Listen(UIEventDefine::UIPVPYuLeRefresh, "yule");

    // The count equals the limit and no reward came, so one entry of zero gold is added to carry
    // the line. YuLeReward and YuLeString grow together, one text for each reward.
    Pvp().onResYuleRewardHandler(*FunResult(1, 1, 5));
    ASSERT_EQ(Pvp().YuLeReward.size(), 1u);
    EXPECT_EQ(Pvp().YuLeReward[0]->RewardType(), RewardType::Gold);
    EXPECT_EQ(Pvp().YuLeReward[0]->RewardNumber(), 0);
    EXPECT_EQ(Pvp().YuLeString, std::vector<std::string>{"over limit 5"});
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::FunMatch);
    EXPECT_EQ(Player::PlayerData->YuLeWinTime, 1);

    // Over the limit, three rewards: three entries each with the line; the lists accumulate.
    auto three = FunResult(1, 2, 6, {RewardOf(1, 1), RewardOf(1, 2), RewardOf(1, 3)});
    Pvp().onResYuleRewardHandler(*three);
    // One entry from the first result plus three from this one. Nothing is emptied between wins,
    // so rewards pile up until a loss or the popup's OK clears them.
    EXPECT_EQ(Pvp().YuLeReward.size(), 4u);
    EXPECT_EQ(Pvp().YuLeString, std::vector<std::string>(4, "over limit 5"));
    // Copies: the message's records are not referenced after the handler.
    EXPECT_NE(Pvp().YuLeReward[1], three->Rewards()[0]);
    EXPECT_EQ(Pvp().YuLeReward[1]->RewardNumber(), 1);

    // Below the limit: the win line.
    Pvp().onResYuleRewardHandler(*FunResult(1, 2, 1, {RewardOf(2, 7)}));
    EXPECT_EQ(Pvp().YuLeString.back(), "brul_对战获胜");
    EXPECT_EQ(events, std::vector<std::string>(3, "yule"));

    // A loss empties both lists; without a guiding tutorial nothing waits for the battle's end.
    Pvp().onResYuleRewardHandler(*FunResult(0, 2, 1));
    EXPECT_TRUE(Pvp().YuLeReward.empty());
    EXPECT_TRUE(Pvp().YuLeString.empty());
    EXPECT_TRUE(sdk->marks.empty());
}

TEST_F(PVPSystemTest, AGuidedLossReportsTheExitBattleStepWhenTheLobbyReturns) {
    GameMain* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    GameCenter::battleSystem = std::make_unique<StubBattleSystem>();

    // The same loss is sent twice, first without and then with a guiding tutorial, so the tutorial
    // state is the one difference that decides whether a callback is registered.
    Pvp().onResYuleRewardHandler(*FunResult(0, 0, 0));
    EXPECT_FALSE(lobby->battleOverCallback);  // no tutorial: nothing registered

    Tutorial().Guiding(true);
    Pvp().onResYuleRewardHandler(*FunResult(0, 0, 0));
    ASSERT_TRUE(lobby->battleOverCallback);
    // Drops steps recorded so far, so the count below covers just those reported while the battle
    // is being left. The 18 in the expected entry is kGuideExitBattle.
    tutorial->steps.clear();
    GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::FunMatch;
    lobby->ExitBattle();
    EXPECT_EQ(std::count(tutorial->steps.begin(), tutorial->steps.end(), "18 0"), 1);
    EXPECT_FALSE(lobby->battleOverCallback);  // run once
}

TEST_F(PVPSystemTest, ALevelUpSendsTheMarkOfTheNewLevelOnly) {
    RewardLimits(10, 10);
    // Each row holds the wins needed to pass that level, so level 2 starts at 3 wins and level 3
    // at 3 + 5 = 8. At 16 the last row is passed too, but the level stays at 3.
    FunLevels({3, 5, 8});
    const struct {
        std::int32_t before;
        std::int32_t after;
        std::vector<std::int32_t> marks;
    } cases[] = {
        {0, 9, {PVPSystem::kFunLevel3}},  // level 1 to 3 in one result
        {0, 3, {PVPSystem::kFunLevel2}},
        {3, 4, {}},   // level 2 stays 2
        {8, 16, {}},  // 3 to the last row (3): no change
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.before) + " -> " + std::to_string(c.after));
        sdk->marks.clear();
        // The handler compares the level of the stored win count with that of the new one, so the
        // old count must be in place before the message. For 0 to 9 that is level 1 to 3, and just
        // the mark of level 3 is sent, with none for the skipped level 2.
        Player::PlayerData->YuLeWinTime = c.before;
        Pvp().onResYuleRewardHandler(*FunResult(1, c.after, 1));
        EXPECT_EQ(sdk->marks, c.marks);
    }
    // Without training-ground rows every count is level 1: no mark.
    SrcFactory::t_funMatchContainer.reset();
    sdk->marks.clear();
    Player::PlayerData->YuLeWinTime = 0;
    Pvp().onResYuleRewardHandler(*FunResult(1, 50, 1));
    EXPECT_TRUE(sdk->marks.empty());
    EXPECT_EQ(Player::PlayerData->YuLeLevel(), 1);
}

TEST_F(PVPSystemTest, ALevelRewardBroadcastsTheRefreshThenTheLevelWithItsRewards) {
    // Both listeners write into one list, which makes the order of the two different events
    // visible: the refresh comes before the level-up.
    std::vector<std::string> seen;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIPVPYuLeRefresh,
                                                 Callback<>([&seen] { seen.push_back("refresh"); }));
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIPVPYuLeUp,
        Callback<std::int32_t, PVPSystem::Rewards>([&seen](std::int32_t level, PVPSystem::Rewards r) {
            seen.push_back("up " + std::to_string(level) + " " + std::to_string(r.size()));
        }));
    ResYuleLevelRewardMessage m;
    m.YuleLevel(3);
    m.Rewards({RewardOf(0, 100), RewardOf(1, 5)});
    Pvp().onResYuleLevelRewardHandler(m);
    EXPECT_EQ(seen, (std::vector<std::string>{"refresh", "up 3 2"}));
}

TEST_F(PVPSystemTest, TheWinsOfAllLevelsUpToOneAddUp) {
    FunLevels({3, 5, 8});
    const struct {
        std::int32_t level;
        // Level 3 gives 3 + 5 + 8 = 16. Level 5 lies beyond the three rows and adds nothing more,
        // and levels below 1 give 0.
        std::int32_t wins;
    } cases[] = {{3, 16}, {1, 3}, {0, 0}, {-2, 0}, {5, 16}};
    for (const auto& c : cases) EXPECT_EQ(Pvp().getYuLeTotalUpgroundCount(c.level), c.wins) << c.level;
}

TEST_F(PVPSystemTest, TheLobbysTrainingGroundReturnShowsBothListsAndEmptiesThemOnOk) {
    RewardLimits(10, 10);
    GameMain* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    GameCenter::battleSystem = std::make_unique<StubBattleSystem>();
    // Two rewards below the limit give two entries, each with the win line, which the popup must
    // show side by side.
    Pvp().onResYuleRewardHandler(*FunResult(1, 1, 1, {RewardOf(1, 3), RewardOf(0, 9)}));
    GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::FunMatch;
    lobby->ExitBattle();
    ASSERT_EQ(neighbours->popups.size(), 1u);
    EXPECT_EQ(neighbours->popups[0].rewards, 2u);
    EXPECT_EQ(neighbours->popups[0].texts, std::vector<std::string>(2, "brul_对战获胜"));
    // Invoking OK stands for the player's confirmation; it empties both lists together, so the
    // next win starts from nothing.
    neighbours->popups[0].onOk.Invoke();
    EXPECT_TRUE(Pvp().YuLeReward.empty());
    EXPECT_TRUE(Pvp().YuLeString.empty());
}

}  // namespace PVPSystemRewards_test
