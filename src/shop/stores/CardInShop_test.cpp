/*
 * Checks the price and card-id rules of a shop tile on their own first, then opens the dust store
 * on prepared goods, cards and currency and reads what its tiles show. The data has to be in place
 * before the store opens, because opening it fills the tiles. Later changes reach a tile when its
 * object is shown again, when the goods are refreshed or when the tile is told it is sold out.
 */
#include "shop/stores/CardInShop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "cards/screens/UICardCommonForm.h"
#include "engine/objects/SceneObject.h"
#include "support/shop/stores/CardStoreTestSupport.h"
#include "ui/tool/UITool.h"
#include "support/hooks/RecordingCardHooks.h"

namespace CardInShop_test {

using shopscreentest::Shown;
using shopscreentest::TextOf;

class CardInShopTest : public cardstoretest::CardStoreTest {
protected:
    // Returns the live dust store. The expectation before the dereference reports a store that did
    // not come up, but it does not stop the test.
    CardsShop& OpenDust() {
        OpenSection(ShopsType::DustShop);
        EXPECT_TRUE(CardsShop::Instance);
        return *CardsShop::Instance.Get();
    }
};

// Only a complete JSON array with an integer at index 2 gives an id, and extra elements after it
// do no harm. Everything else gives an empty optional instead of an exception or a zero id.
TEST(CardInShopRulesTest, TheCardIdIsElementTwoOfAnIntegerArray) {
    struct Case {
        const char* json;
        std::optional<std::int32_t> id;
    };
    // 99999999999 is above the 32-bit maximum of 2147483647, so it has to be refused, not cut down
    // to some other card's id. The quoted "1001" shows that text is not converted to a number.
    const std::vector<Case> cases = {
        {"[1,1,1001]", 1001}, {"[0, 5, 3001, 9]", 3001}, {"[1,2]", std::nullopt}, {"[]", std::nullopt},
        {"", std::nullopt},   {"{\"a\":1}", std::nullopt}, {"[1,1,\"1001\"]", std::nullopt},
        {"[1,1,99999999999]", std::nullopt}, {"[1,1,", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(CardInShop::CardIdOf(c.json), c.id) << c.json;
}

TEST(CardInShopRulesTest, OnlyADiscountFromOneToNinetyNineChangesThePrice) {
    struct Case {
        std::int32_t price, discount, paid;
    };
    // The discount is the percentage still paid, rounded down: 25 at 90 is 22.5 and gives 22, and
    // 25 at 1 is 0.25 and gives 0. The last row needs a wider intermediate, since 2000000000 * 50
    // does not fit in 32 bits.
    const std::vector<Case> cases = {{25, 90, 22}, {25, 0, 25}, {25, 100, 25}, {25, -5, 25}, {25, 1, 0},
                                     {199, 99, 197}, {2000000000, 50, 1000000000}};
    for (const Case& c : cases) EXPECT_EQ(CardInShop::Discounted(c.price, c.discount), c.paid) << c.price << "@" << c.discount;
}

TEST_F(CardInShopTest, EachTileShowsItsGoodsPriceDiscountAndMask) {
    Goods(11, 1001, 40, 25);
    Goods(12, 1002, 40, 25, 1, 1003);  // a goods bought twice shows its second card
    Goods(13, 1004, 40, 25);
    Goods(14, 3001, 40, 25);
    // Three copies of 1004 and one of the legendary 3001 reach the collected state. Two copies of
    // 1001 do not, so the first three tiles stay buyable.
    Player::PlayerData->HaveCardList = {1004, 1004, 1004, 3001, 1001, 1001};
    // Enough dust for the dearest tile, so each price is expected in the affordable colour.
    Player::PlayerData->Dust = 1000;
    struct Case {
        const char* what;
        Entry entry;
        std::int32_t card;
        std::int32_t price;
        std::string oldPrice;  // empty: hidden
        bool discountShown;
        std::string state;  // empty: no mask
    };
    // Seven rows fill exactly the store's seven tiles, and a row's position is also its tile
    // index. An eighth row would get no tile and fail the size check below. The goods bought twice
    // switches to its other price, 40, along with its second card.
    const std::vector<Case> cases = {
        {"no discount", {11, 0, 0, 0}, 1001, 25, "", false, ""},
        {"discount 100", {11, 0, 0, 100}, 1001, 25, "", false, ""},
        {"discount 90", {11, 0, 0, 90}, 1001, 22, "25", true, ""},
        {"bought twice", {12, 1, 2, 0}, 1003, 40, "", false, "sold out"},
        {"bought once", {12, 1, 1, 0}, 1002, 25, "", false, "sold out"},
        {"three copies held", {13, 0, 0, 0}, 1004, 25, "", false, "collected"},
        {"one legendary held", {14, 0, 0, 0}, 3001, 25, "", false, "collected"},
    };
    std::vector<Entry> entries;
    for (const Case& c : cases) entries.push_back(c.entry);
    Record(PurchaseLocation::DustShop, 0, entries);
    CardsShop& store = OpenDust();
    ASSERT_EQ(store.CardsInShop.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const CardInShop& tile = *store.CardsInShop[i].Get();
        EXPECT_EQ(tile._mCardID, c.card) << c.what;
        EXPECT_EQ(tile._Price, c.price) << c.what;
        EXPECT_EQ(tile.CardIndex, static_cast<std::int32_t>(i)) << c.what;
        EXPECT_EQ(PriceText(tile), UITool::AddColor(CardInShop::kAffordColor, std::to_string(c.price))) << c.what;
        EXPECT_EQ(Shown(tile.OldPriceText->Owner()), !c.oldPrice.empty()) << c.what;
        EXPECT_EQ(TextOf(tile.OldPriceText), c.oldPrice) << c.what;
        EXPECT_EQ(tile.DiscountText->Enabled(), c.discountShown) << c.what;
        if (c.discountShown) {
            EXPECT_EQ(TextOf(tile.DiscountText), "10% off") << c.what;
        }
        EXPECT_EQ(MaskShown(tile), !c.state.empty()) << c.what;
        EXPECT_EQ(Buyable(tile), c.state.empty()) << c.what;
        if (!c.state.empty()) {
            EXPECT_EQ(TextOf(tile.StateText), c.state) << c.what;
        }
    }
}

// The same unaffordable price has two reds: one from the first fill and another from the redraw
// when the tile is shown again. Holding exactly the price, 25 for 25, already counts as
// affordable.
TEST_F(CardInShopTest, APriceAboveTheHeldCurrencyIsRedAndPureRedWhenShownAgain) {
    Goods(11, 1001, 40, 25, 13);  // priced in diamonds
    Record(PurchaseLocation::DustShop, 0, {{11}});
    Player::PlayerData->Diamonds = 24;
    CardsShop& store = OpenDust();
    CardInShop& tile = *store.CardsInShop[0].Get();
    EXPECT_EQ(PriceText(tile), "<Color=#FF7A7AFF>25</Color>");
    // Switching the object off and on makes the tile colour its price again from the currency held
    // now.
    tile.Owner()->SetActive(false);
    tile.Owner()->SetActive(true);
    EXPECT_EQ(PriceText(tile), "<Color=#FF0000FF>25</Color>");
    Player::PlayerData->Diamonds = 25;
    tile.Owner()->SetActive(false);
    tile.Owner()->SetActive(true);
    EXPECT_EQ(PriceText(tile), "<Color=#91f788ff>25</Color>");
}

TEST_F(CardInShopTest, ABadRandomArrayOrAMissingCardLogsAndKeepsTheTile) {
    Goods(11, 1001, 40, 25);
    auto shortRow = Goods(12, 1002, 40, 30);
    // The array is valid JSON but has no element at index 2, so no card id can be read from it.
    shortRow->SetFirst_random("[1,2]");
    auto noCard = Goods(13, 5555, 40, 30);
    Record(PurchaseLocation::DustShop, 0, {{11}});
    CardsShop& store = OpenDust();
    const CardInShop& tile = *store.CardsInShop[0].Get();
    ASSERT_EQ(tile._mCardID, 1001);
    const std::string price = PriceText(tile);
    // Both bad goods cost 30 while the tile shows 25, so a tile that was only partly updated
    // before the error would be caught by the price check.
    for (std::int32_t bad : {12, 13}) {
        // Clearing the console makes each round prove its own error, not the one logged by the
        // round before.
        console->Clear();
        Record(PurchaseLocation::DustShop, 0, {{bad}});
        store.RefreshGoods(1);
        EXPECT_TRUE(console->Contains("ID = " + std::to_string(bad) + " 库ID " + std::to_string(bad * 10) + "配置有误",
                                      engine::LogKind::Error))
            << bad;
        EXPECT_EQ(tile._mCardID, 1001) << bad;
        EXPECT_EQ(PriceText(tile), price) << bad;
        EXPECT_EQ(tile.CardIndex, 0) << bad;
    }
}

TEST_F(CardInShopTest, TappingTheTileOpensThePurchasePanelWithTheTilesGoods) {
    Goods(11, 1001, 40, 25);
    Goods(12, 1002, 60, 50);
    Record(PurchaseLocation::DustShop, 0, {{11}, {12, 0, 0, 90}});
    CardsShop& store = OpenDust();
    CardInShop& tile = *store.CardsInShop[1].Get();
    // The card layer's hook records what the tile hands to the panel (the panel itself is tested there).
    AppHook<CardHooks>::Set(std::make_shared<RecordingCardHooks>());
    CallLog::Clear();
    tile.BuyCardBtn->Press();
    // The panel gets the discounted price, 50 * 90 / 100 = 45, together with card 1002 and goods
    // 12.
    EXPECT_EQ(CallLog::Entries(), (std::vector<std::string>{"CardDetailShow.ShowCardInfo 1 1002 45 1 12"}));
    // A sold-out tile's button no longer answers.
    tile.SellOut();
    CallLog::Clear();
    tile.BuyCardBtn->Press();
    EXPECT_TRUE(CallLog::Entries().empty());
}

}  // namespace CardInShop_test
