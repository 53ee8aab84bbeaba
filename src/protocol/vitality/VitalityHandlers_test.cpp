// The handlers of the vitality module and of the campaign progress and purchase answers, against recording
// hook fakes: what reaches the PvE and campaign systems and the player data, and in which order.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PveHook.h"
#include "protocol/pve/PveHandlers.h"
#include "support/ModesTasksRanksTestSupport.h"
#include "protocol/vitality/VitalityHandlers.h"
#include "support/ConsoleCapture.h"

namespace VitalityHandlers_test {

using modestest::Calls;
using modestest::Kept;
using modestest::ModesFakes;
using prototest::RunHandler;

// Runs handler `H` on a fresh `M` that `fill` may set up, and returns the message, so a test can
// look for the same object in a fake's `kept`.
template <class H, class M>
std::shared_ptr<M> RunOn(const std::function<void(M&)>& fill = {}) {
    auto m = std::make_shared<M>();
    // The default `fill` is an empty std::function, and calling one throws std::bad_function_call.
    if (fill) fill(*m);
    RunHandler<H>(m);
    return m;
}

TEST(VitalityHandlersTest, TheStateStoresTheDayPurchasesBeforeThePveSystemReadsIt) {
    ModesFakes f;
    auto m = RunOn<ResVitalityHandler, ResVitalityMessage>([](ResVitalityMessage& v) {
        v.Vitality(40);
        v.VitalityBalloon(1);
        v.BuyNum(2);
    });
    // One call list records both hooks, so this comparison checks their order as well as the
    // argument 2.
    EXPECT_EQ(f.calls, (Calls{"SetTodayBuyEnergyCount 2", "InitStamina"}));
    // The PvE system gets the message itself with all its fields, while the player data gets just
    // the number.
    EXPECT_EQ(f.stamina->kept, Kept{m});
    EXPECT_EQ(m->Vitality(), 40);
}

// Changes and balloons reach the PvE system as they came, whatever the reason or the balloon count; the
// handler itself decides nothing on them.
TEST(VitalityHandlersTest, ChangesAndBalloonsReachThePveSystemUnchanged) {
    struct Case {
        std::int32_t reason;  // of a change; -1 for a balloon message
        std::int32_t amount;  // the change, or the balloons
    };
    // Reasons 0 and 49 are the silent ones, 1 and 7 are not; the amounts include a loss, and the
    // two -1 rows send 0 and 3 balloons.
    const Case cases[] = {{0, 5}, {1, 5}, {49, -3}, {7, 120}, {-1, 0}, {-1, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.reason) + " " + std::to_string(c.amount));
        // Drops the listener of the case before, whose lambda refers to a `heard` that no longer
        // exists.
        EventManager::Instance().UnRegisterAll();
        ModesFakes f;
        int heard = 0;
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIBalloonVitality,
                                                     Callback<std::int32_t>([&heard](std::int32_t) { ++heard; }));
        std::shared_ptr<const Message> sent;
        const char* call = nullptr;
        // Splits the table by message type: {49, -3} is sent as a change of -3 with reason 49,
        // {-1, 3} as a message with three balloons.
        if (c.reason >= 0) {
            auto m = RunOn<ResVitalityChangeHandler, ResVitalityChangeMessage>([&c](ResVitalityChangeMessage& v) {
                v.Vitality(60);
                v.RecoverVitalityTime(1700000000);
                v.ChangeNumber(c.amount);
                v.Reason(c.reason);
            });
            EXPECT_EQ(m->Reason(), c.reason);
            EXPECT_EQ(m->ChangeNumber(), c.amount);
            // `sent` and `call` carry the expectation out of the branches, where the message types
            // differ, to the checks they share below.
            sent = m;
            call = "OnChangeStaminaResult";
        } else {
            auto m = RunOn<ResVitalityBalloonHandler, ResVitalityBalloonMessage>([&c](ResVitalityBalloonMessage& v) {
                v.Balloon(c.amount);
                v.RecoverVitalityBalloonTime(1700000000);
            });
            EXPECT_EQ(m->Balloon(), c.amount);
            sent = m;
            call = "OnReqBalloon";
        }
        EXPECT_EQ(f.calls, Calls{call});
        EXPECT_EQ(f.stamina->kept, Kept{sent});
        EXPECT_EQ(heard, 0) << "showing the change is the PvE system's";
    }
}

