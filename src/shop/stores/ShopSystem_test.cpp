/*
 * Feeds hand-built server messages through ShopHook into the shop system and checks what comes
 * out: stored goods and counts, raised events, message boxes, reward popups and error logs. The
 * fixture's event log and popup recorder collect across a whole test, so looping cases clear them
 * or compare against a count taken before the call. Platform prices are handed to the shop system
 * directly. The closing part tests the money functions on their own, as conversions between text
 * and micros with no shop involved.
 */
#include "shop/stores/ShopSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "net/hooks/ShopHook.h"
#include "shop/stores/CardsShop.h"
#include "support/shop/ShopTestSupport.h"
#include "support/ui/UiTestFixtures.h"
#include "ui/lang/LanguageTool.h"

namespace ShopSystem_test {

// Overrides only SellOut, so the rest of the store runs as the real class. Slots pile up in call
// order and are not cleared, which makes the expected lists in the purchase test cumulative.
class RecordingCardsShop : public CardsShop {
public:
    void SellOut(std::int32_t slot) override { soldOut.push_back(slot); }
    std::vector<std::int32_t> soldOut;
};

// Kept apart from the dust recorder so that a slot sent to the wrong store shows up in the wrong
// list.
class RecordingOtherShop : public CardsOtherShop {
public:
    void SellOut(std::int32_t slot) override { soldOut.push_back(slot); }
    std::vector<std::int32_t> soldOut;
};

std::shared_ptr<GoodsInfo> Goods(std::int32_t id) {
    auto goods = std::make_shared<GoodsInfo>();
    goods->GoodsId(id);
    return goods;
}

// IsAllGot and NextRefreshTime are derived from refreshTimes, so one number tells two messages
// apart: 3 gives 1 and 1003, 4 gives 0 and 1004.
std::shared_ptr<const ResGoodsMessage> GoodsMessage(std::int32_t shopType, std::int32_t refreshTimes,
                                                    std::vector<std::int32_t> ids) {
    auto message = std::make_shared<ResGoodsMessage>();
    message->ShopType(shopType);
    message->RefreshTimes(refreshTimes);
    std::vector<std::shared_ptr<GoodsInfo>> goods;
    for (std::int32_t id : ids) goods.push_back(Goods(id));
    message->Goods(std::move(goods));
    message->IsAllGot(refreshTimes % 2);
    message->NextRefreshTime(1000 + refreshTimes);
    return message;
}

// The purchase tests use mallIndex as a position for stores 1 and 2 but as a goods id for store 3.
// The reward is attached even to a failing result, so a failure test can show that no reward popup
// follows.
std::shared_ptr<const ResBuyGoodsResultMessage> BuyResult(std::int32_t shopType, std::int32_t mallIndex,
                                                          std::int32_t result) {
    auto message = std::make_shared<ResBuyGoodsResultMessage>();
    message->ShopType(shopType);
    message->MallIndex(mallIndex);
    message->Result(result);
    message->Goods({shoptest::RewardOf(2, 301, 1)});
    return message;
}

std::shared_ptr<RechargeInfo> Recharge(const std::string& id, std::int32_t bought, std::int32_t canBuy) {
    auto info = std::make_shared<RechargeInfo>();
    info->GoodsId(id);
    info->BuyedTimes(bought);
    info->BuyTimes(canBuy);
    return info;
}

class ShopSystemTest : public shoptest::ShopTest {
protected:
    ShopHook& Net() { return *Hook<ShopHook>::Get(); }

