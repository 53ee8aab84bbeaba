// The handlers of the campaign, PvP entry, star-sea and side-mode messages against recording hook fakes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/match/MatchHandlers.h"
#include "protocol/mohe/MoheHandlers.h"
#include "protocol/pve/PveHandlers.h"
#include "support/EconomyTestSupport.h"
#include "protocol/xinghai/XinghaiHandlers.h"
#include "protocol/yule/YuleHandlers.h"
#include "protocol/zhousai/ZhousaiHandlers.h"
#include "support/ConsoleCapture.h"

namespace ModeHandlers_test {

using economytest::EconomyFakes;
using economytest::Kept;
using prototest::Calls;
using prototest::RunHandler;

// Runs handler H on a fresh message of its class; the message, for the identity checks.
template <class H, class M>
std::shared_ptr<M> RunOn(std::function<void(M&)> fill = {}) {
    // The message is shared from the start and the same pointer is returned, so a test can compare
    // it with what a fake or listener kept. Without a fill function the handler gets the message
    // as constructed.
    auto m = std::make_shared<M>();
    if (fill) fill(*m);
    RunHandler<H>(m);
    return m;
}

TEST(ModeHandlersPveTest, TheCampaignAnswersReachTheMapAndThePveSystem) {
    EconomyFakes f;
    // The campaign map's listener: it gets false and the very message, whatever the result says.
    std::vector<std::shared_ptr<const ResChallengeBattleMessage>> heard;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIPVEEnterFight, Callback<bool, std::shared_ptr<const ResChallengeBattleMessage>>(
                                            [&](bool flag, std::shared_ptr<const ResChallengeBattleMessage> m) {
                                                EXPECT_FALSE(flag);
                                                heard.push_back(std::move(m));
                                            }));
    std::vector<std::shared_ptr<ResChallengeBattleMessage>> sent;
    // Three different results, each of which must reach the listener, so a handler that raised the
    // event for only some of them would fail the count below.
    for (std::int32_t result : {0, 9, 11}) {
        sent.push_back(RunOn<ResChallengeBattleHandler, ResChallengeBattleMessage>(
            [result](ResChallengeBattleMessage& m) { m.Result(result); }));
    }
    // Fatal, because the loop after it indexes `heard` by the positions of `sent`.
    ASSERT_EQ(heard.size(), 3u);
    // Comparing shared pointers compares addresses, so an equal copy of the message would not
    // pass.
    for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_EQ(heard[i], sent[i]);
    // The challenge answer travels by event alone; no hook is called for it.
    EXPECT_EQ(f.calls, Calls{});

    auto result = RunOn<ResChallengeBattleResultHandler, ResChallengeBattleResultMessage>(
        [](ResChallengeBattleResultMessage& m) { m.Winner(1); });
    auto fails = RunOn<ResDungeonFailTimesHandler, ResDungeonFailTimesMessage>([](ResDungeonFailTimesMessage& m) {
        auto d = std::make_shared<DungeonFailInfo>();
        d->PortalId("3_12");
        d->FailTimes(2);
        m.DungeonFailTimes({d});
        m.ChallengeTimesBuyTimes(1);
    });
    // An empty list still goes through, with its purchase count, for the PvE system to store.
    auto empty = RunOn<ResDungeonFailTimesHandler, ResDungeonFailTimesMessage>(
        [](ResDungeonFailTimesMessage& m) { m.ChallengeTimesBuyTimes(4); });
    EXPECT_EQ(f.calls, (Calls{"OnChallengeBattleResult", "RefreshFailTimes", "RefreshFailTimes"}));
    EXPECT_EQ(f.pve->kept, (Kept{result, fails, empty}));
    // The fake holds the same object as the test, so these checks also show that handling left the
    // message's contents in place.
    ASSERT_EQ(fails->DungeonFailTimes().size(), 1u);
    EXPECT_EQ(fails->DungeonFailTimes()[0]->FailTimes(), 2);
    EXPECT_EQ(empty->ChallengeTimesBuyTimes(), 4);
}

