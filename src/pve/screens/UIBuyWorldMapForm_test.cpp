// The campaign purchase form opened from a land's buy button on the world map: its payment buttons, its
// cards, buying with diamonds and with money, the server's answer and the land buttons while it is shown.

#include <gtest/gtest.h>

#include "app/core/CallLog.h"
#include "app/core/GameCenter.h"
#include "config/tables/ShopTables.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "net/hooks/LoadingTipHook.h"
#include "protocol/pve/PveMessages.h"
#include "pve/screens/UIBuyWorldMapForm.h"
#include "shop/stores/ShopSystem.h"
#include "support/pve/screens/WorldMapTestFixture.h"

namespace UIBuyWorldMapForm_test {

using namespace worldmaptest;
using pveview::UIBuyWorldMapForm;

// The loading overlay, counted.
class CountingOverlay : public pvptest::RecordingOverlay {
public:
    // Keeps the seconds of each loading request in call order, so a test can check both how often
    // the overlay began and for how long.
    void BeginLoading(std::int32_t seconds) override { begins.push_back(seconds); }
    std::vector<std::int32_t> begins;
};

// The columns of a campaign row that the tests vary. The default product is the default id of
// StoreSpec, so Sale and Stores with plain defaults give a campaign whose store row exists. Card
// lists are bracketed text such as "[7]".
struct SaleSpec {
    std::int32_t id = 3;
    std::int32_t diamonds = 0;
    std::string product = "camp.pack";
    std::string blue = "[]";
    std::string purple = "[]";
};

// One store row; a campaign finds it when its product equals this id.
struct StoreSpec {
    std::string id = "camp.pack";
    std::int32_t price = 0;
    std::int32_t limit = 1;
};

class UIBuyWorldMapFormTest : public WorldMapTest {
protected:
    // The base fixture is set up first and its hooks are then replaced, so the form meets the
    // counting overlay and the recording shop.
    void SetUp() override {
        WorldMapTest::SetUp();
        counting = std::make_shared<CountingOverlay>();
        Hook<LoadingTipHook>::Set(counting);
        shop = std::make_shared<pvptest::RecordingShop>();
        AppHook<ShopHooks>::Set(shop);
        // A new shop system for each test drops the platform prices, recharge counts and pending
        // payment item that an earlier test left behind.
        GameCenter::shopSystem = std::make_unique<ShopSystem>();
        Data().MaxPower = kPowerNeeded + 44;  // every campaign for sale
    }

    // Edits the matching row in the shared campaign list and reloads the table from the whole
    // list. Edits to other campaigns stay, so Sale for 3 and then for 4 puts both on sale, while a
    // second call for 3 overwrites all its columns here, defaults included.
    static void Sale(const SaleSpec& s) {
        for (T_battleBean& b : campaigns) {
            if (b.Id() != s.id) continue;
            b.SetPrice(s.diamonds);
            b.SetProductId(s.product);
            b.SetBlue_cardID(s.blue);
            b.SetPurple_cardID(s.purple);
            // Campaign 3 becomes "name3", which the form shows in titleName as "brul_name3". The
            // "camp3" seen in titleText and in the payment is not set by this helper.
            b.SetBattle_name("name" + std::to_string(s.id));
            b.SetBattle_content("[4,12]");
            b.SetBuy_title("title" + std::to_string(s.id));
            b.SetLock_pic("npc" + std::to_string(s.id));
        }
        LoadTable(SrcFactory::t_battleContainer, campaigns);
    }
    // Builds its list from the given rows alone, unlike Sale, which edits a list that lives on.
    static void Stores(const std::vector<StoreSpec>& rows) {
        std::vector<T_gemStoreBean> beans;
        for (const StoreSpec& r : rows) {
            T_gemStoreBean b;
            b.SetId(r.id);
            b.SetName(r.id);
            b.SetReward("[]");
            b.SetPrice(r.price);
            b.SetLimit(r.limit);
            beans.push_back(b);
        }
        LoadTable(SrcFactory::t_gemStoreContainer, beans);
    }
    static ShopSystem& Shop() { return *GameCenter::System<ShopSystem>(GameCenter::shopSystem); }

