// The head, buff and book handlers against recording hook fakes.

#include "protocol/head/HeadHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/book/BookHandlers.h"
#include "protocol/buff/BuffHandlers.h"
#include "support/ShopCardsTestFakes.h"
#include "support/ConsoleCapture.h"

namespace HeadHandlers_test {

using prototest::Calls;
using prototest::RunHandler;
using shopcardstest::ShopCardsFakes;

// Each call makes a new record, so the pointer comparisons below tell two heads apart even when
// their values agree.
std::shared_ptr<HeadInfo> Head(std::int32_t id, std::int32_t limit) {
    auto h = std::make_shared<HeadInfo>();
    h->HeadId(id);
    h->Limit(limit);
    return h;
}

TEST(HeadHandlersTest, TheHeadListSetsTheShownHeadThenEachOwnedHeadInOrder) {
    struct Case {
        std::vector<std::shared_ptr<HeadInfo>> heads;
        Calls calls;
    };
    // The second row puts 9 before 7: the owned heads must keep the list's order unsorted, and the
    // shown head 7 must still be set first although it stands second in the list.
    const Case cases[] = {
        {{Head(7, 0), Head(9, 1700000000)},
         {"SetPlayerHead 7", "SetActivationHead 7 0", "SetActivationHead 9 1700000000"}},
        {{Head(9, 5), Head(7, 0)}, {"SetPlayerHead 7", "SetActivationHead 9 5", "SetActivationHead 7 0"}},
        // An empty list still sets the shown head.
        {{}, {"SetPlayerHead 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heads.size());
        ShopCardsFakes f;
        auto m = std::make_shared<ResHeadInfoMessage>();
        m->HeadId(7);
        m->Heads(c.heads);
        RunHandler<ResHeadInfoHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
        // The vectors hold shared pointers, so equality means the very same records in the same
        // order, not copies.
        EXPECT_EQ(f.head->heads, c.heads);
    }

    // A single new head takes the same hook call as a listed one, but the shown head is left
    // alone: no SetPlayerHead appears in the log.
    ShopCardsFakes f;
    auto added = std::make_shared<ResAddHeadMessage>();
    added->Head(Head(12, 0));
    RunHandler<ResAddHeadHandler>(added);
    EXPECT_EQ(f.calls, Calls{"SetActivationHead 12 0"});
    ASSERT_EQ(f.head->heads.size(), 1u);
    EXPECT_EQ(f.head->heads[0], added->Head());
}

// An accepted change sets the head, refreshes the form and broadcasts UIChangeHead, in that order; a
// refused one does nothing at all.
TEST(HeadHandlersTest, AHeadChangeAnswer) {
    struct Case {
        std::int32_t result;
        Calls calls;
    };
    const Case cases[] = {
        {0, {"SetPlayerHead 7", "RefreshPermanentHead", "UIChangeHead 7"}},
        {1, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ShopCardsFakes f;
        // The listener writes into the same log as the hook fakes, so one comparison checks the
        // order across hook calls and the event.
        Callback<std::int32_t> listener(
            [&f](std::int32_t head) { f.calls.push_back("UIChangeHead " + std::to_string(head)); });
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UIChangeHead, listener);
        auto m = std::make_shared<ResSetHeadResultMessage>();
        m->Result(c.result);
        m->HeadId(7);
        engine::test::ConsoleCapture capture;
        RunHandler<ResSetHeadResultHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
        // A refused change is not reported in the log either.
        EXPECT_EQ(capture.Size(), 0u);
        // The event manager outlives this pass, while the listener holds a reference to this
        // pass's fakes. Left registered, it would be called in a later pass with that reference
        // dangling.
        EventManager::Instance().UnRegisterAll();
    }
}

std::shared_ptr<BuffInfo> Buff(std::int32_t id) {
    auto b = std::make_shared<BuffInfo>();
    b->BuffId(id);
    b->Num(1);
    return b;
}

// Each buff once, in order, as the message's own record; an empty list makes no call, so nothing is
// summed again.
TEST(HeadHandlersTest, BuffsReachTheBuffSystemOneAtATime) {
    struct Case {
        std::vector<std::shared_ptr<BuffInfo>> buffs;
        Calls calls;
    };
    const Case cases[] = {
        {{Buff(4), Buff(5)}, {"GetBuffSystem 4", "GetBuffSystem 5"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffs.size());
        // Fresh fakes keep the first row's two calls out of the second row, which expects an empty
        // log.
        ShopCardsFakes f;
        auto m = std::make_shared<ResBuffMessage>();
        m->Buffs(c.buffs);
        RunHandler<ResBuffHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
        EXPECT_EQ(f.buff->buffs, c.buffs);
    }
    // A single added buff goes through the same operation as a listed one, again as the message's
    // own record.
    ShopCardsFakes f;
    auto one = std::make_shared<ResAddBuffMessage>();
    one->Buff(Buff(4));
    RunHandler<ResAddBuffHandler>(one);
    EXPECT_EQ(f.calls, Calls{"GetBuffSystem 4"});
    ASSERT_EQ(f.buff->buffs.size(), 1u);
    EXPECT_EQ(f.buff->buffs[0], one->Buff());
}

TEST(HeadHandlersTest, TheBooksReachTheBookSystem) {
    ShopCardsFakes f;
    auto m = std::make_shared<ResBooksMessage>();
    m->Books({std::make_shared<BooksInfo>()});
    m->JifenTime(1700000000);
    RunHandler<ResBooksHandler>(m);
    EXPECT_EQ(f.calls, Calls{"ResBooksInfo"});
    ASSERT_EQ(f.book->held.size(), 1u);
    // The book system is given the whole message, so it also gets the time set above, not just the
    // list of books.
    EXPECT_EQ(f.book->held[0], m);
}

}  // namespace HeadHandlers_test
