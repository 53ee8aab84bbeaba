/*
 * Checks the currency helper against a small price table and a player with known holdings. Prices
 * and unlock texts are compared as plain lookups, while the spending cases run in sequence on the
 * same player data and also watch the refresh event and the recorded message boxes.
 */
#include "shop/stores/CurrencyUtil.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/shop/ShopTestSupport.h"

namespace CurrencyUtil_test {

class CurrencyUtilTest : public shoptest::ShopTest {
protected:
    // Takes gold before diamond, whereas CardPackPrice lists diamond first: a row added with 1000,
    // 100, 10 is expected back as {100, 1000, 10}.
    void Lotter(const std::string& id, std::int32_t pack, std::int32_t gold, std::int32_t diamond, std::int32_t dust) {
        auto table = shoptest::RowsIn(SrcFactory::t_lotterContainer);
        auto row = std::make_shared<T_lotterBean>();
        row->SetId(id);
        row->SetType(pack);
        row->SetGold(gold);
        row->SetDiamond(diamond);
        row->SetDust(dust);
        table->Put(row);
    }
    CurrencyUtil& Util() { return CurrencyUtil::Instance(); }
};

TEST_F(CurrencyUtilTest, PackPricesComeFromTheirRowFirstRowOrLastRow) {
    Lotter("1_1", 1, 100, 10, 1);
    Lotter("1_2", 1, 200, 20, 2);
    Lotter("2_5", 2, 300, 30, 3);
    Lotter("3_1", 3, 1000, 100, 10);
    Lotter("3_2", 3, 2000, 200, 20);
    Lotter("3_3", 3, 3000, 300, 30);
    // The part after "_" is no number, so this row can be reached only as the pack's last row.
    Lotter("4_x", 4, 9, 9, 9);
    struct Case {
        std::int32_t pack;
        std::int32_t count;
        CardPackPrice price;
    };
    // Every row has its own amounts, so a price shows which row it came from: pack 1 with count 2
    // must give the 10 diamonds of "1_1", not the 20 of "1_2".
    const Case cases[] = {
        {1, 2, {10, 100, 1}},     // packs 1 and 2 take their first row whatever the count
        {2, 1, {30, 300, 3}},
        {3, 1, {100, 1000, 10}},
        {3, 2, {200, 2000, 20}},
        {3, 9, {300, 3000, 30}},  // past the last row
        {4, 1, {9, 9, 9}},        // an id that does not parse matches no count: the last row stands
        {7, 1, {0, 0, 0}},        // no rows at all
    };
    for (const Case& c : cases) {
        const CardPackPrice got = Util().GetCardCurrencyOrPrice(c.pack, c.count);
        EXPECT_EQ(got.diamond, c.price.diamond) << c.pack << "_" << c.count;
        EXPECT_EQ(got.gold, c.price.gold) << c.pack << "_" << c.count;
        EXPECT_EQ(got.dust, c.price.dust) << c.pack << "_" << c.count;
    }
}

TEST_F(CurrencyUtilTest, HoldingsSpendingAndShortages) {
    // Four different holdings, so reading the wrong field cannot pass by chance.
    Player::PlayerData->Gold = 11;
    Player::PlayerData->Dust = 22;
    Player::PlayerData->Vitality = 33;
    Player::PlayerData->Diamonds = 44;
    EXPECT_EQ(Util().GetPlayerCurrency(0), 11);
    EXPECT_EQ(Util().GetPlayerCurrency(1), 22);
    EXPECT_EQ(Util().GetPlayerCurrency(8), 0);
    EXPECT_EQ(Util().GetPlayerCurrency(13), 44);
    EXPECT_EQ(Util().GetPlayerCurrency(2), 0);

    int refreshes = 0;
    // Counts the display refreshes, which are due after a refused spend as well as after a
    // successful one.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UICurrency_Refresh, Callback<>([&refreshes] { ++refreshes; }));
    struct Case {
        std::int32_t kind;
        std::int32_t amount;
        std::int32_t* field;
        std::int32_t left;
        const char* shortage;  // none: spent
    };
    // The order matters: the first case drains the 44 diamonds to 0, and that is why spending 1
    // more falls short. Vitality goes from 33 to 3, and 12 gold against 11 takes nothing.
    const Case cases[] = {
        {13, 44, &Player::PlayerData->Diamonds, 0, nullptr},
        {13, 1, &Player::PlayerData->Diamonds, 0, "brul_钻石不足"},
        {8, 30, &Player::PlayerData->Vitality, 3, nullptr},
        {0, 12, &Player::PlayerData->Gold, 11, "brul_金币不足"},
        {1, 22, &Player::PlayerData->Dust, 0, nullptr},
    };
    for (const Case& c : cases) {
        popups->boxes.clear();
        // Remembered per case, because the counter keeps running and each spend must add exactly
        // one.
        const int before = refreshes;
        Util().UsePlayerCurrent(c.kind, c.amount);
        EXPECT_EQ(*c.field, c.left) << c.kind;
        EXPECT_EQ(refreshes, before + 1) << c.kind;
        if (c.shortage) {
            ASSERT_EQ(popups->boxes.size(), 1u) << c.kind;
            EXPECT_EQ(popups->boxes[0].text, c.shortage);
            EXPECT_EQ(popups->boxes[0].title, "brul_提示");
            EXPECT_TRUE(popups->boxes[0].isWarning);
        } else {
            EXPECT_TRUE(popups->boxes.empty()) << c.kind;
        }
    }
}

TEST_F(CurrencyUtilTest, UnlockTextsByType) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "brul_累计抽包{0}次解锁"}, {2, "brul_卡组战力达到{0}，解锁此活动"}, {4, ""}, {25, "brul_冠军周赛解锁提示"},
        {27, ""}, {0, ""}, {26, "brul_历练之路解锁条件"},
    };
    // The expected text is the key itself, "{0}" included, since nothing is filled in; types 4, 27
    // and 0 have no key and give an empty text.
    for (const auto& [type, key] : cases) EXPECT_EQ(Util().GetUnlockDocs(type), key) << type;
}

}  // namespace CurrencyUtil_test
