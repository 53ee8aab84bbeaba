// The goods-shop handlers against recording hook fakes, and the missing-hook line of every hook the shop,
// recharge, gift, cumulative-recharge, sign-in and book handlers added.

#include "protocol/shop/ShopHandlers.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/BlessHook.h"
#include "net/hooks/BookHook.h"
#include "net/hooks/GiftHook.h"
#include "net/hooks/ShopHook.h"
#include "net/hooks/SignHook.h"
#include "protocol/book/BookHandlers.h"
#include "protocol/gift/GiftHandlers.h"
#include "protocol/recharge/RechargeHandlers.h"
#include "support/ShopCardsTestFakes.h"
#include "protocol/signin/SigninHandlers.h"
#include "protocol/sumactive/SumActiveHandlers.h"
#include "support/ConsoleCapture.h"

namespace ShopHandlers_test {

using prototest::Calls;
using prototest::RunHandler;
using shopcardstest::ShopCardsFakes;

// Every UIShop_Refresh from now on, as "UIShop_Refresh <shop>" on `calls`.
void ListenToShopRefresh(Calls& calls) {
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UIShop_Refresh,
                                                 Callback<std::int32_t>([&calls](std::int32_t shop) {
                                                     calls.push_back("UIShop_Refresh " + std::to_string(shop));
                                                 }));
}

// The shop system takes the refresh's answer first; the handler's own UIShop_Refresh follows once,
// whatever the result (a success's second one is the shop system's).
TEST(ShopHandlersTest, ARefreshAnswerGoesToTheShopThenRaisesOneRefresh) {
    struct Case {
        std::int32_t result;
        Calls calls;
    };
    const Case cases[] = {
        {2, {"ShopRefreshResult 1 4 2", "UIShop_Refresh 1"}},
        {0, {"ShopRefreshResult 1 4 0", "UIShop_Refresh 1"}},
        {-3, {"ShopRefreshResult 1 4 -3", "UIShop_Refresh 1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ShopCardsFakes f;
        ListenToShopRefresh(f.calls);
        auto m = std::make_shared<ResShopRefreshResultMessage>();
        m->ShopType(1);
        m->RefreshTimes(4);
        m->Result(c.result);
        RunHandler<ResShopRefreshResultHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
        EventManager::Instance().UnRegisterAll();
    }
}

TEST(ShopHandlersTest, GoodsCountsAndPurchasesReachTheShopSystem) {
    ShopCardsFakes f;
    ListenToShopRefresh(f.calls);
    auto goods = std::make_shared<ResGoodsMessage>();
    goods->ShopType(2);
    goods->Goods({std::make_shared<GoodsInfo>()});
    auto times = std::make_shared<ResShopRefreshTimesMessage>();
    times->ShopType(3);
    times->RefreshTimes(5);
    auto bought = std::make_shared<ResBuyGoodsResultMessage>();
    bought->ShopType(3);
    bought->MallIndex(1001);
    RunHandler<ResGoodsHandler>(goods);
    RunHandler<ResShopRefreshTimesHandler>(times);
    RunHandler<ResBuyGoodsResultHandler>(bought);
    // None of them raises a UI event itself.
    EXPECT_EQ(f.calls, (Calls{"SetShopInfo 2", "ShopRefreshTimes 3 5", "BuyOneCardCallback"}));
    ASSERT_EQ(f.shop->held.size(), 2u);
    EXPECT_EQ(f.shop->held[0], goods);
    EXPECT_EQ(f.shop->held[1], bought);
}

// With no hook of the kind registered, the handler writes one error line naming its message id and the
// hook, and goes on.
TEST(ShopHandlersMissingHookTest, EachNewHookMissingGivesOneErrorLine) {
    struct Case {
        const char* hook;
        std::int32_t id;
        std::function<void()> drop;
        std::function<void()> run;
    };
    const Case cases[] = {
        {"ShopHook", 113101, [] { Hook<ShopHook>::Set(nullptr); },
         [] { RunHandler<ResGoodsHandler>(std::make_shared<ResGoodsMessage>()); }},
        {"ShopHook", 303102, [] { Hook<ShopHook>::Set(nullptr); },
         [] { RunHandler<ResRechargesHandler>(std::make_shared<ResRechargesMessage>()); }},
        {"GiftHook", 114101, [] { Hook<GiftHook>::Set(nullptr); },
         [] {
             auto m = std::make_shared<ResGiftsMessage>();
             m->Gifts({std::make_shared<GiftInfo>()});
             RunHandler<ResGiftsHandler>(m);
         }},
        {"BlessHook", 135102, [] { Hook<BlessHook>::Set(nullptr); },
         [] { RunHandler<ResSumActiveRewardHandler>(std::make_shared<ResSumActiveRewardMessage>()); }},
        {"SignHook", 109101, [] { Hook<SignHook>::Set(nullptr); },
         [] { RunHandler<ResSigninInfoHandler>(std::make_shared<ResSigninInfoMessage>()); }},
        {"BookHook", 134101, [] { Hook<BookHook>::Set(nullptr); },
         [] { RunHandler<ResBooksHandler>(std::make_shared<ResBooksMessage>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.hook) + " " + std::to_string(c.id));
        // Every other hook is there, so the one line is this hook's.
        ShopCardsFakes f;
        c.drop();
        engine::test::ConsoleCapture capture;
        c.run();
        ASSERT_EQ(capture.Size(), 1u);
        const auto entry = capture.Entries()[0];
        EXPECT_EQ(entry.kind, engine::LogKind::Error);
        EXPECT_NE(entry.text.find("(" + std::to_string(c.id) + "): no " + c.hook + " is installed"), std::string::npos)
            << entry.text;
    }
}

}  // namespace ShopHandlers_test
