/*
 * Feeds hand-built server messages to the magic-box system and checks its fields, events, overlay,
 * message boxes and posted requests. The fixture writes events as strings into one list in order
 * of arrival, so a comparison with that list checks both which events came and their order. Some
 * messages go through the network hook and others straight to the handlers. Several tests run a
 * table of cases over one system, so each case first resets the state it checks.
 */
#include "pvp/MagicBoxPVPSystem.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/PvpHooks.h"
#include "net/hooks/MagicBoxHook.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/mohe/MoheMessages.h"
#include "support/pvp/PvpTestFixture.h"

namespace MagicBoxPVPSystem_test {

using pvptest::RewardOf;

// Puts a new system into the hub for each test and subscribes to its events. Most of them land by
// name in the shared event list.
class MagicBoxPVPSystemTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        // The hub slot is where CurrentMagicBoxSystem() looks, so the system must be there before
        // M() is used.
        GameCenter::magicBoxSystem = std::make_unique<MagicBoxPVPSystem>();
        for (auto [event, name] : {std::pair{UIEventDefine::UIMagicBoxRefresh, "refresh"},
                                   std::pair{UIEventDefine::UIMagicBoxSave, "save"},
                                   std::pair{UIEventDefine::UIMagicBoxOpen, "open"},
                                   std::pair{UIEventDefine::UIMagicBoxJoin, "join"}}) {
            Listen(event, name);
        }
        // A lost battle's listeners read the counts as they stood before it.
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIMagicBoxFail, Callback<>([this] {
                                                         events.push_back("fail at " +
                                                                          std::to_string(M().FailTimes));
                                                     }));
        // The victory event carries the rewards, so its payloads are collected in a list of their
        // own and do not show up among the event names.
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIMagicBoxVictory,
            Callback<MagicBoxPVPSystem::Rewards>([this](MagicBoxPVPSystem::Rewards r) { victories.push_back(r); }));
    }

    // Dereferences without a check, so it is valid only while the hub holds the system that
    // SetUp() made.
    MagicBoxPVPSystem& M() { return *CurrentMagicBoxSystem(); }

    // Goes through the hook as a network answer would, so the link from hook to system is tested
    // along with the handler.
    void Deliver(const ResMoheWinTimesMessage& m) {
        Hook<MagicBoxHook>::Get()->onResMoheWinTimesHandler(std::make_shared<const ResMoheWinTimesMessage>(m));
    }

    std::vector<MagicBoxPVPSystem::Rewards> victories;
};

// Builds a run-state answer in which only the opening flag and the waiting cards vary, since these
// two choose the events. The win, loss and draw counts differ (3, 1 and 4), so mixing them up
// fails a check.
ResMoheWinTimesMessage RunState(std::int32_t opening, std::vector<std::int32_t> waiting) {
    ResMoheWinTimesMessage m;
    m.FreeTimes(2);
    m.OpenTimes(5);
    m.Opening(opening);
    m.WinTimes(3);
    m.FailTimes(1);
    m.DrawTimes(4);
    m.NextRace(6);
    m.RewardMulTimes(1);
    m.NextRewardTimesId(8);
    m.RewardMul(2);
    m.Cards({11, 12, 13});
    m.SelectCards(std::move(waiting));
    m.SelectRewardTimes({1, 2});
    return m;
}

