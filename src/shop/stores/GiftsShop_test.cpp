/*
 * Opens the gift section through the shop hub with goods and table rows made by each test, then
 * checks paging, page layout, prices, payment and the popups after a purchase. Table rows and
 * store prices have to be in place before Open, because the pages are filled while the section
 * opens. Swipes go through injected input and real frames, so the screen's own OnFrame decides
 * whether a page turns. Payments are read back from the shop's purchase record and the call log.
 */
#include "shop/stores/GiftsShop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "config/tables/CardDisplayTables.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Selectable.h"
#include "foundation/FLogger.h"
#include "foundation/ServerClock.h"
#include "protocol/shop/ShopMessages.h"
#include "shop/stores/GiftShopItem.h"
#include "shop/stores/ShopControl.h"
#include "support/RecordingPlayerRules.h"
#include "support/cards/CardsTestFixture.h"
#include "support/shop/ShopScreensTestSupport.h"
#include "ui/tool/UITool.h"

namespace GiftsShop_test {

using shopscreentest::Shown;
using shopscreentest::TextOf;

class GiftsShopTest : public shopscreentest::ShopScreenTest {
protected:
    void SetUp() override {
        ShopScreenTest::SetUp();
        FLogger::isWriteLog = true;  // the warnings the pages write are part of what the tests read
        // A fixed clock lets the payment test compare whole extras strings, which end in this
        // second.
        SetServerTimeSource([] { return 1700000000; });
        // Without it ShowShopSection would answer section 5 with the unlock box and return before
        // any page is built.
        TestPlayerRules().buffMap[1] = std::make_shared<BuffInfo>();  // the gift shop unlocked
        gemStore = playertest::Table(SrcFactory::t_gemStoreContainer);
        deckGifts = playertest::Table(SrcFactory::t_deckgiftContainer);
    }

    void TearDown() override {
        // The time source and the input state are global, so both are put back here or the next
        // test would inherit them.
        SetServerTimeSource(nullptr);
        engine::Input::ResetAll();
        ShopScreenTest::TearDown();
    }

    // The price is in whole dollars: 5 shows as "$5" and is paid as 5000000 micros.
    void Product(const std::string& id, std::int32_t dollars) {
        auto row = std::make_shared<T_gemStoreResolve>();
        row->SetId(id);
        row->SetPrice(dollars);
        gemStore->Put(row);
    }

    // An entry beginning with 2 is a card and needs its id as the third value; one beginning with
    // 1 is dust with the amount second. The tests use other first values to prove that those are
    // not counted as dust.
    void Gift(std::int32_t id, const std::string& product, std::vector<std::vector<std::int32_t>> entries) {
        auto row = std::make_shared<T_deckgiftResolve>();
        row->SetId(id);
        row->SetDeckName("deck_" + std::to_string(id));
        row->SetProductIDen(product);
        row->SetGiftList(std::move(entries));
        deckGifts->Put(row);
    }

    // The gift goods as the server deals them, then the gifts section shown.
    GiftsShop& Open(const std::vector<std::int32_t>& goodsIds) {
        auto info = std::make_shared<ShopRefreshInfo>();
        info->Location = PurchaseLocation::GiftShop;
        for (std::int32_t id : goodsIds) {
            auto goods = std::make_shared<GoodsInfo>();
            goods->GoodsId(id);
            info->Goods.push_back(goods);
        }
        // Placed straight in the shop's map, where ShowGiftsShop looks for it, so no server answer
        // is needed.
        Shop().ShopMap()[PurchaseLocation::GiftShop] = info;
        ShopControl* hub = ShopControl::Instance();
        // Instance opens the hub from its template when none is alive; null here would mean that
        // there is no UI root.
        EXPECT_NE(hub, nullptr);
        hub->Show(static_cast<std::int32_t>(ShopsType::GiftsShop));
        runtime->Frames(1);
        EXPECT_TRUE(GiftsShop::Instance);
        return *GiftsShop::Instance.Get();
    }

    GiftShopItem& Page(GiftsShop& shop, std::size_t i) { return *shop.tempObjs.at(i).Get(); }

    void Swipe(float fromX, float toX) {
        // The position is injected before the button, because OnFrame reads it in the very frame
        // in which the button changes. Press and release get a frame each so that both are seen.
        engine::Input::InjectMousePosition({fromX, 300});
        engine::Input::InjectMouseButton(0, true);
        runtime->Frames(1);
        engine::Input::InjectMousePosition({toX, 300});
        engine::Input::InjectMouseButton(0, false);
        runtime->Frames(1);
    }

