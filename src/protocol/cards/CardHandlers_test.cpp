/*
 * Runs the card handlers against fake systems and checks the calls they make, then checks the
 * deck-list order by itself. The fakes log their calls as text in one list, while the fake card
 * system also keeps the messages it received, so the tests can tell the same object from an equal
 * one. Card statistics go out as an event instead, so that test registers its own listener.
 */
#include "protocol/cards/CardHandlers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/SocialCardsTestFakes.h"

namespace CardHandlers_test {

using prototest::Calls;
using prototest::RunHandler;
using prototest::SocialCardsFakes;

TEST(DeckHandlersTest, DeckListCollectionNewCardsAndCopyReachTheCardSystemUnchanged) {
    SocialCardsFakes f;
    auto decks = std::make_shared<ResCardGroupInfoMessage>();
    auto collection = std::make_shared<ResCardLibInfoMessage>();
    auto newCards = std::make_shared<ResNewCardsMessage>();
    // Card 1001 is listed twice so that dropping repeated ids or sorting them would show.
    newCards->CardId({1001, 100005, 1001});
    auto copy = std::make_shared<ResCopyCardGroupInfoMessage>();
    // A result other than 0 still reaches the card system, because the copy handler forwards the
    // message without checking it.
    copy->Result(2);
    RunHandler<ResCardGroupInfoHandler>(decks);
    RunHandler<ResCardLibInfoHandler>(collection);
    RunHandler<ResNewCardsHandler>(newCards);
    RunHandler<ResCopyCardGroupInfoHandler>(copy);
    EXPECT_EQ(f.calls, (Calls{"OnCardGroupInfo", "OnCardLibInfo", "OnNewCards 3", "OnReqCopyDeckCallback"}));
    // Four handlers ran but three messages are kept: the new cards arrive as a bare list of ids.
    ASSERT_EQ(f.cards->messages.size(), 3u);
    EXPECT_EQ(f.cards->messages[0], decks);
    EXPECT_EQ(f.cards->messages[1], collection);
    EXPECT_EQ(f.cards->messages[2], copy);
    // The ids in order, repeated ones kept.
    EXPECT_EQ(f.cards->newCards, (std::vector<std::int32_t>{1001, 100005, 1001}));
}

TEST(DeckHandlersTest, CreateAndDeleteResultsByTheirSign) {
    struct Case {
        bool create;
        std::int32_t result;
        Calls want;
    };
    // A create result is reported first whatever its sign, so even -1 leaves one call; a delete
    // result of -1 leaves none.
    const Case cases[] = {
        {true, 0, {"OnCreateReplyArrived 0", "OnResCreateCardGroup"}},
        {true, 2, {"OnCreateReplyArrived 2", "ShowMessage 提示 新建套牌失败 false 1"}},
        {true, -1, {"OnCreateReplyArrived -1"}},
        {false, 0, {"OnResRemoveDeckCallback 77"}},
        {false, 3, {"ShowMessage 提示 删除套牌失败 false 1"}},
        {false, -1, {}},
    };
    for (const Case& c : cases) {
        // Names the case in a failure, for example "create -1".
        SCOPED_TRACE((c.create ? "create " : "delete ") + std::to_string(c.result));
        SocialCardsFakes f;
        if (c.create) {
            auto m = std::make_shared<ResCreateCardGroupResultMessage>();
            m->Result(c.result);
            // The create calls log no deck id; 77 shows up in the log only for a successful
            // deletion.
            m->GroupId(77);
            RunHandler<ResCreateCardGroupResultHandler>(m);
            // Only result 0 hands the message itself on; with 2 or -1 the card system gets just
            // the number, and the fake keeps no message.
            if (c.result == 0) {
                ASSERT_EQ(f.cards->messages.size(), 1u);
                EXPECT_EQ(f.cards->messages[0], m);
            }
        } else {
            auto m = std::make_shared<ResDeleteCardGroupResultMessage>();
            m->Result(c.result);
            m->GroupId(77);
            RunHandler<ResDeleteCardGroupResultHandler>(m);
        }
        EXPECT_EQ(f.calls, c.want);
    }
}

TEST(DeckHandlersTest, StatisticsAreBroadcastWithTheRecordAndTheListChangesNothing) {
    SocialCardsFakes f;
    std::vector<std::shared_ptr<CardStatisticsInfo>> seen;
    Callback<std::shared_ptr<CardStatisticsInfo>> listener(
        [&seen](const std::shared_ptr<CardStatisticsInfo>& card) { seen.push_back(card); });
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UICardStatistics_Refresh, listener);
    auto m = std::make_shared<ResCardStatisticsMessage>();
    m->Card(std::make_shared<CardStatisticsInfo>());
    m->Card()->FightTimes(8);
    RunHandler<ResCardStatisticsHandler>(m);
    auto list = std::make_shared<ResCardStatisticsListMessage>();
    list->Cards({std::make_shared<CardStatisticsInfo>()});
    // The listener is still registered here, so a broadcast from the list handler would make a
    // second entry in seen.
    RunHandler<ResCardStatisticsListHandler>(list);
    // The listener refers to the local vector, so it must not stay registered past this test.
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UICardStatistics_Refresh, listener);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], m->Card());
    // The statistics went out through the event alone; no fake system was called.
    EXPECT_EQ(f.calls, Calls{});
}

TEST(DeckHandlersTest, DeckSortOrdersByIdWithAbsentDecksFirst) {
    auto deck = [](std::int64_t id) {
        auto d = std::make_shared<CardGroupInfo>();
        d->GroupId(id);
        return d;
    };
    std::vector<std::shared_ptr<CardGroupInfo>> decks = {deck(9), nullptr, deck(3), deck(5), nullptr};
    // The two absent decks move to the front and 9, 3, 5 become 3, 5, 9. Absent decks compare
    // equal, so neither counts as less than the other, as std::sort requires.
    std::sort(decks.begin(), decks.end(), DeckSort());
    EXPECT_EQ(decks[0], nullptr);
    EXPECT_EQ(decks[1], nullptr);
    EXPECT_EQ(decks[2]->GroupId(), 3);
    EXPECT_EQ(decks[3]->GroupId(), 5);
    EXPECT_EQ(decks[4]->GroupId(), 9);
    EXPECT_EQ(DeckSort::Compare(nullptr, nullptr), 0);
    // Compared as unsigned, -1 would be the largest id and the result would be 1.
    EXPECT_EQ(DeckSort::Compare(deck(-1), deck(1)), -1) << "ids compare as signed";
    EXPECT_EQ(DeckSort::Compare(deck(4), deck(4)), 0);
}

}  // namespace CardHandlers_test
