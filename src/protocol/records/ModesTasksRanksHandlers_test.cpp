// Every handler of the vitality, task and liveness, campaign progress, ladder, treasury, magic-box save and
// leaderboard answers: short server lists pass through without a crash, and a missing owner is one error
// line naming the message id and the hook.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/CampaignHook.h"
#include "net/hooks/MagicBoxHook.h"
#include "net/hooks/PlayerHook.h"
#include "net/hooks/PveHook.h"
#include "net/hooks/PvpHook.h"
#include "net/hooks/RankListHook.h"
#include "net/hooks/TaskHook.h"
#include "net/hooks/TreasuryHook.h"
#include "protocol/jifen/JifenHandlers.h"
#include "protocol/jinku/JinkuHandlers.h"
#include "protocol/mohe/MoheHandlers.h"
#include "protocol/pve/PveHandlers.h"
#include "protocol/rank/RankHandlers.h"
#include "support/ModesTasksRanksTestSupport.h"
#include "protocol/task/TaskHandlers.h"
#include "protocol/vitality/VitalityHandlers.h"
#include "support/ConsoleCapture.h"

namespace ModesTasksRanksHandlers_test {

using modestest::ModesFakes;
using prototest::FixtureFiller;
using prototest::RunHandler;

// Runs handler H on a message of its class whose every list holds `length` entries (nested lists too).
template <class H, class M>
void RunFilled(std::size_t length) {
    // The message is built in memory and filled directly, so no wire decoding takes part: a
    // failure here points at the handler or its hooks, not at the byte reader.
    auto m = std::make_shared<M>();
    FixtureFiller::Fill(*m, length);
    RunHandler<H>(m);
}

// One table row with the handler and message types hidden behind std::function, which lets rows of
// different classes share one vector. The name is the message id as text and serves only to label
// a failure.
struct HandlerRow {
    const char* name;
    std::function<void(std::size_t)> run;
};

// H and M are compiled into the lambda, so it captures nothing but still runs the right pair later
// with whatever length the test passes. Both types have to be spelled out by the caller, because
// nothing in the arguments lets the compiler deduce them.
template <class H, class M>
HandlerRow Row(const char* name) {
    return {name, [](std::size_t length) { RunFilled<H, M>(length); }};
}

// A handler is covered by the short-list test only if it has a row here. The id text is not
// compared with the message's own id, so a wrong one would pass and merely mislabel the trace.
std::vector<HandlerRow> EveryHandler() {
    return {
        Row<ResVitalityChangeHandler, ResVitalityChangeMessage>("115101"),
        Row<ResVitalityBalloonHandler, ResVitalityBalloonMessage>("115102"),
        Row<ResVitalityHandler, ResVitalityMessage>("115103"),
        Row<ResBuyVitalityHandler, ResBuyVitalityMessage>("115104"),
        Row<ResTaskInfoHandler, ResTaskInfoMessage>("107101"),
        Row<ResTaskChangeHandler, ResTaskChangeMessage>("107102"),
        Row<ResTaskRewardHandler, ResTaskRewardMessage>("107103"),
        Row<ResLivenessHandler, ResLivenessMessage>("107105"),
        Row<ResLivenessRewardHandler, ResLivenessRewardMessage>("107106"),
        Row<ResLivenessChangeHandler, ResLivenessChangeMessage>("107107"),
        Row<ResBattlesHandler, ResBattlesMessage>("118103"),
        Row<ResBuyBattleHandler, ResBuyBattleMessage>("118104"),
        Row<ResBuyChallengeTimesResultHandler, ResBuyChallengeTimesResultMessage>("118106"),
        Row<ResJifenScoreHandler, ResJifenScoreMessage>("121101"),
        Row<ResJifenRewardHandler, ResJifenRewardMessage>("121102"),
        Row<ResJifenScoreResetHandler, ResJifenScoreResetMessage>("121103"),
        Row<ResJifenScoreRewardInfoHandler, ResJifenScoreRewardInfoMessage>("121104"),
        Row<ResJifenScoreRewardHandler, ResJifenScoreRewardMessage>("121105"),
        Row<ResJifenInfoHandler, ResJifenInfoMessage>("121106"),
        Row<ResBuyJifenFightTimesResultHandler, ResBuyJifenFightTimesResultMessage>("121107"),
        Row<ResBuyJifenFightTimesInfoHandler, ResBuyJifenFightTimesInfoMessage>("121108"),
        Row<ResJinkuWinTimesHandler, ResJinkuWinTimesMessage>("126101"),
        Row<ResJinkuRewardHandler, ResJinkuRewardMessage>("126102"),
        Row<ResJinkuCompleteVictoryRewardHandler, ResJinkuCompleteVictoryRewardMessage>("126103"),
        Row<ResJinkuTurnTimesResultHandler, ResJinkuTurnTimesResultMessage>("126104"),
        Row<ResJinkuGetGoldResultHandler, ResJinkuGetGoldResultMessage>("126105"),
        Row<ResSaveMoheFailHandler, ResSaveMoheFailMessage>("128106"),
        Row<ResRanksHandler, ResRanksMessage>("123101"),
        Row<ResRecordsHandler, ResRecordsMessage>("124101"),
    };
}

// Empty and one-entry lists in every list field: each handler runs, logs nothing and makes at least one
// call or broadcast (the recording fakes and a catch-all of the broadcasts see it).
TEST(ModesTasksRanksHandlersTest, ShortListsPassThroughEveryHandler) {
    // Length 0 takes each handler through its empty-list path, and length 1 makes it touch one
    // entry at every nesting level. With 29 rows that is 58 runs, each with its own fakes.
    for (std::size_t length : {std::size_t{0}, std::size_t{1}}) {
        for (const HandlerRow& row : EveryHandler()) {
            SCOPED_TRACE(std::string(row.name) + " lists of " + std::to_string(length));
            // The callbacks registered below keep a pointer into this pass's f, which ends with
            // the pass. They have to be gone before the next row broadcasts, or they would write
            // into a destroyed call list.
            EventManager::Instance().UnRegisterAll();
            ModesFakes f;
            // The callbacks copy this pointer, so broadcasts land in the same list as the hook
            // calls and one emptiness check covers both.
            prototest::Calls* calls = &f.calls;
            // A handler whose only effect is a broadcast would leave the fakes untouched and fail
            // the last check of the loop; recording the broadcast as a call prevents that.
            EventManager::Instance().RegisterEventHandle(
                UIEventDefine::UIBuyVitality,
                Callback<std::int32_t>([calls](std::int32_t) { calls->push_back("UIBuyVitality"); }));
            EventManager::Instance().RegisterEventHandle(UIEventDefine::UILivenessChange,
                                                         Callback<std::shared_ptr<const ResLivenessChangeMessage>>(
                                                             [calls](std::shared_ptr<const ResLivenessChangeMessage>) {
                                                                 calls->push_back("UILivenessChange");
                                                             }));
            EventManager::Instance().RegisterEventHandle(
                UIEventDefine::UIPVPJiFenRefresh, Callback<>([calls] { calls->push_back("UIPVPJiFenRefresh"); }));
            // Created after the set-up, right before the run, so the count of zero below speaks
            // about the handler alone.
            engine::test::ConsoleCapture capture;
            EXPECT_NO_THROW(row.run(length));
            EXPECT_EQ(capture.Size(), 0u);
            // Without this check a handler that returned early and did nothing would pass, since
            // it neither throws nor logs.
            EXPECT_FALSE(f.calls.empty());
        }
    }
}

// Each owner left unregistered: one error line naming the id and the hook, and no other call.
TEST(ModesTasksRanksHandlersTest, EachMissingOwnerIsOneErrorLine) {
    // The hook text and the id are searched for in the log line, unset removes that one owner, and
    // run sends the handler a message with one entry in each list.
    struct Case {
        const char* hook;
        std::int32_t id;
        std::function<void()> unset;
        std::function<void()> run;
    };
    // Eleven cases over eight hooks; the rank, pve and pvp hooks appear twice, each time with a
    // different message. The ladder's 121103 is tied to PlayerHook rather than PvpHook, so the
    // owner can't be read off the id range.
    const Case cases[] = {
        {"CampaignHook", 118103, [] { Hook<CampaignHook>::Set(nullptr); },
         [] { RunFilled<ResBattlesHandler, ResBattlesMessage>(1); }},
        {"RankListHook", 123101, [] { Hook<RankListHook>::Set(nullptr); },
         [] { RunFilled<ResRanksHandler, ResRanksMessage>(1); }},
        {"RankListHook", 124101, [] { Hook<RankListHook>::Set(nullptr); },
         [] { RunFilled<ResRecordsHandler, ResRecordsMessage>(1); }},
        {"PveHook", 115101, [] { Hook<PveHook>::Set(nullptr); },
         [] { RunFilled<ResVitalityChangeHandler, ResVitalityChangeMessage>(1); }},
        {"PveHook", 118104, [] { Hook<PveHook>::Set(nullptr); },
         [] { RunFilled<ResBuyBattleHandler, ResBuyBattleMessage>(1); }},
        {"TaskHook", 107101, [] { Hook<TaskHook>::Set(nullptr); },
         [] { RunFilled<ResTaskInfoHandler, ResTaskInfoMessage>(1); }},
        {"PvpHook", 121101, [] { Hook<PvpHook>::Set(nullptr); },
         [] { RunFilled<ResJifenScoreHandler, ResJifenScoreMessage>(1); }},
        {"PvpHook", 121108, [] { Hook<PvpHook>::Set(nullptr); },
         [] { RunFilled<ResBuyJifenFightTimesInfoHandler, ResBuyJifenFightTimesInfoMessage>(1); }},
        {"PlayerHook", 121103, [] { Hook<PlayerHook>::Set(nullptr); },
         [] { RunFilled<ResJifenScoreResetHandler, ResJifenScoreResetMessage>(1); }},
        {"TreasuryHook", 126101, [] { Hook<TreasuryHook>::Set(nullptr); },
         [] { RunFilled<ResJinkuWinTimesHandler, ResJinkuWinTimesMessage>(1); }},
        {"MagicBoxHook", 128106, [] { Hook<MagicBoxHook>::Set(nullptr); },
         [] { RunFilled<ResSaveMoheFailHandler, ResSaveMoheFailMessage>(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hook) + " " + std::to_string(c.id));
        // The fakes come first and the removal second: the case needs one owner missing while the
        // others are in place. Fresh fakes in each pass also keep the recorded calls of one case
        // out of the next.
        ModesFakes f;
        c.unset();
        engine::test::ConsoleCapture capture;
        EXPECT_NO_THROW(c.run());
        // An empty call list shows that the handler did not go on to another hook after finding
        // its own missing.
        EXPECT_EQ(f.calls, prototest::Calls{});
        // ASSERT rather than EXPECT, because the next checks read entry 0, which does not exist if
        // nothing was logged.
        ASSERT_EQ(capture.Size(), 1u);
        EXPECT_EQ(capture.Entries()[0].kind, engine::LogKind::Error);
        // For the first case the fragment is "(118103): no CampaignHook is installed". Only this
        // part is fixed; the text before and after it may change without breaking the test.
        EXPECT_NE(capture.Entries()[0].text.find("(" + std::to_string(c.id) + "): no " + c.hook + " is installed"),
                  std::string::npos)
            << capture.Entries()[0].text;
    }
}

}  // namespace ModesTasksRanksHandlers_test