TEST_F(MagicBoxPVPSystemTest, RunStateAnswersMirrorTheRunAndAnnounceAJoinOnce) {
    EXPECT_TRUE(M().IsJoined);  // before the first answer
    // The second row gives both a join and an open event: the flag is set, the run is open and
    // cards are waiting. In the third row Opening is 0, so the flag survives and only a refresh is
    // sent.
    const struct {
        std::string name;
        bool signedUp;
        std::int32_t opening;
        std::vector<std::int32_t> waiting;
        std::vector<std::string> events;
        bool joinedAfter;
    } cases[] = {
        {"open without a sign-up", false, 1, {}, {"refresh"}, false},
        {"first open after a sign-up", true, 1, {21, 22}, {"join", "open"}, false},
        {"closed after a sign-up keeps waiting", true, 0, {}, {"refresh"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // The rows share one system, so the flag is set afresh for each. The two pick lists start
        // filled so that their clearing can be seen.
        M().MagicNewJoined = c.signedUp;
        M().CardsAddToBox = {1};
        M().CardsRemove = {2};
        // Reset for each row, so that the check below counts the overlay ends of this one
        // delivery.
        overlay->ends = 0;
        Deliver(RunState(c.opening, c.waiting));
        EXPECT_EQ(overlay->ends, 1);
        EXPECT_EQ(M().IsJoined, c.opening == 1);
        EXPECT_EQ(M().MagicNewJoined, c.joinedAfter);
        EXPECT_EQ(M().OpenTimes, 5);
        EXPECT_EQ(M().OpenBoxCount, 4);
        EXPECT_EQ(M().WinTimes, 3);
        EXPECT_EQ(M().FailTimes, 1);
        EXPECT_EQ(M().NewCardsInBox, c.waiting);
        EXPECT_EQ(M().CardsInBox, (std::vector<std::int32_t>{11, 12, 13}));
        EXPECT_EQ(M().NextRace, 6);
        EXPECT_EQ(M().FreeTimes, 2);
        EXPECT_EQ(M().selectRewardTimes, (std::vector<std::int32_t>{1, 2}));
        EXPECT_EQ(M().RewardMulTimes, 1);
        EXPECT_EQ(M().NextRewardTimesId, 8);
        EXPECT_EQ(M().RewardMul, 2);
        EXPECT_TRUE(M().CardsAddToBox.empty());
        EXPECT_TRUE(M().CardsRemove.empty());
        EXPECT_EQ(events, c.events);
    }
    // The join is announced only once per sign-up.
    events.clear();
    // The last row leaves the flag set, so it is lowered by hand. An open run without the flag
    // must then give a plain refresh.
    M().MagicNewJoined = false;
    Deliver(RunState(1, {}));
    EXPECT_EQ(events, (std::vector<std::string>{"refresh"}));
}

TEST_F(MagicBoxPVPSystemTest, BattleResultsKeepTheFirstRewardOrAnnounceTheLossBeforeTheCounts) {
    // In the loss row the system holds 1 loss and the message says 2. The event text "fail at 1"
    // therefore proves that the broadcast came before the count was written.
    const struct {
        std::string name;
        std::int32_t win;
        std::vector<std::shared_ptr<Reward>> rewards;
        std::vector<std::int32_t> kept;  // amounts
        std::vector<std::string> events;
    } cases[] = {
        {"win keeps the first", 1, {RewardOf(1, 40), RewardOf(2, 5)}, {40}, {}},
        {"win without rewards", 1, {}, {}, {}},
        {"loss", 0, {RewardOf(1, 40)}, {}, {"fail at 1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        // Put back to None for each row, so the page check proves that the handler wrote it on a
        // win and on a loss alike.
        GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::None;
        M().FailTimes = 1;
        // This old reward of 999 must vanish in all rows, including the win without rewards, which
        // has to leave an empty list.
        M().WinReward = {RewardOf(1, 999)};
        ResMoheRewardMessage m;
        m.Win(c.win);
        m.WinTimes(6);
        m.FailTimes(2);
        m.RewardTimes(3);
        m.Rewards(c.rewards);
        M().onResMoheRewardHandler(m);
        EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::MeteorBout);
        std::vector<std::int32_t> amounts;
        for (const auto& r : M().WinReward) amounts.push_back(r->RewardNumber());
        EXPECT_EQ(amounts, c.kept);
        if (!c.rewards.empty() && !M().WinReward.empty()) {
            // Comparing shared pointers compares addresses, so an equal amount of 40 in a separate
            // record passes.
            EXPECT_NE(M().WinReward[0], c.rewards[0]);  // a copy, not the message's record
        }
        EXPECT_EQ(M().CurMul, 3);
        EXPECT_EQ(M().WinTimes, 6);
        EXPECT_EQ(M().FailTimes, 2);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(MagicBoxPVPSystemTest, ForgettingTheRunKeepsTheSignUpCountsOpenStateAndMultipliers) {
    // Gives the run non-zero values first (3 wins, 1 loss, 4 packs, next race 6), so that a reset
    // can be told from a value that was never set.
    Deliver(RunState(1, {21}));
    M().IsOpen = true;
    M().NewbieOpenTime = 9;
    // Set after the delivery, because an open run-state answer would itself lower this flag and
    // clear the pending cards.
    M().MagicNewJoined = true;
    M().CardsAddToBox = {4};
    M().WinReward = {RewardOf(1, 3)};
    M().CurMul = 2;
    M().UnInitialization();
    EXPECT_EQ(M().FailTimes, 0);
    EXPECT_EQ(M().WinTimes, 0);
    EXPECT_FALSE(M().IsJoined);
    EXPECT_FALSE(M().MagicNewJoined);
    EXPECT_EQ(M().OpenBoxCount, 0);
    EXPECT_TRUE(M().NewCardsInBox.empty());
    EXPECT_TRUE(M().CardsInBox.empty());
    EXPECT_EQ(M().NextRace, -1);
    EXPECT_EQ(M().FreeTimes, 2);
    EXPECT_EQ(M().OpenTimes, 5);
    EXPECT_TRUE(M().IsOpen);
    EXPECT_EQ(M().NewbieOpenTime, 9.0f);
    EXPECT_EQ(M().CardsAddToBox, (std::vector<std::int32_t>{4}));
    EXPECT_EQ(M().WinReward.size(), 1u);
    EXPECT_EQ(M().RewardMulTimes, 1);
    EXPECT_EQ(M().NextRewardTimesId, 8);
    EXPECT_EQ(M().RewardMul, 2);
    EXPECT_EQ(M().CurMul, 2);
}

TEST_F(MagicBoxPVPSystemTest, EveryRefusalLogsAndShowsItsMessage) {
    struct Case {
        std::string name;
        std::function<void()> deliver;
        std::string log;  // "" for none
        std::string text;  // "" for no box
        std::vector<std::string> events;
    };
    // The loops run past both ends of the tables: sign-up tries 0 to 5 against rows 1 to 4, draw 0
    // to 3 against rows 1 and 2. Save tries 0 to 4 against rows 1 to 3, and its 0 means success.
    std::vector<Case> cases;
    for (std::int32_t reason = 0; reason <= 5; ++reason) {
        std::string key;
        // The expected text comes from the same table the handler reads, and stays empty when no
        // row matches, which stands for no box. The literal comparisons after the loops check the
        // texts themselves.
        for (const auto& r : MagicBoxPVPSystem::kJoinRefusals) {
            if (r.reason == reason) key = r.key;
        }
        // The lambda copies the reason because it runs only after this loop has ended.
        cases.push_back({"sign-up " + std::to_string(reason),
                         [reason] {
                             ResOpenMoheFailMessage m;
                             m.OpenType(3);
                             m.Reason(reason);
                             CurrentMagicBoxSystem()->onResOpenMoheFailMessage(m);
                         },
                         "限制赛_参赛结果_ = " + std::to_string(reason), key, {}});
    }
    for (std::int32_t reason = 0; reason <= 3; ++reason) {
        std::string key;
        for (const auto& r : MagicBoxPVPSystem::kDrawRefusals) {
            if (r.reason == reason) key = r.key;
        }
        cases.push_back({"draw " + std::to_string(reason),
                         [reason] {
                             ResDrawMoheFailMessage m;
                             m.Reason(reason);
                             CurrentMagicBoxSystem()->onResDrawMoheFailHandler(m);
                         },
                         "限制赛_抽卡结果_" + std::to_string(reason), key, {}});
    }
    for (std::int32_t reason = 0; reason <= 4; ++reason) {
        std::string key;
        for (const auto& r : MagicBoxPVPSystem::kSaveRefusals) {
            if (r.reason == reason) key = r.key;
        }
        // The save handler writes no log line, so the log text is empty. Reason 0 expects the save
        // event and no box.
        cases.push_back({"save " + std::to_string(reason),
                         [reason] {
                             ResSaveMoheFailMessage m;
                             m.Reason(reason);
                             CurrentMagicBoxSystem()->onResSaveMoheFailHandler(m);
                         },
                         "", key, reason == 0 ? std::vector<std::string>{"save"} : std::vector<std::string>{}});
    }
    // The tables hold the texts the player reads.
    EXPECT_EQ(MagicBoxPVPSystem::kJoinRefusals[2].key, "brul_前一场魔盒对决未结束");
    EXPECT_EQ(MagicBoxPVPSystem::kSaveRefusals[0].key, "brul_魔盒保存错误卡牌数量错误");

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that a line logged by an earlier case cannot satisfy this one.
        console->Clear();
        events.clear();
        overlay->ends = 0;
        c.deliver();
        EXPECT_EQ(overlay->ends, 1);
        if (!c.log.empty()) {
            EXPECT_TRUE(console->Contains(c.log, engine::LogKind::Error));
        }
        ExpectRefusalBox(c.text);
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(MagicBoxPVPSystemTest, APerfectRunWithRewardsIsAnnouncedAnEmptyOneOnlyLogs) {
    ResMoheCompleteVictoryRewardMessage empty;
    M().onResMoheCompleteVictoryRewardHandler(empty);
    EXPECT_TRUE(victories.empty());
    EXPECT_TRUE(console->Contains("ResMoheCompleteVictoryRewardMessage is empty", engine::LogKind::Error));

    ResMoheCompleteVictoryRewardMessage chest;
    chest.Rewards({RewardOf(1, 10), RewardOf(3, 2)});
    M().onResMoheCompleteVictoryRewardHandler(chest);
    // The ASSERT forms stop the test here, before the indexing below could read past the end. A
    // size of 1 also confirms that the empty message added nothing.
    ASSERT_EQ(victories.size(), 1u);
    ASSERT_EQ(victories[0].size(), 2u);
    // The second entry arrives too: the victory event passes on the whole list, unlike a battle
    // win, which keeps only the first reward.
    EXPECT_EQ(victories[0][1]->RewardNumber(), 2);
}

TEST_F(MagicBoxPVPSystemTest, TheRequestsPostTheirFieldsAndTheOpenStateCountsDown) {
    // The sign-up request takes this count from the system and not from a parameter, so it is set
    // before the call and expected back as 7.
    M().OpenTimes = 7;
    M().RequestWinTimes();
    M().RequestJoinMagicBox(MagicBoxPVPSystem::kJoinWithDiamonds, 12);
    M().RequestDrawBoxCard();
    M().ReuqestSaveBoxCard({1, 2}, {3});
    // The requests are recorded in call order, so index 1 is the sign-up and index 3 the save.
    ASSERT_EQ(Sent().size(), 4u);
    EXPECT_EQ(Sent()[0].id, ReqMoheWinTimesMessage::ID);
    const auto* join = Sent()[1].As<ReqMoheOpenMessage>();
    ASSERT_NE(join, nullptr);
    EXPECT_EQ(join->OpenType(), 3);
    EXPECT_EQ(join->OpenTimes(), 7);
    EXPECT_EQ(join->RewardTimes(), 12);
    EXPECT_EQ(Sent()[2].id, ReqMoheDrawMessage::ID);
    const auto* save = Sent()[3].As<ReqMoheSaveMessage>();
    ASSERT_NE(save, nullptr);
    EXPECT_EQ(save->RemoveCards(), (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(save->AddCards(), (std::vector<std::int32_t>{3}));

    // With the server clock at 1000, an enter time of 1010 leaves 10 seconds.
    ServerTime(1000);
    ResEnterPvpMessage open;
    open.FightType(7);
    open.EnterTime(1010);
    Hook<MagicBoxHook>::Get()->onResEnterPvpHandler(std::make_shared<const ResEnterPvpMessage>(open));
    EXPECT_TRUE(M().IsOpen);
    EXPECT_FLOAT_EQ(M().NewbieOpenTime, 10.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"refresh"}));
    // The first step overshoots the 10 seconds left; after the second the value must be exactly 0
    // and not negative.
    M().Update(10.5f);
    M().Update(0.1f);
    EXPECT_EQ(M().NewbieOpenTime, 0.0f);
}

TEST_F(MagicBoxPVPSystemTest, TheBattleReturnReadsAndEmptiesTheSystemsReward) {
    ResMoheRewardMessage m;
    m.Win(1);
    m.RewardTimes(2);
    m.Rewards({RewardOf(1, 70)});
    M().onResMoheRewardHandler(m);
    PvpHooks& hooks = AppHook<PvpHooks>::Current();
    ASSERT_EQ(hooks.MagicBoxWinReward().size(), 1u);
    EXPECT_EQ(hooks.MagicBoxWinReward()[0]->RewardNumber(), 70);
    EXPECT_EQ(hooks.CurMul(), 2);
    // The hook hands out the system's own list, so clearing it here empties WinReward as well.
    hooks.MagicBoxWinReward().clear();
    EXPECT_TRUE(M().WinReward.empty());
}

}  // namespace MagicBoxPVPSystem_test