TEST(VitalityHandlersTest, APurchaseAnswerBroadcastsItsResultAndNothingElse) {
    // 0 is a purchase, 2 a lack of diamonds and 7 another refusal; they must be broadcast alike,
    // as the handler does not judge the result.
    for (std::int32_t result : {0, 2, 7}) {
        SCOPED_TRACE(result);
        EventManager::Instance().UnRegisterAll();
        ModesFakes f;
        std::vector<std::int32_t> heard;
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIBuyVitality, Callback<std::int32_t>([&heard](std::int32_t r) { heard.push_back(r); }));
        engine::test::ConsoleCapture capture;
        RunOn<ResBuyVitalityHandler, ResBuyVitalityMessage>([result](ResBuyVitalityMessage& m) {
            m.Result(result);
            // Differs from each result in the loop, so a broadcast of the wrong field would show
            // up in `heard`.
            m.BuyNum(5);
        });
        EXPECT_EQ(heard, std::vector<std::int32_t>{result});
        EXPECT_EQ(f.calls, Calls{}) << "the purchase count is raised by the listener, not here";
        // A refusal is an ordinary answer and leaves no console line.
        EXPECT_EQ(capture.Size(), 0u);
    }
}

TEST(VitalityHandlersCampaignTest, ProgressAndPurchaseAnswersReachTheirOwners) {
    ModesFakes f;
    auto stage = std::make_shared<BarrierInfo>();
    stage->BarrierId("3_12");
    auto opened = std::make_shared<BattleInfo>();
    opened->BattleId(3);
    opened->Barriers({stage});
    auto progress = RunOn<ResBattlesHandler, ResBattlesMessage>([&](ResBattlesMessage& m) { m.Battles({opened}); });
    // No campaigns is an answer too: the campaign system empties its list.
    auto none = RunOn<ResBattlesHandler, ResBattlesMessage>();
    auto bought = RunOn<ResBuyBattleHandler, ResBuyBattleMessage>([](ResBuyBattleMessage& m) {
        m.Result(4);
        m.BattleId(6);
    });
    auto tries = RunOn<ResBuyChallengeTimesResultHandler, ResBuyChallengeTimesResultMessage>(
        [](ResBuyChallengeTimesResultMessage& m) {
            m.Result(3);
            m.TranspointId("3_12");
        });
    // The order follows the four runs above; OnResBattles appears twice because the answer without
    // campaigns is forwarded too.
    EXPECT_EQ(f.calls, (Calls{"OnResBattles", "OnResBattles", "PayBattleCallBack", "ResBuyChallengeTimesResult"}));
    EXPECT_EQ(f.campaign->kept, (Kept{progress, none}));
    // Both purchase answers land in the stamina fake, while the campaign fake keeps just the two
    // campaign lists.
    EXPECT_EQ(f.stamina->kept, (Kept{bought, tries}));
    // Handed over, not copied.
    ASSERT_EQ(progress->Battles().size(), 1u);
    EXPECT_EQ(progress->Battles()[0], opened);
    EXPECT_TRUE(none->Battles().empty());
}

// The state's two owners are asked separately: without the player hook the PvE system still gets the
// state, and each missing hook is one error line naming 115103.
TEST(VitalityHandlersTest, AMissingOwnerOfTheStateIsOneLineEach) {
    struct Case {
        bool player;
        bool pve;
        Calls calls;
        std::size_t lines;
    };
    const Case cases[] = {
        {false, true, {"InitStamina"}, 1},
        {true, false, {"SetTodayBuyEnergyCount 2"}, 1},
        {false, false, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.player) + std::to_string(c.pve));
        ModesFakes f;
        // The hooks are cleared after `ModesFakes` has installed its own; the other way round they
        // would be back in place.
        if (!c.player) Hook<PlayerHook>::Set(nullptr);
        if (!c.pve) Hook<PveHook>::Set(nullptr);
        // Capturing starts after the setup, so the lines counted below come from the handler's
        // run.
        engine::test::ConsoleCapture capture;
        RunOn<ResVitalityHandler, ResVitalityMessage>([](ResVitalityMessage& m) { m.BuyNum(2); });
        EXPECT_EQ(f.calls, c.calls);
        ASSERT_EQ(capture.Size(), c.lines);
        for (const auto& e : capture.Entries()) {
            EXPECT_EQ(e.kind, engine::LogKind::Error);
            // The text is matched only up to "no ", so the check holds whichever of the two hooks
            // the line names.
            EXPECT_NE(e.text.find("(115103): no "), std::string::npos) << e.text;
        }
    }
}

}  // namespace VitalityHandlers_test
