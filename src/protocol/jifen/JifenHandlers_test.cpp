// The ladder's handlers against recording hook fakes: the season reset written to the player data, the
// purchase count, and the other answers handed to the PvP system.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/jifen/JifenHandlers.h"
#include "support/ModesTasksRanksTestSupport.h"
#include "support/ConsoleCapture.h"

namespace JifenHandlers_test {

using modestest::Calls;
using modestest::Kept;
using modestest::ModesFakes;
using prototest::RunHandler;

// Builds a message, lets `fill` set its fields, runs handler H on it and returns the same pointer,
// so a test can compare it with what a fake kept. Without `fill` the fields keep their defaults.
template <class H, class M>
std::shared_ptr<M> RunOn(const std::function<void(M&)>& fill = {}) {
    auto m = std::make_shared<M>();
    if (fill) fill(*m);
    RunHandler<H>(m);
    return m;
}

// The braces make the shift 64 bits wide; shifting a 32-bit int by 32 would be undefined. Adding a
// multiple of this value leaves the low 32 bits as they were.
constexpr std::int64_t kTwoTo32 = std::int64_t{1} << 32;

TEST(LadderHandlersTest, PointsKeepTheirLow32Bits) {
    struct Case {
        std::int64_t points;
        std::int32_t kept;
    };
    // The edges follow from the bits: 2^31 is 0x80000000, which reads as the smallest signed
    // value; 2^32 - 1 has all low bits set and gives -1; -2^32 - 3 has the same low half as -3;
    // the smallest 64-bit value has only its top bit set, so 0 remains.
    const Case cases[] = {
        {kTwoTo32 + 5, 5},
        {-20, -20},
        {0, 0},
        {std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()},
        {std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1, std::numeric_limits<std::int32_t>::min()},
        {kTwoTo32 - 1, -1},
        {-kTwoTo32 - 3, -3},
        {std::numeric_limits<std::int64_t>::min(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LadderPointsLow32(c.points), c.kept) << c.points;
}

TEST(LadderHandlersTest, TheSeasonResetWritesThePlayerDataThenBroadcasts) {
    struct Case {
        const char* name;
        std::int64_t score;
        std::int32_t maxGrade;
        bool hasData;
        Calls calls;  // the player data writes and "UIPVPJiFenRefresh"
    };
    const Case cases[] = {
        {"above 32 bits", kTwoTo32 + 5, 3, true, {"SetPVP_DanIntegral 5", "SetPVP_DanBest 3", "UIPVPJiFenRefresh"}},
        {"reset to 0", 0, 0, true, {"SetPVP_DanIntegral 0", "SetPVP_DanBest 0", "UIPVPJiFenRefresh"}},
        {"negative", -20, 1, true, {"SetPVP_DanIntegral -20", "SetPVP_DanBest 1", "UIPVPJiFenRefresh"}},
        {"before login", 1200, 3, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The event manager is one shared instance. A listener left from an earlier row would push
        // into the call list of fakes that no longer exist.
        EventManager::Instance().UnRegisterAll();
        ModesFakes f;
        f.modesPlayer->hasData = c.hasData;
        // The player fake and the listener append to this one list, so comparing it also checks
        // the order: both writes come before the broadcast.
        Calls* calls = &f.calls;
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIPVPJiFenRefresh,
                                                     Callback<>([calls] { calls->push_back("UIPVPJiFenRefresh"); }));
        engine::test::ConsoleCapture capture;
        RunOn<ResJifenScoreResetHandler, ResJifenScoreResetMessage>([&c](ResJifenScoreResetMessage& m) {
            m.Score(c.score);
            m.HistoryScore(kTwoTo32 * 7);
            // 9 is no row's tier, so a handler that took the reward count for the best tier would
            // fail here.
            m.RewardTimes(9);
            m.MaxGrade(c.maxGrade);
        });
        EXPECT_EQ(f.calls, c.calls);
        EXPECT_TRUE(f.ladder->kept.empty()) << "the reset is applied here, not by the PvP system";
        // Nothing may be printed, also in the row before login: missing player data is an expected
        // state there, not an error to log.
        EXPECT_EQ(capture.Size(), 0u);
    }
}

TEST(LadderHandlersTest, ThePurchaseCountIsStoredAndNothingBroadcast) {
    ModesFakes f;
    // Both listeners raise the same counter, so a broadcast of either event makes the final check
    // fail.
    int heard = 0;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIPVPJiFenRefresh, Callback<>([&heard] { ++heard; }));
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIRrefeshBuyInfo, Callback<>([&heard] { ++heard; }));
    RunOn<ResBuyJifenFightTimesInfoHandler, ResBuyJifenFightTimesInfoMessage>(
        [](ResBuyJifenFightTimesInfoMessage& m) { m.BuyTimes(4); });
    EXPECT_EQ(f.calls, Calls{"SetBuyInfo 4"});
    EXPECT_EQ(heard, 0);
}

// The other six answers reach their PvP operation as the very message, points and lists untouched.
TEST(LadderHandlersTest, TheOtherAnswersReachThePvpSystemUnchanged) {
    ModesFakes f;
    auto gold = std::make_shared<Reward>();
    gold->RewardNumber(100);
    // Braced initialisers are evaluated from left to right, so the handlers run in the order
    // written here. The recorded calls and the kept messages can therefore be compared with this
    // list position by position.
    const Kept sent = {
        RunOn<ResJifenScoreHandler, ResJifenScoreMessage>([](ResJifenScoreMessage& m) {
            m.Score(kTwoTo32 + 5);
            m.MaxGrade(3);
        }),
        RunOn<ResJifenRewardHandler, ResJifenRewardMessage>([&](ResJifenRewardMessage& m) {
            m.ChangeScore(-20);
            m.Rewards({gold});
        }),
        RunOn<ResJifenScoreRewardInfoHandler, ResJifenScoreRewardInfoMessage>(
            [](ResJifenScoreRewardInfoMessage& m) { m.HistoryScore(kTwoTo32 * 2); }),
        RunOn<ResJifenScoreRewardHandler, ResJifenScoreRewardMessage>(),
        RunOn<ResJifenInfoHandler, ResJifenInfoMessage>([](ResJifenInfoMessage& m) {
            m.LuckyRaces({2, 5, 6});
        }),
        RunOn<ResBuyJifenFightTimesResultHandler, ResBuyJifenFightTimesResultMessage>(
            [](ResBuyJifenFightTimesResultMessage& m) { m.Result(1); }),
    };
    EXPECT_EQ(f.calls, (Calls{"onResJifenScoreHandler", "OnRewardMessage", "OnScoreRewardInfoMessage",
                              "OnScoreRewardMessage", "OnResJifenRace", "GetBuyPvpTimesReslut"}));
    // Comparing shared pointers compares addresses: the PvP system must have received these very
    // objects, and a copy with equal fields would not pass.
    EXPECT_EQ(f.ladder->kept, sent);
    // Identity alone would not show a handler changing the message in place, so the wide score and
    // the race list are read back. Indexes 0 and 4 are their places in `sent`.
    EXPECT_EQ(std::static_pointer_cast<const ResJifenScoreMessage>(sent[0])->Score(), kTwoTo32 + 5);
    EXPECT_EQ(std::static_pointer_cast<const ResJifenInfoMessage>(sent[4])->LuckyRaces(),
              (std::vector<std::int32_t>{2, 5, 6}));
}

}  // namespace JifenHandlers_test