    // Gives one number per goods in list order, 1 meaning bought. The store must have had its
    // goods message first, since its entry is dereferenced without a check.
    std::vector<std::int32_t> BoughtFlags(PurchaseLocation location) {
        std::vector<std::int32_t> out;
        for (const auto& goods : std::as_const(Shop().ShopMap())[location]->Goods) out.push_back(goods->Buy());
        return out;
    }
};

TEST_F(ShopSystemTest, GoodsMessagesCreateOrReplaceAStoreAndCountsOnlyTouchKnownStores) {
    ListenInt(UIEventDefine::UIShop_Refresh_Goods, "goods");
    Net().SetShopInfo(GoodsMessage(1, 3, {7, 8}));
    auto first = std::as_const(Shop().ShopMap())[PurchaseLocation::DustShop];
    Net().SetShopInfo(GoodsMessage(1, 4, {9}));
    auto info = std::as_const(Shop().ShopMap())[PurchaseLocation::DustShop];
    EXPECT_EQ(info, first);  // replaced in place
    ASSERT_EQ(info->Goods.size(), 1u);
    EXPECT_EQ(info->Goods[0]->GoodsId(), 9);
    EXPECT_EQ(info->RefreshTimes, 4);
    EXPECT_EQ(info->NextRefreshTime, 1004);
    // The first message set this to 1 (3 % 2), so 0 shows that the second one overwrote it.
    EXPECT_EQ(Shop().GetIsALlGot(1), 0);
    EXPECT_EQ(events, (std::vector<std::string>{"goods 1", "goods 1"}));

    events.clear();
    // A count for a store that had no goods message is dropped: no entry is made and no event
    // raised, as the single event after the next call confirms.
    EXPECT_NO_THROW(Net().ShopRefreshTimes(2, 5));
    EXPECT_FALSE(Shop().ShopMap().ContainsKey(PurchaseLocation::DustSecretShop));
    Net().ShopRefreshTimes(1, 6);
    EXPECT_EQ(info->RefreshTimes, 6);
    EXPECT_EQ(events, (std::vector<std::string>{"goods 1"}));
    // Store 3 never got a message, and the query answers 0 instead of failing.
    EXPECT_EQ(Shop().GetIsALlGot(3), 0);
}

TEST_F(ShopSystemTest, RefreshResultsStoreTheCountOrExplainTheFailure) {
    ListenInt(UIEventDefine::UIShop_Refresh, "refresh");
    Net().SetShopInfo(GoodsMessage(2, 0, {1}));
    // Every language shows the same texts, whichever one the test runs in.
    uitest::LoadLanguageTable({{.key = "brul_您的{0}不足", .cn = "Not enough {0}", .en = "Not enough {0}"},
                               {.key = "brul_钻石", .cn = "diamonds", .en = "diamonds"}});
    LanguageTool::LoadingLanguage();
    // The currency type picks the word put into {0}, so result 3 reads "Not enough diamonds". The
    // other keys have no row in the table loaded above and come out as themselves.
    Shop().Currency = 13;
    struct Case {
        std::int32_t shopType;
        std::int32_t result;
        const char* text;  // none: no box
        std::vector<std::string> events;
    };
    // A null text expects no box at all, while any other expects exactly one, so the unlisted code
    // 99 still opens a box.
    const Case cases[] = {
        {2, 0, nullptr, {"refresh 2"}},
        {1, 0, nullptr, {}},  // a store without state
        {2, 1, "brul_刷新次数异常", {}},
        {2, 2, "brul_刷新已经达到上限", {}},
        {2, 3, "Not enough diamonds", {}},
        {2, 99, "", {}},
    };
    for (const Case& c : cases) {
        events.clear();
        popups->boxes.clear();
        Net().ShopRefreshResult(c.shopType, 7, c.result);
        EXPECT_EQ(events, c.events) << c.result;
        if (c.text) {
            ASSERT_EQ(popups->boxes.size(), 1u) << c.result;
            EXPECT_EQ(popups->boxes[0].text, c.text);
            EXPECT_EQ(popups->boxes[0].title, "brul_提示");
            EXPECT_EQ(popups->boxes[0].mode, 1);
        } else {
            EXPECT_TRUE(popups->boxes.empty()) << c.result;
        }
    }
    EXPECT_EQ(std::as_const(Shop().ShopMap())[PurchaseLocation::DustSecretShop]->RefreshTimes, 7);
}

TEST_F(ShopSystemTest, AFailedPurchaseShowsItsWordAndChangesNothing) {
    Net().SetShopInfo(GoodsMessage(1, 0, {5}));
    // Each listed code has its own word; one outside the list, such as 99, leaves just the bare
    // prefix.
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "brul_黑市未开启"},   {2, "brul_没有该商品"}, {3, "brul_该商品已经被购买"}, {4, "brul_该卡牌已集齐"},
        {5, "brul_购买货币不够"}, {6, "brul_物品不正确"}, {99, "brul_"},
    };
    // Registered after the goods message, whose own event would otherwise be in the log and break
    // the empty check below.
    ListenInt(UIEventDefine::UIShop_Refresh_Goods, "goods");
    for (const auto& [result, text] : cases) {
        popups->boxes.clear();
        Net().BuyOneCardCallback(BuyResult(1, 0, result));
        ASSERT_EQ(popups->boxes.size(), 1u) << result;
        EXPECT_EQ(popups->boxes[0].text, text);
    }
    EXPECT_EQ(BoughtFlags(PurchaseLocation::DustShop), (std::vector<std::int32_t>{0}));
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(popups->popups.empty());
}