TEST(ModeHandlersPvpEntryTest, TheOpenStateGoesByFightType) {
    // `call` joins the owner's label from the list further down with the call its fake records, as
    // in "week onResEnterPvpHandler".
    struct Case {
        std::int32_t fightType;
        const char* call;  // none: no owner
    };
    // Types 5 and 6 share one owner, while the values on both sides of the range 3 to 7 must reach
    // nobody.
    const Case cases[] = {
        {3, "treasury onResEnterPvpHandler"},
        {4, "week onResEnterPvpHandler"},
        {5, "pvp ResEnterPVP"},
        {6, "pvp ResEnterPVP"},
        {7, "magicBox onResEnterPvpHandler"},
        {0, nullptr},
        {1, nullptr},
        {2, nullptr},
        {8, nullptr},
        {9, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fightType);
        EconomyFakes f;
        auto m = RunOn<ResEnterPvpHandler, ResEnterPvpMessage>([&c](ResEnterPvpMessage& e) {
            e.FightType(c.fightType);
            e.Result(1);
            e.EnterTime(1000);
        });
        // Pairs each label with a pointer to that fake's kept list, so one loop can find who
        // received the message without naming the expected owner.
        const std::vector<std::pair<const char*, const Kept*>> owners = {{"treasury", &f.treasury->kept},
                                                                         {"week", &f.week->kept},
                                                                         {"pvp", &f.economyPvp->kept},
                                                                         {"magicBox", &f.magicBox->kept}};
        std::string reached;
        for (const auto& [owner, kept] : owners) {
            if (kept->empty()) continue;
            ASSERT_EQ(kept->size(), 1u);
            EXPECT_EQ(kept->front(), m);
            // For fight type 5 only the list labelled "pvp" is filled and the first call is
            // "ResEnterPVP", which gives "pvp ResEnterPVP". With no owner the string stays empty.
            reached = std::string(owner) + " " + f.calls.at(0);
        }
        // A null `call` is turned into an empty string first, because comparing a std::string with
        // a null char pointer is undefined.
        EXPECT_EQ(reached, c.call ? c.call : "");
        // The count catches a message handed to two owners, where `reached` would show only the
        // last of them.
        EXPECT_EQ(f.calls.size(), c.call ? 1u : 0u);
    }
    // The time and cancel answers are accepted and change nothing.
    EconomyFakes f;
    engine::test::ConsoleCapture capture;
    RunOn<ResEnterPvpTimeHandler, ResEnterPvpTimeMessage>();
    RunOn<ResCancelMatchPvpHandler, ResCancelMatchPvpMessage>();
    EXPECT_EQ(f.calls, Calls{});
    // Size counts lines of every kind, so these two handlers must not log so much as a warning.
    EXPECT_EQ(capture.Size(), 0u);
}

TEST(ModeHandlersStarSeaTest, TheRunAnswersReachTheStarSeaAndThePanel) {
    EconomyFakes f;
    auto barriers = RunOn<ResXinghaiBarriersHandler, ResXinghaiBarriersMessage>();
    auto challenge = RunOn<ResChallengeXinghaiBarrierHandler, ResChallengeXinghaiBarrierMessage>();
    auto result = RunOn<ResChallengeXinghaiBarrierResultHandler, ResChallengeXinghaiBarrierResultMessage>();
    auto info = RunOn<ResXinghaiEnterInfoHandler, ResXinghaiEnterInfoMessage>();
    // All the fakes write into one call list, which fixes the order across hooks; the kept lists
    // below show which hook got which message.
    EXPECT_EQ(f.calls, (Calls{"onResXinghaiBarriersHandler", "onResChallengeXinghaiBarrierHandler",
                              "onResChallengeXinghaiBarrierResultHandler", "SetPurchaseInfo"}));
    EXPECT_EQ(f.oceanStar->kept, (Kept{barriers, challenge, result}));
    EXPECT_EQ(f.purchase->kept, Kept{info});
}

