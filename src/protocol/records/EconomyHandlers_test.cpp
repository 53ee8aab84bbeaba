// The handlers of the player-economy messages against recording hook fakes: the rename answer, the
// currency change, and the task, head and buff removals; and a missing hook of each new kind.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/buff/BuffHandlers.h"
#include "protocol/currency/CurrencyHandlers.h"
#include "protocol/head/HeadHandlers.h"
#include "protocol/match/MatchHandlers.h"
#include "protocol/mohe/MoheHandlers.h"
#include "protocol/player/PlayerHandlers.h"
#include "protocol/pve/PveHandlers.h"
#include "support/EconomyTestSupport.h"
#include "protocol/task/TaskHandlers.h"
#include "protocol/xinghai/XinghaiHandlers.h"
#include "protocol/zhousai/ZhousaiHandlers.h"
#include "support/ConsoleCapture.h"

namespace EconomyHandlers_test {

using economytest::EconomyFakes;
using prototest::Calls;
using prototest::RunHandler;

// How often UI event `e` is broadcast from now on, counted into the returned cell.
std::shared_ptr<int> Count(UIEventDefine e, Calls* log = nullptr, const std::string& entry = {}) {
    // The counter is shared between the caller and the registered callback, so it stays valid for
    // as long as either of them holds it.
    auto n = std::make_shared<int>(0);
    // The callback keeps `log` as a bare pointer and `entry` as its own copy. The list behind
    // `log` must therefore outlive the registration, and a test that passes one has to unregister
    // before that list is destroyed.
    EventManager::Instance().RegisterEventHandle(e, Callback<>([n, log, entry] {
                                                     ++*n;
                                                     // Writing into the list that the hook fakes also
                                                     // write to makes the order of broadcast and hook
                                                     // calls part of what a test compares.
                                                     if (log) log->push_back(entry);
                                                 }));
    return n;
}

// Runs the handler once per result code and compares the whole ordered call list, so an extra call
// fails a case just as a missing one does.
TEST(EconomyHandlersRenameTest, TheAnswerToARename) {
    struct Case {
        std::int32_t result;
        const char* name;
        Calls calls;
        // The rename count the fake player holds afterwards. It starts at 3, so 3 means untouched
        // and 2 means one rename was used up.
        std::int32_t countAfter;
        int refreshes;
    };
    const Case cases[] = {
        // The name is taken: a tip, nothing stored.
        {11003, "Neo", {"ShowMessage brul_名字重复"}, 3, 0},
        // Any other refusal: the tip keyed by the code; the typed name is only its argument, so a name
        // that looks like a format stays data.
        {7, "{0}{1", {"ShowMessage brul_ResChangePlayerNameMessage7|{0}{1"}, 3, 0},
        {-2, "Neo", {"ShowMessage brul_ResChangePlayerNameMessage-2|Neo"}, 3, 0},
        {0, "Neo", {"Name Neo", "ChangeNameCount 2", "refresh"}, 2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        EconomyFakes f;
        // A start above zero lets both outcomes show: success stores 3 - 1 = 2, while a refusal
        // leaves 3.
        f.economyPlayer->nameCount = 3;
        // The broadcast is logged as "refresh" behind the hook calls. The success case thus also
        // demands that the name and the count are stored before listeners are told to redraw.
        auto refreshed = Count(UIEventDefine::RenameRefreshPlayerName, &f.calls, "refresh");
        auto m = std::make_shared<ResChangePlayerNameMessage>();
        m->Result(c.result);
        m->Name(c.name);
        RunHandler<ResChangePlayerNameHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
        EXPECT_EQ(f.economyPlayer->nameCount, c.countAfter);
        EXPECT_EQ(*refreshed, c.refreshes);
        // The listener points into this round's `f.calls`, which dies with `f` at the closing
        // brace, so it has to go first. The checks above are EXPECTs, which do not leave the test,
        // so this line is reached after a mismatch too.
        EventManager::Instance().UnRegisterAll();
    }
}

// Each case sends the same numbers under another currency code; only the setter that gets called
// may differ, and the refresh comes last.
TEST(EconomyHandlersCurrencyTest, EachCurrencySetsItsTotalAndEveryOneRefreshes) {
    struct Case {
        std::int32_t currency;
        Calls calls;
    };
    const Case cases[] = {
        {13, {"Diamonds 500", "refresh"}},
        {1, {"Dust 500", "refresh"}},
        {0, {"Gold 500", "refresh"}},
        // Stamina is no total of the player's data: only the displays refresh.
        {8, {"refresh"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currency);
        EconomyFakes f;
        auto refreshed = Count(UIEventDefine::UICurrency_Refresh, &f.calls, "refresh");
        auto m = std::make_shared<ResCurrencyChangeMessage>();
        m->Currency(c.currency);
        // Number is the new total and ChangeNumber the difference. The expected calls carry 500,
        // not 480 or -20, so the handler has to store the total as sent and not do sums with the
        // change.
        m->Number(500);
        m->ChangeNumber(-20);
        RunHandler<ResCurrencyChangeHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
        // Exactly one broadcast is expected, also for code 8, where no total is set.
        EXPECT_EQ(*refreshed, 1);
        EventManager::Instance().UnRegisterAll();
    }
}

// One set of fakes serves all the cases, so what the task fake keeps is still there to look at
// after the loop.
TEST(EconomyHandlersRemovalTest, TasksHeadsAndBuffsReachTheirOwners) {
    struct Case {
        const char* name;
        std::function<void()> run;
        Calls calls;
    };
    EconomyFakes f;
    // Made outside the table so that the pointer can be compared with the one the fake kept.
    auto task = std::make_shared<ResDeleteTaskMessage>();
    task->TaskId(7001);
    auto head = std::make_shared<ResDelHeadMessage>();
    head->HeadId(12);
    const Case cases[] = {
        {"107104", [&] { RunHandler<ResDeleteTaskHandler>(task); }, {"DeleteTask"}},
        {"108103", [&] { RunHandler<ResDelHeadHandler>(head); }, {"SetUndoActivationHead 12"}},
        {"112102 [4, 5]",
         [] {
             auto m = std::make_shared<ResDelBuffMessage>();
             // Two ids must give two removals in list order; the case after this one shows that an
             // empty list gives no call at all.
             m->BuffIds({4, 5});
             RunHandler<ResDelBuffHandler>(m);
         },
         {"RemoveBuff 4", "RemoveBuff 5"}},
        {"112102 []", [] { RunHandler<ResDelBuffHandler>(std::make_shared<ResDelBuffMessage>()); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the call log is emptied between cases. The kept task messages stay, and the size
        // check after the loop counts on a single one.
        f.calls.clear();
        c.run();
        EXPECT_EQ(f.calls, c.calls);
    }
    // The task system got the message itself, with its id.
    ASSERT_EQ(f.task->kept.size(), 1u);
    // This compares the shared pointers, so an equal copy of the message would fail.
    EXPECT_EQ(f.task->kept[0], task);
    EXPECT_EQ(task->TaskId(), 7001);
}

// With no hook of the kind registered, the handler writes one error line naming its message id and the
// hook, and does nothing else.
TEST(EconomyHandlersMissingHookTest, EachNewHookMissingGivesOneErrorLine) {
    // Each row names the hook expected in the error text and the message id expected in the
    // brackets before it.
    struct Case {
        const char* hook;
        std::int32_t id;
        std::function<void()> run;
    };
    // One message id, 120102, leads to different hooks by fight type: 3 asks for TreasuryHook, 4
    // for WeekMatchHook and 7 for MagicBoxHook.
    auto entering = [](std::int32_t fightType) {
        auto m = std::make_shared<ResEnterPvpMessage>();
        m->FightType(fightType);
        RunHandler<ResEnterPvpHandler>(m);
    };
    // The result picks the hook here: 0 asks for TournamentHook, 1 for PurchaseHook.
    auto starSeaAnswer = [](std::int32_t result) {
        auto m = std::make_shared<ResXinghaiEnterResultMessage>();
        m->Result(result);
        RunHandler<ResXinghaiEnterResultHandler>(m);
    };
    // No fakes are created in this test. The rows need these hooks to be unset, so a hook left
    // behind by another test in the same process would break them.
    const Case cases[] = {
        {"TaskHook", 107104, [] { RunHandler<ResDeleteTaskHandler>(std::make_shared<ResDeleteTaskMessage>()); }},
        {"HeadHook", 108103, [] { RunHandler<ResDelHeadHandler>(std::make_shared<ResDelHeadMessage>()); }},
        {"BuffHook", 112102,
         [] {
             auto m = std::make_shared<ResDelBuffMessage>();
             // Two ids but still one error line: the missing hook has to be reported once for the
             // message, not once for each buff.
             m->BuffIds({4, 5});
             RunHandler<ResDelBuffHandler>(m);
         }},
        {"PveHook", 118102,
         [] { RunHandler<ResChallengeBattleResultHandler>(std::make_shared<ResChallengeBattleResultMessage>()); }},
        {"TreasuryHook", 120102, [&] { entering(3); }},
        {"WeekMatchHook", 120102, [&] { entering(4); }},
        {"MagicBoxHook", 120102, [&] { entering(7); }},
        {"WeekMatchHook", 127101,
         [] { RunHandler<ResZhousaiWinTimesHandler>(std::make_shared<ResZhousaiWinTimesMessage>()); }},
        {"MagicBoxHook", 128101,
         [] { RunHandler<ResMoheWinTimesHandler>(std::make_shared<ResMoheWinTimesMessage>()); }},
        {"OceanStarHook", 129103,
         [] { RunHandler<ResXinghaiBarriersHandler>(std::make_shared<ResXinghaiBarriersMessage>()); }},
        {"PurchaseHook", 129104,
         [] { RunHandler<ResXinghaiEnterInfoHandler>(std::make_shared<ResXinghaiEnterInfoMessage>()); }},
        {"TournamentHook", 129105, [&] { starSeaAnswer(0); }},
        {"PurchaseHook", 129105, [&] { starSeaAnswer(1); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hook) + " " + std::to_string(c.id));
        // A new capture for each row, so the count of one below covers that row's output alone.
        engine::test::ConsoleCapture capture;
        c.run();
        // An ASSERT, because the next line reads the first entry and must not run on an empty
        // list.
        ASSERT_EQ(capture.Size(), 1u);
        const auto entry = capture.Entries()[0];
        EXPECT_EQ(entry.kind, engine::LogKind::Error);
        // For the first row the text sought is "(107104): no TaskHook is installed". It is a
        // substring match, so the words around it may change freely.
        EXPECT_NE(entry.text.find("(" + std::to_string(c.id) + "): no " + c.hook + " is installed"), std::string::npos)
            << entry.text;
    }
}

}  // namespace EconomyHandlers_test
