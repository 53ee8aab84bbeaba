// The treasury match's handlers and the magic-box save answer against recording hook fakes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/jinku/JinkuHandlers.h"
#include "protocol/mohe/MoheHandlers.h"
#include "support/ModesTasksRanksTestSupport.h"
#include "support/ConsoleCapture.h"

namespace JinkuHandlers_test {

using modestest::Calls;
using modestest::Kept;
using modestest::ModesFakes;
using prototest::RunHandler;

// Runs handler H on a new message and returns the pointer the handler was given, which makes the
// identity checks below possible. An empty `fill` is skipped, since calling an empty std::function
// throws.
template <class H, class M>
std::shared_ptr<M> RunOn(const std::function<void(M&)>& fill = {}) {
    auto m = std::make_shared<M>();
    if (fill) fill(*m);
    RunHandler<H>(m);
    return m;
}

// Every answer of the run reaches its treasury operation unchanged, whatever the length of the lucky-race
// list: the treasury system, not the handler, decides what a short list means.
TEST(TreasuryHandlersTest, EveryAnswerReachesTheTreasurySystemUnchanged) {
    const std::vector<std::vector<std::int32_t>> raceLists = {{}, {3}, {3, 5, 6}};
    for (const auto& races : raceLists) {
        SCOPED_TRACE(races.size());
        // New fakes for each list, so the calls and kept messages compared below belong to this
        // round alone.
        ModesFakes f;
        engine::test::ConsoleCapture capture;
        // Run ahead of the list below because its typed pointer is needed again for the field
        // checks. It also has to be the first entry of `sent`, as its call is the first one
        // recorded.
        auto state = RunOn<ResJinkuWinTimesHandler, ResJinkuWinTimesMessage>([&](ResJinkuWinTimesMessage& m) {
            m.WinTimes(2);
            m.LuckyRaces(races);
            m.TotalGold(300);
            m.HistoryMostGold(200);
            m.HistoryReward({100, 200});
        });
        const Kept sent = {
            state,
            RunOn<ResJinkuRewardHandler, ResJinkuRewardMessage>([](ResJinkuRewardMessage& m) { m.Win(0); }),
            RunOn<ResJinkuCompleteVictoryRewardHandler, ResJinkuCompleteVictoryRewardMessage>(),
            RunOn<ResJinkuTurnTimesResultHandler, ResJinkuTurnTimesResultMessage>(
                [](ResJinkuTurnTimesResultMessage& m) { m.Result(1); }),
            RunOn<ResJinkuGetGoldResultHandler, ResJinkuGetGoldResultMessage>(),
        };
        EXPECT_EQ(f.calls, (Calls{"onResJinkuWinTimesHandler", "onResJinkuRewardHandler",
                                  "onResJinkuCompleteVictoryRewardHandler", "onResJinkuTurnTimesResultHandler",
                                  "onResJinkuGetGoldResultHandler"}));
        // The same five objects in the same order; the two checks after it show that the lists
        // inside the first one were not trimmed, padded or reordered on the way.
        EXPECT_EQ(f.treasuryRun->kept, sent);
        EXPECT_EQ(state->LuckyRaces(), races);
        EXPECT_EQ(state->HistoryReward(), (std::vector<std::int32_t>{100, 200}));
        EXPECT_EQ(capture.Size(), 0u);
    }
}

// The handler makes no choice by reason: 0, 3 and 9 each give one call with the same message
// object, and the reason is still in it afterwards.
TEST(TreasuryHandlersMagicBoxTest, TheSaveAnswerReachesTheMagicBoxSystemForEveryReason) {
    for (std::int32_t reason : {0, 3, 9}) {
        SCOPED_TRACE(reason);
        ModesFakes f;
        auto m = RunOn<ResSaveMoheFailHandler, ResSaveMoheFailMessage>(
            [reason](ResSaveMoheFailMessage& s) { s.Reason(reason); });
        EXPECT_EQ(f.calls, Calls{"onResSaveMoheFailHandler"});
        EXPECT_EQ(f.boxSave->kept, Kept{m});
        EXPECT_EQ(m->Reason(), reason);
    }
}

}  // namespace JinkuHandlers_test