TEST(ModeHandlersStarSeaTest, TheTicketAnswer) {
    // The start of the fake's line for a message box: the call and the title. A row adds the text
    // and the remaining arguments.
    const std::string box = "ShowMessage brul_提示 ";
    struct Case {
        std::int32_t result;
        std::optional<std::int32_t> currency;  // none: no ticket panel
        bool scene;
        Calls calls;
        std::size_t warnings;
    };
    // The currency matters only for result 1, where 0, 1 and 13 each choose their own text and 8
    // shows nothing. Results 3 and -1 are passed over without a box, an entry or a warning.
    const Case cases[] = {
        {0, 0, true, {"SendEnterStarSea"}, 0},
        {1, 0, true, {box + "brul_您的金币不足，无法购买 false 1"}, 0},
        {1, 1, true, {box + "brul_您的粉尘不足，无法购买 false 1"}, 0},
        {1, 13, true, {box + "brul_您的钻石不足，无法购买 false 1"}, 0},
        {1, 8, true, {}, 0},
        {2, 0, true, {box + "brul_本周无法再挑战 false 1"}, 0},
        {3, 0, true, {}, 0},
        {-1, 0, true, {}, 0},
        // The answer came after the scene or its panel was gone: a warning, nothing shown or entered.
        {0, 0, false, {"SendEnterStarSea (no scene)"}, 1},
        {1, std::nullopt, true, {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + " " + (c.currency ? std::to_string(*c.currency) : "no panel") +
                     (c.scene ? "" : " no scene"));
        EconomyFakes f;
        // The panel and the scene are set up before the handler runs, as they stand for the state
        // the answer finds on arrival. An empty currency means that the panel is gone.
        f.purchase->currency = c.currency;
        f.tournament->exists = c.scene;
        engine::test::ConsoleCapture capture;
        RunOn<ResXinghaiEnterResultHandler, ResXinghaiEnterResultMessage>(
            [&c](ResXinghaiEnterResultMessage& m) { m.Result(c.result); });
        EXPECT_EQ(f.calls, c.calls);
        // Lines of every kind are counted, so a row that expects 0 also rules out errors, and a
        // row that expects 1 allows nothing beside its warning.
        EXPECT_EQ(capture.Size(), c.warnings);
        if (c.warnings > 0) {
            EXPECT_EQ(capture.Entries()[0].kind, engine::LogKind::Warning);
        }
    }
}

TEST(ModeHandlersOtherModesTest, FunWeeklyAndMagicBoxAnswers) {
    EconomyFakes f;
    // The listeners write into the same list as the hook fakes, which makes the order of hook
    // calls and events visible in one comparison.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIPVPYuLeRefresh,
                                                 Callback<>([&f] { f.calls.push_back("UIPVPYuLeRefresh"); }));
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIPVPRefresh,
                                                 Callback<>([&f] { f.calls.push_back("UIPVPRefresh"); }));
    RunOn<ResYuleWinTimesHandler, ResYuleWinTimesMessage>([](ResYuleWinTimesMessage& m) {
        m.WinTimes(12);
        m.RewardTimes(99);
    });
    // The win count is passed on before either refresh event, so a listener that reads it while
    // refreshing finds 12 and not the earlier value. The 99 reward times appear in none of these
    // calls.
    EXPECT_EQ(f.calls, (Calls{"YuLeWinTime 12", "UIPVPYuLeRefresh", "UIPVPRefresh"}));

    // Clears only the calls. The kept lists carry over, so the later comparison with `pvp` also
    // shows that the win-times message itself was not kept there.
    f.calls.clear();
    // Elements of a braced list are evaluated from left to right, so the handlers run in the order
    // written. The expected call order below relies on that, which ordinary function arguments
    // would not guarantee.
    Kept pvp = {RunOn<ResYuleRewardHandler, ResYuleRewardMessage>(),
                RunOn<ResYuleLevelRewardHandler, ResYuleLevelRewardMessage>()};
    Kept week = {RunOn<ResZhousaiWinTimesHandler, ResZhousaiWinTimesMessage>(),
                 RunOn<ResZhousaiRewardHandler, ResZhousaiRewardMessage>()};
    Kept box = {RunOn<ResMoheWinTimesHandler, ResMoheWinTimesMessage>(),
                RunOn<ResMoheRewardHandler, ResMoheRewardMessage>(),
                RunOn<ResMoheCompleteVictoryRewardHandler, ResMoheCompleteVictoryRewardMessage>(),
                RunOn<ResOpenMoheFailHandler, ResOpenMoheFailMessage>(),
                RunOn<ResDrawMoheFailHandler, ResDrawMoheFailMessage>()};
    EXPECT_EQ(f.calls,
              (Calls{"onResYuleRewardHandler", "onResYuleLevelRewardHandler", "onResZhousaiWinTimesHandler",
                     "onResZhousaiRewardHandler", "onResMoheWinTimesHandler", "onResMoheRewardHandler",
                     "onResMoheCompleteVictoryRewardHandler", "onResOpenMoheFailMessage", "onResDrawMoheFailHandler"}));
    EXPECT_EQ(f.economyPvp->kept, pvp);
    EXPECT_EQ(f.week->kept, week);
    EXPECT_EQ(f.magicBox->kept, box);
}

}  // namespace ModeHandlers_test
