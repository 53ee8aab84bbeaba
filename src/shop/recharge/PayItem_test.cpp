/*
 * Exercises a recharge shop tile by building table rows and player state, refreshing a tile and
 * reading back its texts, visible parts and recorded payment order. Table-driven cases share one
 * fixture, so each starts from a reset, fills the shop or player data first and only then
 * refreshes the tile, which draws from that data. Payments are judged by the order left in the
 * shop system's mItemInfo, refused ones by that order staying the same and by the box or log line.
 * Price formatting and the sort comparison are checked directly, without a tile.
 */
#include "shop/recharge/PayItem.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/TimeUtils.h"
#include "support/RecordingPlayerRules.h"
#include "support/app/player/PlayerTestTables.h"
#include "support/shop/recharge/RechargeTestSupport.h"

namespace PayItem_test {

using RechargeGoods::Special;
using rechargetest::TextShown;
using shopscreentest::Shown;
using shopscreentest::TextOf;

class PayItemTest : public rechargetest::RechargeTest {};

// Each case pairs a build step, which sets state and returns the row, with a check on the
// refreshed tile. An ASSERT inside a check lambda leaves only that lambda, so the remaining cases
// still run.
TEST_F(PayItemTest, WhatATileShows) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<T_gemStoreResolve>(PayItemTest&)> build;
        std::function<void(PayItemTest&, PayItem&)> check;
    };
    const std::vector<Case> cases = {
        {"Mira's fortune with 25 packs and 1 purchase: one more purchase, idle model",
         [](PayItemTest& t) {
             // 25 packs allow two purchases here; one is already used, so the tile shows 2 - 1 = 1
             // left and the model stays unlocked.
             t.Packs().PackTimes()[1] = 25;
             t.Shop().MapRecharge()[RechargeGoods::Id(Special::MiraFortune)] = 1;
             return t.Special(Special::MiraFortune, "mila");
         },
         [](PayItemTest&, PayItem& tile) {
             EXPECT_EQ(TextOf(tile.payTipText), "fortune buys 1");
             EXPECT_FALSE(TextShown(tile.LockText));
             ASSERT_TRUE(tile.skeletonModel);
             EXPECT_FALSE(rechargetest::RechargeTest::ModelLocked(tile));
         }},
        {"Mira's fortune after a second purchase: none left, 5 packs to open, locked model",
         [](PayItemTest& t) {
             // The same 25 packs with both purchases used up: 0 left, and the lock text counts the
             // 5 packs missing until the next purchase opens at 30.
             t.Packs().PackTimes()[1] = 25;
             t.Shop().MapRecharge()[RechargeGoods::Id(Special::MiraFortune)] = 2;
             return t.Special(Special::MiraFortune, "mila");
         },
         [](PayItemTest&, PayItem& tile) {
             EXPECT_EQ(TextOf(tile.payTipText), "fortune buys 0");
             EXPECT_TRUE(TextShown(tile.LockText));
             EXPECT_EQ(TextOf(tile.LockText), "fortune after 5");
             EXPECT_TRUE(rechargetest::RechargeTest::ModelLocked(tile));
         }},
        {"Mira's fortune without a packs-per-purchase setting: 0 and a warning, no division",
         [](PayItemTest& t) {
             // The setting is a divisor, so 0 has to be caught before the division. The tile then
             // shows 0 purchases, and the lock text keeps its words but gets no number.
             rechargetest::RechargeTest::MiraPacks(0);
             t.Packs().PackTimes()[1] = 25;
             return t.Special(Special::MiraFortune, "mila");
         },
         [](PayItemTest& t, PayItem& tile) {
             EXPECT_EQ(TextOf(tile.payTipText), "fortune buys 0");
             EXPECT_EQ(TextOf(tile.LockText), "fortune after ");
             EXPECT_TRUE(t.console->Contains("MiraFortuneUnlockPacks is not positive"));
         }},
        {"the gem box with nothing earned: lock image and the cards still missing",
         [](PayItemTest& t) {
             // The lock text shows the difference between the cards needed and the cards
             // collected: 40 - 15 = 25.
             t.GlobalInt(PayItem::kGemBoxCardsRow, 40);
             Player::MiraGemBoxLastCardCount = 15;
             return t.Special(Special::MiraGemBox, "newmila");
         },
         [](PayItemTest&, PayItem& tile) {
             EXPECT_TRUE(Shown(tile.LockImage));
             EXPECT_EQ(TextOf(tile.LockText), "box after 25");
             EXPECT_TRUE(rechargetest::RechargeTest::ModelLocked(tile));
         }},
        {"the gem box with two purchases earned",
         [](PayItemTest& t) {
             // A positive openable count switches the same text field from the missing cards to
             // the purchases available, and takes the lock image and the locked model away.
             Player::MiraGemBoxOpenableCount = 2;
             return t.Special(Special::MiraGemBox, "newmila");
         },
         [](PayItemTest&, PayItem& tile) {
             EXPECT_FALSE(Shown(tile.LockImage));
             EXPECT_EQ(TextOf(tile.LockText), "box buys 2");
             EXPECT_FALSE(rechargetest::RechargeTest::ModelLocked(tile));
         }},
        {"a bought one-purchase goods: no pay button, the bought mark",
         [](PayItemTest& t) {
             // Both parts are needed for the once-only state: a limit of 0 and a recorded
             // purchase. The next case has seven purchases without that limit and keeps its
             // button.
             auto row = t.Gem("com.quorvan.galdrenvoke.gem_once", "gem", 1);
             row->SetLimit(0);
             t.Shop().MapRecharge()[row->Id()] = 1;
             return row;
         },
         [](PayItemTest&, PayItem& tile) {
             EXPECT_FALSE(Shown(tile.payBtn));
             EXPECT_TRUE(Shown(tile.mConfirm));
             EXPECT_EQ(TextOf(tile.LockText), "after gem");
         }},
        {"a goods without the limit stays buyable after purchases",
         [](PayItemTest& t) {
             auto row = t.Gem("com.quorvan.galdrenvoke.gem_many", "gem", 1);
             t.Shop().MapRecharge()[row->Id()] = 7;
             return row;
         },
         [](PayItemTest&, PayItem& tile) {
             EXPECT_TRUE(Shown(tile.payBtn));
             EXPECT_FALSE(Shown(tile.mConfirm));
         }},
        {"the week box with no purchases left: locked with its after-purchase text",
         [](PayItemTest& t) {
             // The purchases left come from the shop's recharge info, matched by goods id, and not
             // from the row. An entry with 0 left locks the tile.
             auto row = t.Special(Special::WeekBox, "weekbox");
             auto left = std::make_shared<RechargeInfo>();
             left->GoodsId(row->Id());
             left->BuyTimes(0);
             t.Shop().SetRechargeInfo({left});
             return row;
         },
         [](PayItemTest&, PayItem& tile) {
             EXPECT_TRUE(Shown(tile.LockImage));
             EXPECT_TRUE(rechargetest::RechargeTest::ModelLocked(tile));
             EXPECT_EQ(TextOf(tile.LockText), "after weekbox");
         }},
        {"a goods whose function is locked shows its unlock condition",
         [](PayItemTest& t) {
             // The row points at function 50, which the test player has not unlocked. The lock
             // covers the tile and names the condition, yet the pay button stays visible, unlike
             // for a bought once-only goods.
             playertest::FunctionRow(50, 1, 1000);
             auto row = t.Gem("com.quorvan.galdrenvoke.gem_locked", "gem", 1);
             row->SetTFunction(50);
             return row;
         },
         [](PayItemTest&, PayItem& tile) {
             EXPECT_TRUE(Shown(tile.LockImage));
             EXPECT_EQ(TextOf(tile.LockText), "locked gem");
             EXPECT_TRUE(Shown(tile.payBtn));
         }},
        {"the month card held for 3 days 5 hours more",
         [](PayItemTest& t) {
             // The buff ends 3 * 86400 + 5 * 3600 = 277200 seconds after the fixed test time.
             rechargetest::RechargeTest::HoldBuff(RechargeGoods::kMonthCardBuff, rechargetest::kNow + 3 * 86400 + 5 * 3600);
             return t.Special(Special::MonthCard, "month");
         },
         [](PayItemTest&, PayItem& tile) {
             // The expected text is formatted by the same helper, so the case pins the words
             // around the time and not the time format. The check for a non-empty result keeps it
             // from passing on a bare prefix.
             const std::string left = TimeUtils::SplitTimeHour(rechargetest::kNow + 3 * 86400 + 5 * 3600);
             EXPECT_FALSE(left.empty());
             EXPECT_EQ(TextOf(tile.LockText), "month left " + left);
         }},
        {"the month card whose buff ran out",
         [](PayItemTest& t) {
             // An end time one second in the past counts as not held, so the tile falls back to
             // the validity text, just as for a card that was never bought.
             rechargetest::RechargeTest::HoldBuff(RechargeGoods::kMonthCardBuff, rechargetest::kNow - 1);
             return t.Special(Special::MonthCard, "month");
         },
         [](PayItemTest&, PayItem& tile) { EXPECT_EQ(TextOf(tile.LockText), "month valid"); }},
        {"the week card not held",
         [](PayItemTest& t) { return t.Special(Special::WeekCard, "week"); },
         [](PayItemTest&, PayItem& tile) { EXPECT_EQ(TextOf(tile.LockText), "week valid"); }},
        {"the balloon pack shows its badge",
         [](PayItemTest& t) { return t.Special(Special::Balloon, "ballon"); },
         [](PayItemTest&, PayItem& tile) {
             // The badge must be present before its text child is looked up, since the lookup
             // chain dereferences each step.
             ASSERT_TRUE(Shown(tile.m_teJia));
             auto* text = tile.m_teJia->GetTransform()->Find("text")->Owner()->GetComponent<engine::Text>();
             EXPECT_EQ(text->GetText(), "newbie deal");
         }},
        {"a plain diamond goods priced by the store, without a model",
         [](PayItemTest& t) {
             // The price list is filled before the refresh because the tile picks its product by
             // the row's id while refreshing. The store's \"US$4.99\" is shown as \"$4.99\".
             auto row = t.Gem("com.quorvan.galdrenvoke.gem_500", "gem", RechargeGoods::kDiamondShop);
             row->SetIcon("diamond_box");
             t.Shop().RefreshStorePrices({{row->Id(), "US$4.99", "4990000", "USD"}});
             return row;
         },
         [](PayItemTest&, PayItem& tile) {
             EXPECT_EQ(TextOf(tile.payPrice), "$4.99");
             EXPECT_FALSE(tile.skeletonModel);
             EXPECT_FALSE(Shown(tile.m_teJia));
         }},
        {"a goods without a store price shows the table's dollars",
         [](PayItemTest& t) { return t.Gem("com.quorvan.galdrenvoke.gem_7", "gem", RechargeGoods::kDiamondShop); },
         [](PayItemTest&, PayItem& tile) {
             // With no entry in the store's list the tile shows the price from the table, and
             // ProductCache stays empty, which is what later stops a payment.
             EXPECT_EQ(TextOf(tile.payPrice), "$5");
             EXPECT_FALSE(tile.ProductCache);
         }},
        {"an icon name that climbs out of its folder is refused",
         [](PayItemTest& t) {
             // The icon name is joined to a folder path, so one containing \"../\" would reach
             // resources outside it. The tile logs the refusal and gets no model.
             auto row = t.Gem("com.quorvan.galdrenvoke.gem_bad", "gem", 1);
             row->SetIcon("../../Templates/UI/Shop/SceneShop");
             return row;
         },
         [](PayItemTest& t, PayItem& tile) {
             EXPECT_FALSE(tile.skeletonModel);
             EXPECT_TRUE(t.console->Contains("refused the icon name"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Purchases, packs and the static Player counters outlive a case. Without the reset, the
        // 25 packs or the 2 openable boxes of one case would leak into the next.
        Reset();
        auto row = c.build(*this);
        // The tile is made after the build step and refreshed once, so what it shows comes from
        // this case's state alone.
        PayItem& tile = Tile();
        tile.RefreshInfo(row);
        c.check(*this, tile);
    }
}

// The store's price text is only for display; the order carries the micros, 4.99 * 1000000 =
// 4990000, parsed as an integer so that no floating-point rounding can change the amount.
TEST_F(PayItemTest, GooglePlayPaymentsHandTheExactMicros) {
    auto row = Gem("com.quorvan.galdrenvoke.gem_500", "gem", RechargeGoods::kDiamondShop);
    row->SetIcon("diamond_box");
    Shop().RefreshStorePrices({{row->Id(), "US$4.99", "4990000", "USD"}});
    PayItem& tile = Tile();
    tile.RefreshInfo(row);
    tile.BuyOnClick();
    ASSERT_TRUE(Shop().mItemInfo);
    EXPECT_EQ(Shop().mItemInfo->item_id, row->Id());
    EXPECT_EQ(Shop().mItemInfo->Price, 4990000);
    EXPECT_EQ(Shop().mItemInfo->CurrencyCode, "USD");
    EXPECT_EQ(Shop().mItemInfo->Description, "购买gem");
    EXPECT_EQ(Shop().mItemInfo->Area, OverseaArea::google);
}

// Each case calls PayItemClick with a product of its own choosing, which allows combinations that
// a refreshed tile would not produce. A refusal must leave the shop's order as it was.
TEST_F(PayItemTest, PaymentStartsThatMustNotPay) {
    struct Case {
        const char* what;
        std::function<std::optional<ProductJsonObject>(PayItemTest&, T_gemStoreResolve&)> build;
        const char* box;  // the box shown, or none
        const char* log;  // a log line that must be there
        int overlayEnds;
    };
    const std::vector<Case> cases = {
        {"a bought one-purchase goods",
         [](PayItemTest& t, T_gemStoreResolve& row) {
             // The product is valid here, so the earlier purchase is the only reason to refuse.
             row.SetLimit(0);
             t.Shop().MapRecharge()[row.Id()] = 1;
             return std::optional<ProductJsonObject>(ProductJsonObject{row.Id(), "$1", "1000000", "USD"});
         },
         "brul_该类型商品限购1次", nullptr, 0},
        {"no store product", [](PayItemTest&, T_gemStoreResolve&) { return std::optional<ProductJsonObject>(); },
         "brul_请求价格失败", "ProductCache 2 IS  null", 0},
        {"micros that are no whole number",
         [](PayItemTest&, T_gemStoreResolve& row) {
             // \"4.99e6\" equals 4990000 as a floating-point number but is no decimal integer, so
             // ProductMicros gives none. This case shows no box, only a log line.
             return std::optional<ProductJsonObject>(ProductJsonObject{row.Id(), "$4.99", "4.99e6", "USD"});
         },
         nullptr, "  购买商品信息有误 ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        auto row = Gem("com.quorvan.galdrenvoke.gem_x", "gem", RechargeGoods::kDiamondShop);
        const auto product = c.build(*this, *row);
        // Taken after the reset and compared afterwards, so the test asks whether the call changed
        // the order and does not assume that there was none.
        const auto before = Shop().mItemInfo;
        PayItem& tile = Tile();
        tile.PayItemClick(row, product);
        EXPECT_EQ(Shop().mItemInfo, before);
        if (c.box != nullptr) {
            // The size is asserted first because the next lines index the first box.
            ASSERT_EQ(popups->boxes.size(), 1u);
            EXPECT_EQ(popups->boxes[0].text, c.box);
            EXPECT_EQ(popups->boxes[0].title, "brul_提示");
        } else {
            EXPECT_TRUE(popups->boxes.empty());
        }
        if (c.log != nullptr) {
            EXPECT_TRUE(console->Contains(c.log));
        }
        // The waiting overlay is ended once when the micros cannot be read and not at all in the
        // two cases that stop with a box.
        EXPECT_EQ(tips->ends, c.overlayEnds);
    }
}

TEST_F(PayItemTest, RegionalTilesAndPayments) {
    auto row = Gem("com.quorvan.galdrenvoke.idr_15000", "idr", RechargeGoods::kDiamondShop);
    row->SetThrid_pay_01("indonesia");
    // A nonzero value marks the row as regional; PayShop leaves such rows out of its list.
    row->SetThrid_pay_02(1);
    row->SetPrice(3);
    PayItem& tile = Tile();
    // Before the regional list arrives, the tile shows the table's price, 3, with the currency
    // symbol of the row's area. Only thirdCache holds the row, so configCache must be empty.
    tile.RefreshPayment(row);
    EXPECT_EQ(TextOf(tile.payPrice), "Rp3");
    EXPECT_FALSE(tile.configCache);

    // The arriving list changes the price on the existing tile; the row does not have to be shown
    // again.
    Shop().RefreshThirdPartyPrices({{row->Id(), "15000", "IDR"}});
    tile.RefrshPayMentPrice(Shop().DicGoodsPrices);
    EXPECT_EQ(TextOf(tile.payPrice), "Rp15000");

    // The channel is set before the click because the order records it as its area.
    Shop().mOverseaArea = OverseaArea::bluePay;
    tile.BuyOnClick();
    ASSERT_TRUE(Shop().mItemInfo);
    // 15000 units become 15000000000 micros, more than 32 bits can hold, hence the LL in the
    // expected value.
    EXPECT_EQ(Shop().mItemInfo->Price, 15000LL * 1000000);
    EXPECT_EQ(Shop().mItemInfo->CurrencyCode, "IDR");
    EXPECT_EQ(Shop().mItemInfo->Area, OverseaArea::bluePay);

    // An unknown currency writes no symbol, and the bridge logs it.
    Shop().RefreshThirdPartyPrices({{row->Id(), "0.990", "XYZ"}});
    // The trailing zero of \"0.990\" is dropped, and the price is still shown when its currency
    // has no known symbol.
    tile.RefrshPayMentPrice(Shop().DicGoodsPrices);
    EXPECT_EQ(TextOf(tile.payPrice), "0.99");
    EXPECT_TRUE(console->Contains("尚未收录该货币码，请添加"));
}

// Prices are cut to seven significant digits, with ties going to the even digit: 1234567.5 becomes
// 1234568, 1234566.5 becomes 1234566, and 12345678 becomes 12345680. Trailing zeros after the
// point go, while empty, negative and non-numeric text gives no value.
TEST_F(PayItemTest, RegionalPriceTexts) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases = {
        {"35", "35"},          {"0.99", "0.99"},        {"149000", "149000"}, {"15000", "15000"},
        {"15000.50", "15000.5"}, {"12345678", "12345680"}, {"1234567.5", "1234568"}, {"1234566.5", "1234566"},
        {"abc", std::nullopt}, {"-1", std::nullopt},    {"", std::nullopt},
    };
    for (const auto& [text, shown] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(RechargeGoods::ShortPriceText(text), shown);
    }
}

// The criteria apply in turn: lock, then bought state, then the larger shop order. In the lock and
// bought cases the orders point the other way, so a comparison by order alone would fail them. For
// shop type 4 the lock is skipped, so order 9 wins although that row is locked.
TEST_F(PayItemTest, SortOrder) {
    playertest::FunctionRow(50, 1, 1000);
    struct Case {
        const char* what;
        std::int32_t shopType;
        std::int32_t xOrder, yOrder;
        bool xLocked, yLocked;
        bool xBought, yBought;
        std::int32_t expected;
    };
    const std::vector<Case> cases = {
        {"unlocked first", 1, 1, 9, false, true, false, false, -1},
        {"locked last", 1, 9, 1, true, false, false, false, 1},
        {"diamond goods ignore the lock", 4, 9, 1, true, false, false, false, -1},
        {"not bought first", 1, 9, 1, false, false, true, false, 1},
        {"larger order first", 1, 9, 1, false, false, false, false, -1},
        {"equal order", 1, 3, 3, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A buff held for an earlier case would make its row count as bought again in the next
        // one.
        TestPlayerRules().buffMap.Clear();
        T_gemStoreResolve x;
        T_gemStoreResolve y;
        // A bought row is modelled by a held buff, not by a purchase count: the row names the
        // buff, and the player holds it for 100 more seconds. The separate ids 901 and 902 let one
        // row be bought without the other.
        const auto fill = [&c](T_gemStoreResolve& r, std::int32_t order, bool locked, bool bought, std::int32_t buff) {
            r.SetShopType(c.shopType);
            r.SetShopOrder(order);
            r.SetTFunction(locked ? 50 : 0);
            r.SetLimit(0);
            r.SetTherReaward(buff);
            if (bought) rechargetest::RechargeTest::HoldBuff(buff, rechargetest::kNow + 100);
        };
        fill(x, c.xOrder, c.xLocked, c.xBought, 901);
        fill(y, c.yOrder, c.yLocked, c.yBought, 902);
        EXPECT_EQ(PayItemSortFunc::Compare(x, y), c.expected);
        // Swapping the arguments must flip the sign, and equal rows must give 0 both ways.
        // std::sort relies on this consistency, because operator() is true only for a negative
        // result.
        EXPECT_EQ(PayItemSortFunc::Compare(y, x), -c.expected);
    }
}

}  // namespace PayItem_test
