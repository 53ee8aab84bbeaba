/*
 * Sends server answers to WeekPVPSystem, mainly through WeekMatchHook, and checks the open state,
 * the counts and the races a battle eliminated or revived. The fixture installs a new system and
 * logs its refresh event by name. Tests write the earlier state straight into the public fields
 * before sending an answer.
 */
#include "pvp/WeekPVPSystem.h"

#include <gtest/gtest.h>

#include "app/core/GameCenter.h"
#include "net/hooks/WeekMatchHook.h"
#include "protocol/match/MatchMessages.h"
#include "protocol/zhousai/ZhousaiMessages.h"
#include "support/pvp/PvpTestFixture.h"

namespace WeekPVPSystem_test {

using pvptest::RewardOf;

class WeekPVPSystemTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        GameCenter::weekPVPSystem = std::make_unique<WeekPVPSystem>();
        Listen(UIEventDefine::UIWeekPVPRefresh, "refresh");
    }
    WeekPVPSystem& W() { return *CurrentWeekSystem(); }
};

TEST_F(WeekPVPSystemTest, TheOpenStateArrivesWithItsCountdownWhichRunsDownWithTheFrames) {
    EXPECT_EQ(W().Relive, -1);
    ServerTime(5000);
    ResEnterPvpMessage m;
    m.FightType(4);
    m.Result(0);
    m.EnterTime(5090);
    Hook<WeekMatchHook>::Get()->onResEnterPvpHandler(std::make_shared<const ResEnterPvpMessage>(m));
    EXPECT_TRUE(W().IsOpen);
    EXPECT_FLOAT_EQ(W().OpenTime, 90.0f);
    EXPECT_EQ(events, (std::vector<std::string>{"refresh"}));
    // Thirty float steps of 1/30 add up to one second only approximately, hence the tolerance in
    // the check.
    for (int i = 0; i < 30; ++i) W().Update(1.0f / 30.0f);
    EXPECT_NEAR(W().OpenTime, 89.0f, 1e-3f);

    m.Result(3);
    // An opening time already behind the server clock must leave the countdown at exactly 0 after
    // one update.
    m.EnterTime(4990);  // in the past
    W().onResEnterPvpHandler(m);
    EXPECT_FALSE(W().IsOpen);
    W().Update(0.1f);
    EXPECT_EQ(W().OpenTime, 0.0f);
}

// The counts answer writes Forbidden and the two counters; the last battle's outcome stays until
// the next battle result.
TEST_F(WeekPVPSystemTest, TheCountsReplaceTheEliminatedRacesAndLeaveTheBattleOutcome) {
    W().NewForbidden = {3};
    W().Relive = 2;
    ResZhousaiWinTimesMessage m;
    m.WinTimes(8);
    m.FailTimes(2);
    m.Forbidden({1, 5});
    Hook<WeekMatchHook>::Get()->onResZhousaiWinTimesHandler(std::make_shared<const ResZhousaiWinTimesMessage>(m));
    EXPECT_EQ(W().Forbidden, (std::vector<std::int32_t>{1, 5}));
    EXPECT_EQ(W().WinCount, 8);
    EXPECT_EQ(W().FailCount, 2);
    EXPECT_EQ(W().NewForbidden, (std::vector<std::int32_t>{3}));
    EXPECT_EQ(W().Relive, 2);
}

// The cases cover both sides of two limits: one new race still appends the old revival while two
// do not, and revival 10 is kept while 11 becomes -1.
TEST_F(WeekPVPSystemTest, ABattleResultFindsTheNewlyEliminatedRacesAndTheRevivedOne) {
    const struct {
        std::string name;
        std::int32_t win;
        std::vector<std::int32_t> before;
        std::int32_t reliveBefore;
        std::vector<std::int32_t> after;
        std::int32_t relive;
        std::vector<std::int32_t> newForbidden;
        std::int32_t reliveAfter;
    } cases[] = {
        {"a win adds nothing", 1, {1}, 4, {1, 2}, 3, {}, 3},
        {"two new races, in message order", 0, {1}, 4, {6, 1, 2}, 0, {6, 2}, 0},
        {"one new race appends the old revival", 0, {1}, 4, {1, 2}, 5, {2, 4}, 5},
        {"none new appends the old none", 0, {1, 2}, -1, {1, 2}, 10, {-1}, 10},
        {"revival 11 is none", 0, {}, 10, {3}, 11, {3, 10}, -1},
        {"any other result is a loss; revival 200 is none", 2, {}, 1, {3}, 200, {3, 1}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        W().Forbidden = c.before;
        W().Relive = c.reliveBefore;
        // Stale entries that must vanish in each case, including a win, which expects an empty
        // list.
        W().NewForbidden = {9, 9, 9};
        ResZhousaiRewardMessage m;
        m.Win(c.win);
        m.WinTimes(4);
        m.FailTimes(3);
        m.Forbidden(c.after);
        m.Relive(c.relive);
        m.Rewards({RewardOf(1, 60)});
        Hook<WeekMatchHook>::Get()->onResZhousaiRewardHandler(std::make_shared<const ResZhousaiRewardMessage>(m));
        EXPECT_EQ(W().IsWin, c.win == 1);
        // New races keep the order of the message: {6, 1, 2} against {1} gives {6, 2}.
        EXPECT_EQ(W().NewForbidden, c.newForbidden);
        EXPECT_EQ(W().Relive, c.reliveAfter);
        EXPECT_EQ(W().Forbidden, c.after);
        EXPECT_EQ(W().WinCount, 4);
        EXPECT_EQ(W().FailCount, 3);
        ASSERT_EQ(W().WinReward.size(), 1u);
        EXPECT_EQ(W().WinReward[0]->RewardNumber(), 60);
    }
    // The answers sent above leave these two fields at their defaults.
    EXPECT_TRUE(W().RewardString.empty());
    EXPECT_FALSE(W().IsCompleteVictory);
}

TEST_F(WeekPVPSystemTest, TheStateRequestIsPosted) {
    W().RequestWinTimes();
    ASSERT_EQ(Sent().size(), 1u);
    EXPECT_EQ(Sent()[0].id, ReqZhousaiWinTimesMessage::ID);
}

}  // namespace WeekPVPSystem_test
