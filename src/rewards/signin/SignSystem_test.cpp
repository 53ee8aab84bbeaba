/*
 * Feeds sign-in messages through their protocol handlers and checks the stored values, the events
 * raised and the notices shown. The fixture installs a fresh sign-in system and a two-round table,
 * and its listeners log each event by name, so a test can compare both the content and the order.
 * Tests clear that log after their setup message, leaving only the events of the step being
 * checked.
 */
#include "rewards/signin/SignSystem.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "support/app/AppTestFixture.h"
#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/TaskHooks.h"
#include "support/app/player/PlayerTestTables.h"
#include "config/SrcFactory.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/ProtocolTestSupport.h"
#include "protocol/signin/SigninHandlers.h"
#include "rewards/RewardsSetup.h"
#include "support/rewards/signin/SignTestSupport.h"

namespace SignSystem_test {

using State = std::array<std::int32_t, 5>;  // SignTimes, SignRounds, SignDeal, StayDays, IsGetReward

using signtest::Info;

// Builds a sign-in reply; `result` 0 means accepted, and the other two values are the days signed
// and the round it reports.
std::shared_ptr<ResSigninRewardMessage> Reply(std::int32_t result, std::int32_t times, std::int32_t round) {
    auto m = std::make_shared<ResSigninRewardMessage>();
    m->Result(result);
    m->SiginTimes(times);
    m->SigninRound(round);
    return m;
}

class SignSystemTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        InstallRewards();
        // A new system for each test, so its values start at zero and nothing carries over from
        // the test before.
        GameCenter::signSystem = std::make_unique<SignSystem>();
        // Rounds 0 and 1 of seven days; no row for round 2 and beyond.
        auto table = playertest::Table(SrcFactory::t_signinContainer);
        for (std::int32_t id : {0, 1}) {
            auto row = std::make_shared<T_signinBean>();
            row->SetId(id);
            row->SetRewardList(IntLists(7, std::vector<std::int32_t>{0, 100}));
            table->Put(row);
        }
        EventManager& bus = EventManager::Instance();
        bus.RegisterEventHandle(UIEventDefine::UISignIn_Tip, tip);
        bus.RegisterEventHandle(UIEventDefine::UIPlayerStayDay, stay);
        bus.RegisterEventHandle(UIEventDefine::UISignIn_Refresh, refresh);
    }
    // The listeners capture this fixture, so they must leave the shared event bus before the
    // fixture is destroyed.
    void TearDown() override {
        EventManager& bus = EventManager::Instance();
        bus.UnRegisterEventHandle(UIEventDefine::UISignIn_Tip, tip);
        bus.UnRegisterEventHandle(UIEventDefine::UIPlayerStayDay, stay);
        bus.UnRegisterEventHandle(UIEventDefine::UISignIn_Refresh, refresh);
        GameCenter::signSystem.reset();
        SrcFactory::Reset();
        AppTest::TearDown();
    }

    // Valid only between SetUp and TearDown, while the system exists.
    static SignSystem& System() { return *CurrentSignSystem(); }
    static State Values() {
        const SignSystem& s = System();
        return {s.SignTimes(), s.SignRounds(), s.SignDeal(), s.StayDays(), s.IsGetReward()};
    }

    std::vector<std::string> events;
    // Keeps the message pointers themselves, so a test can check that listeners received the very
    // same object.
    std::vector<std::shared_ptr<const ResSigninRewardMessage>> refreshed;
    // Kept as members because the same callbacks are needed again to unregister them.
    Callback<> tip{[this] { events.push_back("tip"); }};
    Callback<> stay{[this] { events.push_back("stay"); }};
    Callback<std::shared_ptr<const ResSigninRewardMessage>> refresh{
        [this](std::shared_ptr<const ResSigninRewardMessage> m) {
            events.push_back("refresh");
            refreshed.push_back(std::move(m));
        }};
};