    // The land's buy button pressed, as the player opens the form.
    UIBuyWorldMapForm& Open(std::int32_t land) {
        // Sale and Stores may have changed the tables since the map was last drawn, so the map is
        // refreshed before the button is pressed.
        Map3D().Refresh();
        mbtest::Press(Widget(land).goBuyMapBtn);
        UIBuyWorldMapForm* form = Widget(land).buyMapForm.TryGet();
        // An ASSERT macro returns without a value and cannot be used in a function that returns a
        // reference.
        EXPECT_NE(form, nullptr);
        return *form;
    }
    static bool Shown(const engine::Ref<engine::Button>& b) { return pveviewtools::Shown(b); }
    // Plays the server's purchase answer straight into the event the forms listen to, with no
    // network in between. Result 0 grants the campaign, 4 reports too few diamonds, and 7 stands
    // for a result the form shows nothing for. The payload is converted to a pointer to const, the
    // type RefreshBuyOkPanel takes.
    static void Answer(std::int32_t result, std::int32_t campaign) {
        auto m = std::make_shared<ResBuyBattleMessage>();
        m->Result(result);
        m->BattleId(campaign);
        EventManager::Instance().Broadcast(UIEventDefine::UIPVEBuyOK_Refresh, std::shared_ptr<const ResBuyBattleMessage>(m));
    }
    // Campaign ids of the purchase requests sent so far, in sending order; an empty list means
    // that no purchase left the client.
    std::vector<std::int32_t> BuyRequests() {
        std::vector<std::int32_t> ids;
        for (const auto& sent : SentOf(ReqBuyBattleMessage::ID)) {
            if (const auto* m = sent.As<ReqBuyBattleMessage>()) ids.push_back(m->BattleId());
        }
        return ids;
    }

