/*
 * Checks the pack store's sort keys, its on-sale rule and the pack structure built from a row. The
 * cases put rows into the shared t_cardshop table and purchase counts into the global card package
 * system, then call PackSortFunc, which reads both. Because that state is global, the looping
 * tests replace it before each case. The sort test runs the keys against each other, while the
 * later tests call the single rules directly.
 */
#include "shop/packs/PackSortFunc.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/app/player/PlayerTestTables.h"
#include "support/shop/ShopScreensTestSupport.h"

namespace PackSortFunc_test {

class PackSortFuncTest : public shopscreentest::ShopScreenTest {
protected:
    // The table's ids in its current order.
    static std::vector<std::int32_t> Order() {
        std::vector<std::int32_t> ids;
        for (const auto& row : SrcFactory::t_cardshopContainer->GetList()) ids.push_back(row->Id());
        return ids;
    }
};

// Each case puts two packs in the table in the wrong order; sorting must put `first` ahead.
TEST_F(PackSortFuncTest, EachKeyDecidesWhenTheEarlierOnesTie) {
    struct Case {
        const char* why;
        std::function<void(PackSortFuncTest&)> build;
        std::int32_t first;
    };
    const std::vector<Case> cases = {
        {"unlocked before locked, whatever the order",
         [](PackSortFuncTest& t) {
             // The function row must be there for pack 1's third argument, 90, to refer to; pack 2
             // names no function and counts as unlocked.
             playertest::FunctionRow(90, 1, 1000);  // a thousand packs opened: locked
             t.Pack(1, 99, 90);
             t.Pack(2, 1);
         },
         2},
        {"still buyable today before sold out today",
         [](PackSortFuncTest& t) {
             // Both packs may be bought twice a day. Pack 1 stands at 2 of 2 and pack 2 at 1 of 2,
             // so pack 2 leads although its shopOrder is 1 against 99.
             t.Pack(1, 99)->SetDayTimes(2);
             t.Pack(2, 1)->SetDayTimes(2);
             t.Packs().PackPayTimes()[1] = 2;
             t.Packs().PackPayTimes()[2] = 1;
         },
         2},
        {"a non-race pack before today's unbought half-price race pack",
         [](PackSortFuncTest& t) {
             // Pack 1 is listed and unbought, so its race key is 0; pack 2 is no race pack and
             // gets -1, and the smaller key goes first.
             t.Pack(1, 99)->SetCardType(2);
             t.Pack(2, 1);
             t.Packs().GeHalfPackage({1});
         },
         2},
        {"today's unbought half-price race pack before another race pack",
         [](PackSortFuncTest& t) {
             // Race keys are 1 for pack 1, which is not in the list, and 0 for pack 2.
             t.Pack(1, 99)->SetCardType(2);
             t.Pack(2, 1)->SetCardType(2);
             t.Packs().GeHalfPackage({2});
         },
         2},
        {"a half-price race pack bought today loses its place",
         [](PackSortFuncTest& t) {
             // One purchase today lifts pack 1's race key from 0 to 1, level with pack 2, and
             // shopOrder 99 then beats 1.
             t.Pack(1, 1)->SetCardType(2);
             t.Pack(2, 99)->SetCardType(2);
             t.Packs().GeHalfPackage({1});
             t.Packs().PackPayTimes()[1] = 1;
         },
         2},
        {"then the larger shopOrder",
         [](PackSortFuncTest& t) {
             t.Pack(1, 3);
             t.Pack(2, 7);
         },
         2},
        {"two locked packs order by the same later keys",
         [](PackSortFuncTest& t) {
             // Function 90 locks both packs, so the first key ties and shopOrder 7 beats 3.
             playertest::FunctionRow(90, 1, 1000);
             t.Pack(1, 3, 90);
             t.Pack(2, 7, 90);
         },
         2},
    };
    for (const Case& c : cases) {
        // Without these resets the rows, counts and half-price list of one case would leak into
        // the next.
        SrcFactory::t_cardshopContainer.reset();
        SrcFactory::t_functionContainer.reset();
        GameCenter::cardPackageSystem = std::make_unique<CardPackageSystem>();
        c.build(*this);
        PackSortFunc::SortTable();
        // With two rows in the table, the front id settles the whole order.
        EXPECT_EQ(Order().front(), c.first) << c.why;
    }
}

TEST_F(PackSortFuncTest, KeysOfOneRow) {
    auto plain = Pack(1, 1);
    auto limited = Pack(2, 1);
    limited->SetDayTimes(3);
    auto race = Pack(3, 1);
    race->SetCardType(2);
    EXPECT_EQ(PackSortFunc::isTodayOver(*plain), 1);
    EXPECT_EQ(PackSortFunc::isTodayOver(*limited), 1);
    // The row stays as it is; only the count rises to 3 of 3, and the same call now answers 0.
    Packs().PackPayTimes()[2] = 3;
    EXPECT_EQ(PackSortFunc::isTodayOver(*limited), 0);
    EXPECT_EQ(PackSortFunc::GetRaceSort(*plain), -1);
    EXPECT_EQ(PackSortFunc::GetRaceSort(*race), 1);  // no half-price list
    Packs().GeHalfPackage({3});
    EXPECT_EQ(PackSortFunc::GetRaceSort(*race), 0);
    Packs().PackPayTimes()[3] = 1;
    EXPECT_EQ(PackSortFunc::GetRaceSort(*race), 1);
}

TEST_F(PackSortFuncTest, OnSaleUntilTheLifetimeLimitIsReached) {
    struct Case {
        std::int32_t num;
        std::int32_t lifetime;  // -1: never bought
        bool onSale;
    };
    // Reaching the limit ends the sale, so 3 of 3 is off and 2 of 3 is on; a num of 0 sets no
    // limit, even after 50 purchases.
    const std::vector<Case> cases = {{3, 3, false}, {3, 2, true}, {3, -1, true}, {0, 50, true}, {1, 1, false}};
    for (const Case& c : cases) {
        GameCenter::cardPackageSystem = std::make_unique<CardPackageSystem>();
        SrcFactory::t_cardshopContainer.reset();
        auto row = Pack(5, 1);
        row->SetNum(c.num);
        // For -1 no entry is written, so the rule also meets a pack that is missing from the
        // counts.
        if (c.lifetime >= 0) Packs().PackTimes()[5] = c.lifetime;
        EXPECT_EQ(PackSortFunc::IsOnSale(*row), c.onSale) << c.num << " " << c.lifetime;
    }
}

TEST_F(PackSortFuncTest, APackCarriesTodaysCount) {
    auto row = Pack(4, 1);
    Packs().PackPayTimes()[4] = 2;
    const PackStruc pack = PackSortFunc::MakePack(row);
    // Shared pointers compare by address, so the pack has to hold this very row and not a copy.
    EXPECT_EQ(pack.cardBean, row);
    EXPECT_EQ(pack.extractNum, 2);
}

}  // namespace PackSortFunc_test