// The state message through its handler: the values stored, the roll-over of a completed round while today
// is open, and the events raised.
TEST_F(SignSystemTest, TheStateMessageStoresRollsOverAndRaisesItsEvents) {
    // The arguments of Info are days signed, round, today's flag, days stayed and the stay-reward
    // flag. The roll-over needs three things at once: today open, a row for the round, and as many
    // days signed as the row has entries. So 7 days in round 1 become 0 days in round 2, although
    // round 2 has no row, while 7 days in round 5 stay as they are because there is no row to
    // compare with.
    const struct {
        const char* name;
        std::shared_ptr<ResSigninInfoMessage> info;
        State after;
        std::vector<std::string> events;
    } cases[] = {
        {"completed round, today open", Info(7, 0, 0, 12, 0), {0, 1, 0, 12, 0}, {"tip", "stay"}},
        {"completed round, today signed", Info(7, 0, 1, 12, 1), {7, 0, 1, 12, 1}, {"stay"}},
        {"completed last row opens a round without a row", Info(7, 1, 0), {0, 2, 0, 0, 0}, {"tip", "stay"}},
        {"round without a row", Info(7, 5, 0, 3), {7, 5, 0, 3, 0}, {"tip", "stay"}},
        {"unfinished round", Info(3, 1, 0, 40, 1), {3, 1, 0, 40, 1}, {"tip", "stay"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The system is shared by all cases, but each message overwrites all five values, so only
        // the event log needs clearing.
        events.clear();
        prototest::RunHandler<ResSigninInfoHandler>(c.info);
        EXPECT_EQ(Values(), c.after);
        EXPECT_EQ(events, c.events);
        EXPECT_EQ(AppHook<TaskHooks>::Current().SignTimes(), c.after[0]) << "the lobby reads the same days";
    }
}

TEST_F(SignSystemTest, ASignedReplyMarksTodayDoneAndRaisesRefreshBeforeTip) {
    // Two of seven days signed, so no roll-over interferes. The stay values 9 and 1 are nonzero so
    // that losing them would show.
    prototest::RunHandler<ResSigninInfoHandler>(Info(2, 1, 0, 9, 1));
    events.clear();
    auto reply = Reply(0, 3, 1);
    prototest::RunHandler<ResSigninRewardHandler>(reply);
    EXPECT_EQ(Values(), (State{3, 1, 1, 9, 1})) << "stay days and the claim flag are kept";
    EXPECT_EQ(events, (std::vector<std::string>{"refresh", "tip"}));
    ASSERT_EQ(refreshed.size(), 1u);
    EXPECT_EQ(refreshed[0].get(), reply.get()) << "the page gets the reply itself";
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(SignSystemTest, RefusalsShowTheirNoticeAndChangeNothing) {
    const struct {
        std::int32_t result;
        const char* text;  // none: no box
    } cases[] = {{1, "今日已签到"}, {2, "所有签到已签完"}, {3, "签到参数错误"}, {4, nullptr}, {-1, nullptr}};
    // Loaded once for all cases: since a refusal must change nothing, this same state has to
    // survive every one of them.
    prototest::RunHandler<ResSigninInfoHandler>(Info(2, 1, 0, 9, 0));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.result);
        events.clear();
        boxes->boxes.clear();
        // The reply carries 6 days and round 3, which differ from the stored 2 and 1, so copying
        // them by mistake would be noticed.
        prototest::RunHandler<ResSigninRewardHandler>(Reply(c.result, 6, 3));
        EXPECT_EQ(Values(), (State{2, 1, 0, 9, 0}));
        EXPECT_TRUE(events.empty());
        // Codes 4 and -1 lie just outside the known refusals and must stay silent.
        if (c.text == nullptr) {
            EXPECT_TRUE(boxes->boxes.empty());
            continue;
        }
        ASSERT_EQ(boxes->boxes.size(), 1u);
        EXPECT_EQ(boxes->boxes[0].title, "提示");
        EXPECT_EQ(boxes->boxes[0].text, c.text);
        EXPECT_EQ(boxes->boxes[0].mode, 1) << "OK only";
        EXPECT_FALSE(boxes->boxes[0].isWarning);
    }
}

// A logout must not hand the next account this one's sign-in state.
TEST_F(SignSystemTest, TheLogoutResetForgetsTheAccountsState) {
    // Every value is nonzero, so the reset has to clear each one to pass.
    prototest::RunHandler<ResSigninInfoHandler>(Info(4, 1, 1, 33, 1));
    ASSERT_EQ(Values(), (State{4, 1, 1, 33, 1}));
    GameCenter::signSystem->UnInitialization();
    EXPECT_EQ(Values(), (State{0, 0, 0, 0, 0}));
}

}  // namespace SignSystem_test
