// The deck-save, deck-rename, card-grant and pack-purchase handlers against recording hook fakes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/cardpack/CardPackHandlers.h"
#include "protocol/cards/CardHandlers.h"
#include "support/ShopCardsTestFakes.h"

namespace DeckSaveHandlers_test {

using prototest::Calls;
using prototest::RunHandler;
using shopcardstest::ShopCardsFakes;

// Builds the answer to a save of group 3. The group is the same in each case, so only the result
// can decide what the handler does.
std::shared_ptr<ResSetCardGroupResultMessage> SaveAnswer(std::int32_t result) {
    auto m = std::make_shared<ResSetCardGroupResultMessage>();
    m->Result(result);
    auto group = std::make_shared<CardGroupInfo>();
    group->GroupId(3);
    m->Group(group);
    return m;
}

// 0 completes the save and nothing else; any other result re-arms the save, then shows the plain OK box
// without actions or labels.
TEST(DeckSaveHandlersTest, TheSaveAnswerCompletesOrReportsTheFailure) {
    struct Case {
        std::int32_t result;
        Calls calls;
    };
    // The 7 and the -1 stand beside the 1 so that a check for one error code, or for values above
    // zero only, would fail.
    const Case cases[] = {
        {0, {"OnReqSaveDeckCallback"}},
        {1, {"SetIsSaving false", "ShowMessage 提示 保存套牌失败 false 1"}},
        {7, {"SetIsSaving false", "ShowMessage 提示 保存套牌失败 false 1"}},
        {-1, {"SetIsSaving false", "ShowMessage 提示 保存套牌失败 false 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // New fakes for each case, because the calls pile up in them and are compared whole.
        // RunHandler is not given them, so they are set up before it runs.
        ShopCardsFakes f;
        RunHandler<ResSetCardGroupResultHandler>(SaveAnswer(c.result));
        EXPECT_EQ(f.calls, c.calls);
        // Holds for result 0 as well, where no box is shown.
        EXPECT_TRUE(f.box->lastOk.IsNull());
    }
}

TEST(DeckSaveHandlersTest, RenamesAndGrantedCardsReachTheCardSystem) {
    ShopCardsFakes f;
    for (std::int32_t result : {0, 1, 2}) {
        auto rename = std::make_shared<ResSetCardGroupNameResultMessage>();
        rename->Result(result);
        rename->GroupId(3);
        rename->Name("a");
        RunHandler<ResSetCardGroupNameResultHandler>(rename);
        // back() on an empty container is undefined, so the test stops here when nothing has
        // arrived.
        ASSERT_FALSE(f.cards->held.empty());
        // Compares shared pointers, so an equal copy of the message would not pass.
        EXPECT_EQ(f.cards->held.back(), rename) << result;
    }
    // Three equal entries, one for each pass of the loop: the result does not change the call.
    EXPECT_EQ(f.calls, Calls(3, "OnReqChangeDeckNameCallback"));

    // Without this the three rename calls would stand ahead of the grants and the comparison below
    // would fail.
    f.calls.clear();
    for (std::int32_t newcard : {0, 1}) {
        auto grant = std::make_shared<ResAddCardMessage>();
        grant->CardId(1001);
        grant->Newcard(newcard);
        RunHandler<ResAddCardHandler>(grant);
    }
    // The second number is the message's Newcard value; 0 and 1 are both handed on as they came.
    EXPECT_EQ(f.calls, (Calls{"OnAddCard 1001 0", "OnAddCard 1001 1"}));
}

// Builds the answer to a purchase of package 7 with a single card in it; the caller picks the
// result and the points.
std::shared_ptr<ResBuyCardPackageMessage> Purchase(std::int32_t result, std::int32_t points) {
    auto m = std::make_shared<ResBuyCardPackageMessage>();
    m->PackageId(7);
    m->PayTimes(3);
    m->Points(points);
    m->Result(result);
    auto card = std::make_shared<Reward>();
    card->RewardType(RewardType::Card);
    card->RewardId(1001);
    card->RewardNumber(1);
    m->Cards({card});
    return m;
}

// The points are written before the pack system reads the answer, whatever the result.
TEST(DeckSaveHandlersTest, APurchaseWritesThePointsFirstWhateverTheResult) {
    for (std::int32_t result : {3, 0, 5, 7}) {
        SCOPED_TRACE(result);
        ShopCardsFakes f;
        auto m = Purchase(result, 120);
        RunHandler<ResBuyCardPackageHandler>(m);
        // The list is compared in order, so a callback ahead of the points would fail.
        EXPECT_EQ(f.calls, (Calls{"SetPoints 120", "BuyPackCallback"}));
        ASSERT_EQ(f.packs->held.size(), 1u);
        EXPECT_EQ(f.packs->held[0], m);
    }
}

TEST(DeckSaveHandlersTest, HalfPriceListsAreHandedOverAndCanBuyRecordsPassEachTime) {
    struct Case {
        std::vector<std::int32_t> ids;
        Calls calls;
    };
    // The recorded number is the length of the list: {3, 5} gives 2, and an empty list is still
    // handed over, as 0.
    const Case cases[] = {
        {{}, {"GeHalfPackage 0"}},
        {{3, 5}, {"GeHalfPackage 2"}},
    };
    for (const Case& c : cases) {
        ShopCardsFakes f;
        auto m = std::make_shared<ResHalfPackageMessage>();
        // `c` is const, so the setter cannot empty `c.ids`; the list stays whole for the
        // comparison after the message has given its own away.
        m->PackageIds(c.ids);
        RunHandler<ResHalfPackageHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
        EXPECT_EQ(f.packs->halfPrice, c.ids);
        // Moved, not copied: the message no longer holds the list.
        EXPECT_TRUE(m->PackageIds().empty());
    }

    // Two records of one package: both reach the pack system, which replaces the first by the second.
    ShopCardsFakes f;
    for (std::int32_t times : {2, 0}) {
        auto m = std::make_shared<ResUpdatePackageCanbuyMessage>();
        auto info = std::make_shared<CardPackageCanBuyInfo>();
        info->PackageId(3);
        info->CanBuyTimes(times);
        m->Info(info);
        RunHandler<ResUpdatePackageCanbuyHandler>(m);
    }
    EXPECT_EQ(f.calls, (Calls{"ResUpdatePackageCanbuy 2", "ResUpdatePackageCanbuy 0"}));
}

}  // namespace DeckSaveHandlers_test