    std::shared_ptr<CountingOverlay> counting;
    std::shared_ptr<pvptest::RecordingShop> shop;
};

// The rows depend on their order. With both prices 0 the form leaves the buttons alone, so row two
// expects the diamond button only because row one showed it, and row four expects the pay button
// only because row three did. Moving a row changes what the next one must expect.
TEST_F(UIBuyWorldMapFormTest, ThePaymentButtonsFollowTheMoneyAndDiamondPrices) {
    struct Case {
        const char* name;
        std::int32_t money;
        std::int32_t diamonds;
        bool storeRow;
        bool diamondShown;
        bool payShown;
    };
    // Each opening starts from the buttons the previous one left.
    const Case cases[] = {
        {"diamonds only", 0, 50, true, true, false},
        {"both prices 0 keep the buttons", 0, 0, true, true, false},
        {"money only", 5, 0, true, false, true},
        {"both prices 0 again", 0, 0, true, false, true},
        {"both prices", 5, 50, true, true, true},
        {"a missing store row has no money price", 5, 50, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The missing row is made by pointing the campaign at "gone" while the store still holds
        // "camp.pack". The money price of 5 then has no effect and only the diamond button shows.
        Sale({.id = 3, .diamonds = c.diamonds, .product = c.storeRow ? "camp.pack" : "gone"});
        Stores({{.id = "camp.pack", .price = c.money}});
        UIBuyWorldMapForm& form = Open(3);
        EXPECT_EQ(Shown(form.diamondBtn), c.diamondShown);
        EXPECT_EQ(Shown(form.payBtn), c.payShown);
        // The diamond text is written even when its button is hidden: the money-only row still
        // reads "0".
        EXPECT_EQ(form.diamondNum->GetText(), std::to_string(c.diamonds));
        if (c.storeRow) {
            EXPECT_EQ(form.payNum->GetText(), "$" + std::to_string(c.money));
        }
        form.CloseWindow();
    }
}

TEST_F(UIBuyWorldMapFormTest, TheFormShowsTheCampaignAndThePlatformPrice) {
    Sale({.id = 3, .diamonds = 50});
    Stores({{.id = "camp.pack", .price = 5}});
    // The platform's price is cached before the form opens, because opening is what fills the
    // texts. It wins over the table price, so payNum shows the converted "EUR 4.99" and not "$5".
    Shop().GpProductPrices["camp.pack"] = {.productId = "camp.pack", .price = "EUR 4.99", .price_amount_micros = "4990000",
                                           .price_currency_code = "EUR"};
    UIBuyWorldMapForm& form = Open(3);
    EXPECT_EQ(form.titleText->GetText(), "brul_camp3");
    EXPECT_EQ(form.titleName->GetText(), "brul_name3");
    EXPECT_EQ(form.payNum->GetText(), UITool::CalcGPCurrency("EUR 4.99"));
    EXPECT_EQ(form.payIcon->GetText(), "");
    EXPECT_FALSE(pveviewtools::Shown(form.buyPanel));
    EXPECT_FALSE(pveviewtools::Shown(form.buyOKPanel));
}

TEST_F(UIBuyWorldMapFormTest, ThirtyOneCardsShowTheFirstThirtyInCardOrder) {
    // Cards without a definition sort by id descending: 531 first, 501 left out.
    std::string blue = "[", purple = "[";
    // Ids 501 to 515 go to the blue list and 516 to 531 to the purple one, 15 and 16 cards. The
    // comma is left out after 515 and 531, the last id of each list.
    for (int id = 501; id <= 531; ++id) (id <= 515 ? blue : purple) += std::to_string(id) + (id == 515 || id == 531 ? "" : ",");
    Sale({.id = 3, .diamonds = 50, .blue = blue + "]", .purple = purple + "]"});
    Stores({{.id = "camp.pack"}});
    // Cleared before opening, so that only the cards drawn by this opening are counted.
    CallLog::Clear();
    UIBuyWorldMapForm& form = Open(3);
    ASSERT_EQ(form.cardList.size(), UIBuyWorldMapForm::kCardCells);
    std::vector<std::string> shown;
    for (const std::string& e : CallLog::Entries()) {
        // The prefix is 29 characters long with its trailing space, so the rest of the entry is
        // the card id.
        if (e.rfind("UIBlessCardPackItem.ShowCard ", 0) == 0) shown.push_back(e.substr(29));
    }
    ASSERT_EQ(shown.size(), 30u);
    EXPECT_EQ(shown.front(), "531");
    EXPECT_EQ(shown.back(), "502");
    for (const auto& cell : form.cardList) EXPECT_TRUE(cell->ActiveSelf());
    // A campaign with two cards hides the other cells.
    Sale({.id = 3, .diamonds = 50, .blue = "[7]", .purple = "[9]"});
    // Refreshing the open form reuses its 30 cells: two cards fill cells 0 and 1, and cell 2 is
    // the first one to be hidden.
    form.Refresh(3);
    EXPECT_TRUE(form.cardList[1]->ActiveSelf());
    EXPECT_FALSE(form.cardList[2]->ActiveSelf());
}

TEST_F(UIBuyWorldMapFormTest, DiamondsEqualToThePriceSendThePurchaseAndFewerOfferTheShop) {
    Sale({.id = 3, .diamonds = 50});
    Stores({{.id = "camp.pack"}});
    UIBuyWorldMapForm& form = Open(3);
    form.OnClickBuyButton();
    // Exactly the price: 50 diamonds for a price of 50 are enough, while the 49 set further down
    // are not.
    Data().Diamonds = 50;
    mbtest::Press(form.diamondBtn);
    EXPECT_EQ(BuyRequests(), std::vector<std::int32_t>{3});
    // This 3 is kLoadingSeconds, not the campaign id, which happens to be 3 as well.
    EXPECT_EQ(counting->begins, std::vector<std::int32_t>{3});
    EXPECT_FALSE(pveviewtools::Shown(form.buyPanel));
    // Sending the request closes only the buy panel; the form stays open for the server's answer.
    EXPECT_TRUE(form.Owner()->ActiveSelf());

    requests->sent.clear();
    Data().Diamonds = 49;
    // An empty handler is registered so that the count of 0 below shows that the shortage path
    // removed it. Without it the event might have had no handlers to begin with.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::CloseCurrentForm, Callback<>([] {}));
    form.OnClickBuyButton();
    mbtest::Press(form.diamondBtn);
    EXPECT_TRUE(BuyRequests().empty());
    EXPECT_FALSE(form.Owner()->ActiveSelf());
    EXPECT_EQ(EventManager::Instance().HandlerCount(engine::EnumValue(UIEventDefine::CloseCurrentForm)), 0u);
    const modestest::BoxView box = LastBox();
    ASSERT_TRUE(box);
    // The text names the full price of 50, not the one diamond that is missing.
    EXPECT_EQ(box.text, "recharge 50");
    EXPECT_TRUE(box.warning);
    EXPECT_EQ(box.okLabel, LanguageTool::GetTextByKey("brul_立即前往"));
    EXPECT_EQ(box.cancelLabel, LanguageTool::GetTextByKey("brul_取消"));
    box.PressOk();
    EXPECT_EQ(shop->shown, std::vector<std::int32_t>{ShopHooks::DiamondShop});
    EXPECT_FALSE(pveview::UIWorldMapScene::Instance()->Owner()->ActiveSelf());
}

TEST_F(UIBuyWorldMapFormTest, MoneyStartsThePlatformPaymentInMicros) {
    struct Case {
        const char* name;
        bool priceTable;
        bool product;
        std::string micros;
        std::string currency;
        std::int64_t expected;
        const char* log;
    };
    // The cached product pays its own 4990000 micros in its own currency. The other two rows fall
    // back to the store price in USD: 5 times 1,000,000 is 5,000,000. Each fallback leaves its own
    // log line.
    const Case cases[] = {
        {"a cached product", true, true, "4990000", "EUR", 4'990'000, nullptr},
        {"a price table without the product", true, false, "", "USD", 5'000'000,
         "  第三方 PayItemClick  GoodsObject IS NULL -------------camp.pack"},
        {"no price table", false, false, "", "USD", 5'000'000, "GameCenter.shopSystem.GP商品价格 == null &&  Config  IS camp.pack"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Sale({.id = 3});
        Stores({{.id = "camp.pack", .price = 5}});
        Shop().GpProductPrices.clear();
        // An unrelated entry makes the price table non-empty while "camp.pack" is still not in it,
        // which is a different case from an empty table.
        if (c.priceTable) Shop().GpProductPrices["other"] = {.productId = "other", .price = "$1", .price_amount_micros = "1",
                                                                .price_currency_code = "USD"};
        if (c.product)
            Shop().GpProductPrices["camp.pack"] = {.productId = "camp.pack", .price = "", .price_amount_micros = c.micros,
                                                   .price_currency_code = c.currency};
        // Emptied in each round, so that an item found after the press was made by that press and
        // not by the round before.
        Shop().mItemInfo.reset();
        UIBuyWorldMapForm& form = Open(3);
        form.OnClickBuyButton();
        mbtest::Press(form.payBtn);
        ASSERT_NE(Shop().mItemInfo, nullptr);
        const PayItemInfo& info = *Shop().mItemInfo;
        EXPECT_EQ(info.CurrencyCode, c.currency);
        EXPECT_EQ(info.Price, c.expected);
        EXPECT_EQ(info.Description, "购买camp3");
        EXPECT_EQ(info.item_id, "camp.pack");
        EXPECT_EQ(info.ProductName, "camp3");
        // The campaign id travels with the payment as text.
        EXPECT_EQ(info.ExtrasParams, "3");
        EXPECT_EQ(info.Area, OverseaArea::google);
        if (c.log != nullptr) {
            EXPECT_TRUE(console->Contains(c.log));
        }
        form.CloseWindow();
    }
}

TEST_F(UIBuyWorldMapFormTest, APaymentThatCannotStartEndsTheOverlayAndAOnceOnlyProductIsRefused) {
    Sale({.id = 3});
    Stores({{.id = "camp.pack", .price = 5, .limit = 0}});
    // The micros text "4.99" is not a whole number, so no payment can be built from it, although
    // the product is cached.
    Shop().GpProductPrices["camp.pack"] = {.productId = "camp.pack", .price = "EUR 4.99", .price_amount_micros = "4.99",
                                           .price_currency_code = "EUR"};
    UIBuyWorldMapForm& form = Open(3);
    // Opening the form may already have ended the overlay, so the test compares with the count at
    // this point.
    const int endsBefore = counting->ends;
    form.OnClickBuyButton();
    mbtest::Press(form.payBtn);
    EXPECT_EQ(Shop().mItemInfo->item_id, "");
    EXPECT_EQ(counting->ends, endsBefore + 1);
    EXPECT_TRUE(console->Contains("  购买商品信息有误 "));

    // One recorded purchase is enough for the refusal. The overlay list is cleared next, so that
    // its staying empty shows the refusal comes before any loading begins.
    Shop().MapRecharge()["camp.pack"] = 1;
    counting->begins.clear();
    form.OnClickBuyButton();
    mbtest::Press(form.payBtn);
    EXPECT_TRUE(counting->begins.empty());
    const modestest::BoxView box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.title, "提示");
    EXPECT_EQ(box.text, "该类型商品限购1次");
    EXPECT_EQ(box.mode, 1);
}

TEST_F(UIBuyWorldMapFormTest, TheServersAnswerReachesEveryFormShownOrNot) {
    Sale({.id = 3, .diamonds = 50});
    Sale({.id = 4, .diamonds = 50});
    Stores({{.id = "camp.pack"}});
    UIBuyWorldMapForm& shown = Open(4);
    UIBuyWorldMapForm& hidden = Open(3);
    // Closing hides the form without ending its subscription, so it still takes the answer below.
    hidden.CloseWindow();
    ASSERT_EQ(Widget(3).warStatus, WorldMapState::WorldMapUnBuy);

    // The server granted campaign 3: the campaign system's list holds it when the answer comes.
    Campaigns().battleIdList = {3};
    const int endsBefore = counting->ends;
    Answer(0, 3);
    // Each of the two forms ends the overlay once for the same answer.
    EXPECT_EQ(counting->ends, endsBefore + 2);
    for (UIBuyWorldMapForm* form : {&shown, &hidden}) {
        // The text follows the campaign in the answer, not the form's own: the form opened for
        // campaign 4 also announces campaign 3.
        EXPECT_EQ(form->unlockText->GetText(), "unlocked Arcadia");
        EXPECT_TRUE(pveviewtools::Shown(form->buyOKPanel));
        EXPECT_FALSE(pveviewtools::Shown(form->buyInfo));
    }
    EXPECT_EQ(Widget(3).warStatus, WorldMapState::WorldMapBuyde);
    mbtest::Press(shown.buyOKBtn);
    EXPECT_FALSE(shown.Owner()->ActiveSelf());

    // Opened again later, the form hides the success panel.
    UIBuyWorldMapForm& again = Open(4);
    EXPECT_FALSE(pveviewtools::Shown(again.buyOKPanel));
    Answer(4, 4);
    const modestest::BoxView box = LastBox();
    ASSERT_TRUE(box);
    EXPECT_EQ(box.text, LanguageTool::GetTextByKey("brul_购买失败！您的钻石不足"));
    EXPECT_TRUE(box.warning);
    box.PressOk();
    // A frame passes after the box is dismissed, so that a box found after the next answer could
    // only come from that answer.
    Frames(1);
    Answer(7, 4);
    EXPECT_FALSE(LastBox());
    EXPECT_FALSE(pveviewtools::Shown(again.buyOKPanel));
}

TEST_F(UIBuyWorldMapFormTest, TheUnlockTextNamesCampaignsTwoToEight) {
    // Id 3 reads entry 1 of kUnlockKeys, since the list starts at id 2, and id 8 reads the last
    // entry, 6. Ids 1 and 9 lie just outside the list and give an empty text.
    EXPECT_EQ(UIBuyWorldMapForm::GetBattleUnlockText(3), "unlocked Arcadia");
    EXPECT_EQ(UIBuyWorldMapForm::GetBattleUnlockText(8), "unlocked " + LanguageTool::GetTextByKey("brul_帝国荣耀"));
    EXPECT_EQ(UIBuyWorldMapForm::GetBattleUnlockText(1), "");
    EXPECT_EQ(UIBuyWorldMapForm::GetBattleUnlockText(9), "");
}

TEST_F(UIBuyWorldMapFormTest, WhileAFormIsShownNoLandBuyButtonTakesHits) {
    Sale({.id = 3, .diamonds = 50});
    Stores({{.id = "camp.pack"}});
    // Reads the raycast flag of the button's image, which decides whether pointer hits can land on
    // it.
    auto hits = [](std::int32_t land) { return Widget(land).goBuyMapBtn->Owner()->GetComponent<engine::Image>()->raycastTarget; };
    UIBuyWorldMapForm& form = Open(3);
    // All eight lands are checked, because the form opened from land 3 must block the buttons of
    // the others too.
    for (std::int32_t land = 1; land <= 8; ++land) EXPECT_FALSE(hits(land)) << land;
    form.CloseWindow();
    for (std::int32_t land = 1; land <= 8; ++land) EXPECT_TRUE(hits(land)) << land;
}

}  // namespace UIBuyWorldMapForm_test