TEST_F(ShopSystemTest, APurchaseMarksItsGoodsAndTheSlotOfTheRightStore) {
    auto* holder = engine::SceneObject::Create("stores");
    auto* dust = holder->AddComponent<RecordingCardsShop>();
    auto* mystery = holder->AddComponent<RecordingOtherShop>();
    CardsShop::Instance.Set(dust);
    CardsOtherShop::Instance.Set(mystery);
    // The stores are real ones: the goods event makes them look their goods rows up.
    auto library = shoptest::RowsIn(SrcFactory::t_libraryContainer);
    for (std::int32_t id = 1; id <= 7; ++id) {
        auto row = std::make_shared<T_libraryBean>();
        row->SetId(id);
        library->Put(row);
    }
    Net().SetShopInfo(GoodsMessage(1, 0, {1, 2, 3, 4, 5, 6, 7}));
    Net().SetShopInfo(GoodsMessage(2, 0, {1, 2, 3, 4, 5, 6, 7}));
    ListenInt(UIEventDefine::UIShop_Refresh_Goods, "goods");

    struct Case {
        std::int32_t shopType;
        std::int32_t mallIndex;
        std::vector<std::int32_t> dustSold;
        std::vector<std::int32_t> mysterySold;
        bool logged;
    };
    // Goods and tiles have separate limits. Store 2 has seven goods but five tiles, so index 6
    // marks the seventh goods as bought and logs an error in place of selling a tile. Index 4 is
    // within both limits, while -1 and 7 are outside both.
    const Case cases[] = {
        {1, 6, {6}, {}, false},   // the seventh tile of the dust store
        {2, 6, {6}, {}, true},    // the mystery store has five slots
        {2, 4, {6}, {4}, false},
        {1, -1, {6}, {4}, true},  // outside the goods and the slots: logged and skipped
        {1, 7, {6}, {4}, true},
    };
    for (const Case& c : cases) {
        events.clear();
        console->Clear();
        // The popup list is not cleared between cases, so each is measured from its own starting
        // count. A successful result adds one popup and one goods event even when the index is out
        // of range.
        const std::size_t popupsBefore = popups->popups.size();
        Net().BuyOneCardCallback(BuyResult(c.shopType, c.mallIndex, 0));
        EXPECT_EQ(dust->soldOut, c.dustSold) << c.shopType << "/" << c.mallIndex;
        EXPECT_EQ(mystery->soldOut, c.mysterySold) << c.shopType << "/" << c.mallIndex;
        EXPECT_EQ(console->Count(engine::LogKind::Error) > 0, c.logged) << c.shopType << "/" << c.mallIndex;
        EXPECT_EQ(events, (std::vector<std::string>{"goods " + std::to_string(c.shopType)}));
        EXPECT_EQ(popups->popups.size(), popupsBefore + 1);
    }
    EXPECT_EQ(BoughtFlags(PurchaseLocation::DustShop), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(BoughtFlags(PurchaseLocation::DustSecretShop), (std::vector<std::int32_t>{0, 0, 0, 0, 1, 0, 1}));
    // The query takes a goods id, not an index: id 7 sits at index 6, the one bought, while id 6
    // sits at index 5.
    EXPECT_TRUE(Shop().GetGoodsIsBuy(1, 7));
    EXPECT_FALSE(Shop().GetGoodsIsBuy(1, 6));
}

TEST_F(ShopSystemTest, AGiftShopPurchaseMarksEveryEntryOfItsGoodsIdAndRaisesBothEvents) {
    Net().SetShopInfo(GoodsMessage(3, 0, {40, 41, 40}));
    std::vector<std::shared_ptr<Reward>> carried;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIShop_GiftBuy_Goods,
        Callback<std::vector<std::shared_ptr<Reward>>>([this, &carried](std::vector<std::shared_ptr<Reward>> r) {
            carried = std::move(r);
            events.push_back("gift rewards");
        }));
    ListenInt(UIEventDefine::UIShop_RefreshBuy_Goods, "gift refresh");
    // The 40 is matched against goods ids, so positions 0 and 2 are both marked and 41 stays 0. As
    // an index it would lie outside the three goods.
    const auto result = BuyResult(3, 40, 0);
    Net().BuyOneCardCallback(result);
    EXPECT_EQ(BoughtFlags(PurchaseLocation::GiftShop), (std::vector<std::int32_t>{1, 0, 1}));
    EXPECT_EQ(events, (std::vector<std::string>{"gift rewards", "gift refresh 3"}));
    // Compares shared pointers, so the event must carry the very reward objects of the message,
    // not copies of them.
    EXPECT_EQ(carried, result->Goods());
    EXPECT_TRUE(popups->popups.empty());
}