    std::shared_ptr<playertest::RowsOf<T_gemStoreContainer>> gemStore;
    std::shared_ptr<playertest::RowsOf<T_deckgiftContainer>> deckGifts;
};

TEST_F(GiftsShopTest, OneGoodsHidesBothArrows) {
    Product("gift.a", 5);
    Gift(12, "gift.a", {{1, 100}});
    GiftsShop& shop = Open({12});
    EXPECT_EQ(shop.m_maxPage, 1);
    EXPECT_FALSE(Shown(shop.m_leftBtn));
    EXPECT_FALSE(Shown(shop.m_rightBtn));
    // The button is hidden, but its handler is called anyway: min(0 + 1, 1 - 1) keeps the index at
    // 0.
    shop.NextOnClick();
    EXPECT_EQ(shop.m_pageIndex, 0);
    EXPECT_EQ(shop.giftsTrans->LocalPosition().x, 0.0f);
    EXPECT_EQ(shop.giftsTrans->LocalPosition().y, 375.0f);
}

TEST_F(GiftsShopTest, ASwipeTurnsThePageOnlyPastATwentiethOfTheScreenAndNeverPastAnEnd) {
    // The width sets the threshold to 1920 / 20 = 96, the value that the cases lie around.
    engine::Screen::SetResolution(1920, 1080);
    Product("gift.a", 5);
    for (std::int32_t id : {12, 13, 14}) Gift(id, "gift.a", {{1, 100}});
    GiftsShop& shop = Open({12, 13, 14});
    struct Case {
        float dx;
        std::int32_t page;
    };
    // The cases run in order, each starting on the page the one before it left: -97 leads to page
    // 1, -200 to page 2, -500 finds no further page, 97 returns to page 1 and 96 is too short to
    // move.
    const std::vector<Case> cases = {
        {96, 0},    // to the right on the first page: stays
        {-96, 0},   // not past the threshold
        {-97, 1},   {-200, 2}, {-500, 2},  // the last page stays
        {97, 1},    {96, 1},
    };
    for (const Case& c : cases) {
        Swipe(800, 800 + c.dx);
        EXPECT_EQ(shop.m_pageIndex, c.page) << c.dx;
        EXPECT_EQ(shop.giftsTrans->LocalPosition().x, -1240.0f * static_cast<float>(c.page)) << c.dx;
        EXPECT_EQ(Shown(shop.m_leftBtn), c.page > 0) << c.dx;
        EXPECT_EQ(Shown(shop.m_rightBtn), c.page < 2) << c.dx;
    }
}

TEST_F(GiftsShopTest, APageLaysOutItsCardsAndCountsOnlyTheDust) {
    Product("gift.a", 5);
    Gift(12, "gift.a", {{2, 1, 1001}, {2, 1, 1002}, {1, 100}, {13, 50}, {1, 25}});
    Gift(13, "gift.a", {{2, 1, 1001}, {2, 1, 1002}, {2, 1, 1003}, {0, 900}});
    Gift(14, "gift.a", {{2, 1}, {1}, {2, 1, 1004}, {1, 10}});  // short entries are skipped
    GiftsShop& shop = Open({12, 13, 14});
    struct Case {
        std::size_t page;
        std::size_t cards;
        float spacing;
        std::string dust;
    };
    // Page 0 adds 100 and 25 but not the 50 of the entry beginning with 13; page 1 has no dust
    // entry, so it shows 0. Page 2 drops two short entries and keeps one card and 10 dust. One or
    // two cards get a spacing of -270, three get 30.
    for (const Case& c : std::vector<Case>{{0, 2, -270.0f, "125"}, {1, 3, 30.0f, "0"}, {2, 1, -270.0f, "10"}}) {
        GiftShopItem& page = Page(shop, c.page);
        EXPECT_EQ(page.CardGiftItems.size(), c.cards) << c.page;
        EXPECT_EQ(page.tempObjs.size(), c.cards) << c.page;
        EXPECT_EQ(page.mgrid->spacing, c.spacing) << c.page;
        EXPECT_EQ(TextOf(page.BuyDes), c.dust) << c.page;
        EXPECT_EQ(TextOf(page.BuyPrice), "$5") << c.page;
    }
    EXPECT_EQ(console->Count(engine::LogKind::Warning) >= 2, true);
    EXPECT_TRUE(console->Contains("gift pack 14 has a short entry of 2 values", engine::LogKind::Warning));
    EXPECT_TRUE(console->Contains("gift pack 14 has a short entry of 1 values", engine::LogKind::Warning));
}

TEST_F(GiftsShopTest, APageWithoutItsPriceRowShowsNoPriceAndCannotPay) {
    // No Product call goes with it: "gift.none" has no row in the price table.
    Gift(12, "gift.none", {{1, 100}});
    GiftsShop& shop = Open({12});
    GiftShopItem& page = Page(shop, 0);
    EXPECT_EQ(TextOf(page.BuyPrice), "");
    EXPECT_FALSE(page.BuyBtn->IsInteractable());
    // Cleared after opening, so that the counts below hold only what DoPay itself causes.
    CallLog::Clear();
    console->Clear();
    // Called directly, past the disabled button, to prove that DoPay has a check of its own.
    page.DoPay();
    EXPECT_EQ(console->Count(engine::LogKind::Warning), 1);
    EXPECT_EQ(CallLog::Entries(), std::vector<std::string>{});
    EXPECT_FALSE(tips->begins.size() > 0);
}

TEST_F(GiftsShopTest, DoPayPaysTheStorePriceOrTheTableDollarsInMicros) {
    Product("gift.gp", 9);
    Product("gift.usd", 5);
    Gift(11, "gift.gp", {{1, 100}});
    Gift(12, "gift.usd", {{1, 100}});
    // Only gift.gp has a store price, so its 8990000 micros in EUR win over the table's 9 dollars.
    // gift.usd falls back to its table price: 5 dollars times 1000000 makes 5000000 micros in USD.
    Shop().GpProductPrices["gift.gp"] = {"gift.gp", "€8,99", "8990000", "EUR"};
    GiftsShop& shop = Open({11, 12});
    EXPECT_EQ(TextOf(Page(shop, 0).BuyPrice), UITool::CalcGPCurrency("€8,99"));
    EXPECT_EQ(TextOf(Page(shop, 1).BuyPrice), "$5");
    struct Case {
        std::size_t page;
        std::int64_t micros;
        std::string currency;
        std::string extras;
    };
    for (const Case& c : std::vector<Case>{{0, 8990000, "EUR", "11|1700000000"}, {1, 5000000, "USD", "12|1700000000"}}) {
        CallLog::Clear();
        Page(shop, c.page).DoPay();
        ASSERT_TRUE(Shop().mItemInfo);
        EXPECT_EQ(Shop().mItemInfo->Price, c.micros) << c.page;
        EXPECT_EQ(Shop().mItemInfo->CurrencyCode, c.currency) << c.page;
        EXPECT_EQ(Shop().mItemInfo->ExtrasParams, c.extras) << c.page;
        EXPECT_EQ(Shop().mItemInfo->Area, OverseaArea::google);
        // rfind at position 0 is a prefix test, so the entry counts whatever follows the name;
        // each payment must log exactly one.
        EXPECT_EQ(std::count_if(CallLog::Entries().begin(), CallLog::Entries().end(),
                                [](const std::string& e) { return e.rfind("StatisticsQuorVan.PayOnClick", 0) == 0; }),
                  1)
            << c.page;
    }
}

TEST_F(GiftsShopTest, ABoughtPackIsMarkedAndItsRewardsEndWithTheDustTip) {
    cardstest::RegisterCards({{.id = 1001, .rarity = CardRarity::Epic}, {.id = 1002, .rarity = CardRarity::Rare}});
    // The row is an array indexed by rarity, in which the Rare card finds 20 and the Epic one 100.
    shoptest::GlobalRow(GiftsShop::kDustRow, "[5, 20, 100, 400]");
    Product("gift.a", 5);
    Gift(12, "gift.a", {{2, 1, 1001}});
    GiftsShop& shop = Open({12});
    auto msg = std::make_shared<ResBuyGoodsResultMessage>();
    msg->ShopType(3);
    msg->MallIndex(12);  // the gift shop names its goods by id
    msg->Result(0);
    auto card = shoptest::RewardOf(2, 1001, 1);
    card->ChangeNumber(1);  // the copy over the limit became dust
    // Its ChangeNumber is left unset, so it appears in the popup but adds no dust.
    auto other = shoptest::RewardOf(2, 1002, 1);
    auto spare = shoptest::RewardOf(2, 1002, 1);
    spare->ChangeNumber(2);
    msg->Goods({card, other, spare});
    Shop().BuyOneCardCallback(msg);
    GiftShopItem& page = Page(shop, 0);
    EXPECT_TRUE(Shown(page.BuyConfirm));
    EXPECT_FALSE(page.BuyBtn->IsInteractable());
    ASSERT_FALSE(popups->popups.empty());
    EXPECT_EQ(popups->popups.back().rewards.size(), 3u);
    // Emptied so that the one box counted below can only come from closing the popup.
    popups->boxes.clear();
    popups->popups.back().onClose();
    ASSERT_EQ(popups->boxes.size(), 1u);
    EXPECT_EQ(popups->boxes[0].title, "brul_提示");
    // 100 for the Epic card and 20 for the spare Rare one make 120, one table value per converted
    // reward.
    EXPECT_EQ(popups->boxes[0].text, LanguageTool::GetTextByKey("brul_卡牌超出上限提示", 120));
}

}  // namespace GiftsShop_test