TEST_F(ShopSystemTest, TheRechargeListKeepsOldCountsAndAnswersForUnlistedGoods) {
    Net().SetRechargeInfo({Recharge("a.week", 2, 0), Recharge("a.mila", 1, 3), Recharge("a.mila", 9, 9)});
    Net().SetRechargeInfo({Recharge("a.mila", 4, 2)});
    // The map merges: a.week is missing from the second list yet keeps 2, while a.mila is
    // overwritten with 4. The Get queries below follow the latest list alone, so a.week answers
    // with the defaults, 0 bought and 1 allowed.
    EXPECT_EQ(Shop().MapRecharge()["a.week"], 2);
    EXPECT_EQ(Shop().MapRecharge()["a.mila"], 4);
    EXPECT_EQ(AppHook<ShopHooks>::Current().MapRecharge()["a.week"], 2);
    EXPECT_EQ(Shop().GetBuyedTimes("a.mila"), 4);
    EXPECT_EQ(Shop().GetCanBuyTimes("a.mila"), 2);
    EXPECT_EQ(Shop().GetBuyedTimes("a.week"), 0);
    EXPECT_EQ(Shop().GetCanBuyTimes("a.week"), 1);
    Shop().UnInitialization();
    EXPECT_EQ(Shop().MapRecharge().Count(), 0);
}

TEST_F(ShopSystemTest, TheFirstOfTwoProductsWithOneIdWins) {
    Listen(UIEventDefine::UIShop_RefreshPrice, "prices");
    // The whole batch raises one event, and the repeated p.1 is dropped: its first price, 1000000
    // micros in USD, stays.
    Shop().RefreshStorePrices({{"p.1", "$1.00", "1000000", "USD"}, {"p.2", "$2.00", "2000000", "USD"},
                               {"p.1", "$9.00", "9000000", "EUR"}});
    EXPECT_EQ(events, (std::vector<std::string>{"prices"}));
    ASSERT_EQ(Shop().GpProductPrices.size(), 2u);
    EXPECT_EQ(Shop().GpProductPrices["p.1"].price_amount_micros, "1000000");
    T_gemStoreResolve row;
    row.SetId("p.2");
    ASSERT_NE(Shop().GetProductCache(row), nullptr);
    EXPECT_EQ(Shop().GetProductCache(row)->price, "$2.00");
    row.SetId("p.3");
    // An id without a cached product gives a null pointer, so a caller must check before reading
    // the price.
    EXPECT_EQ(Shop().GetProductCache(row), nullptr);
}

}  // namespace ShopSystem_test

namespace ShopSystem_test {

struct MoneyCase {
    const char* text;
    bool micros;  // read as an integer micros text, else as a decimal price
    std::optional<std::int64_t> value;
    const char* back;  // the shortest decimal of the value
};

TEST(ShopMoneyTest, PricesAreExactMicrosAndPrintAsTheirShortestDecimal) {
    // A micros text must be whole digits without a sign and fit 64 bits; the twenty-digit one
    // exceeds the maximum of about 9.2e18. A decimal may have six places, so 1.000001 becomes
    // 1000001, and a seventh is refused rather than rounded. A dot needs digits after it, and
    // commas or leading spaces are refused.
    const MoneyCase cases[] = {
        {"4990000", true, 4990000, "4.99"},
        {"15000000000", true, 15000000000LL, "15000"},
        {"0", true, 0, "0"},
        {"4.99", true, std::nullopt, ""},
        {"-1", true, std::nullopt, ""},
        {"", true, std::nullopt, ""},
        {"99999999999999999999", true, std::nullopt, ""},
        {"0.99", false, 990000, "0.99"},
        {"15000", false, 15000000000LL, "15000"},
        {"1.000001", false, 1000001, "1.000001"},
        {"1.0000001", false, std::nullopt, ""},
        {"1.", false, std::nullopt, ""},
        {"1,5", false, std::nullopt, ""},
        {" 2", false, std::nullopt, ""},
    };
    for (const MoneyCase& c : cases) {
        const auto got = c.micros ? money::ParseMicros(c.text) : money::DecimalToMicros(c.text);
        EXPECT_EQ(got, c.value) << c.text;
        if (got) {
            EXPECT_EQ(money::MicrosToText(*got), c.back) << c.text;
        }
    }
    EXPECT_EQ(money::DollarsToMicros(5), 5000000);
    // Printing accepts negative amounts, which ParseMicros refuses. It keeps the sign and drops
    // trailing zeros: -1500000 / 1000000 is -1.5.
    EXPECT_EQ(money::MicrosToText(-1500000), "-1.5");
}

}  // namespace ShopSystem_test
