// The recharge handlers against recording hook fakes: the QQ membership test, the recharge figures with
// and without a save record, and the order result.

#include "protocol/recharge/RechargeHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ShopCardsTestFakes.h"
#include "support/ConsoleCapture.h"
#include "net/hooks/ShopHook.h"

namespace RechargeHandlers_test {

using prototest::Calls;
using prototest::RunHandler;
using shopcardstest::ShopCardsFakes;

// Logging on for one test: the QQ line and the save-record warning are written only then.
class LoggingOn {
public:
    LoggingOn() : was_(FLogger::isWriteLog.load()) { FLogger::isWriteLog = true; }
    ~LoggingOn() { FLogger::isWriteLog = was_; }

private:
    bool was_;
};

// Only the exact membership id reaches the platform bridge; ids that merely contain it are products.
TEST(RechargeHandlersTest, OnlyTheExactMembershipIdTakesTheQQPath) {
    struct Case {
        const char* goodsId;
        Calls calls;
        bool logged;
    };
    const Case cases[] = {
        {"190016", {"ChangeQQStaus"}, true},
        {"1900160", {"ResBuyProductOrder 1900160"}, false},
        {"x190016", {"ResBuyProductOrder x190016"}, false},
        {"19001", {"ResBuyProductOrder 19001"}, false},
        {"", {"ResBuyProductOrder "}, false},
    };
    LoggingOn logging;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goodsId);
        ShopCardsFakes f;
        engine::test::ConsoleCapture capture;
        auto m = std::make_shared<ResRechargeMessage>();
        m->GoodsId(c.goodsId);
        RunHandler<ResRechargeHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
        EXPECT_EQ(capture.Contains("获得QQ充值会员"), c.logged);
        if (!c.logged) {
            ASSERT_EQ(f.shop->held.size(), 1u);
            EXPECT_EQ(f.shop->held[0], m);
        }
    }
}

std::shared_ptr<ResRechargesMessage> RechargeList() {
    auto m = std::make_shared<ResRechargesMessage>();
    auto product = std::make_shared<RechargeInfo>();
    product->GoodsId("a");
    product->BuyedTimes(1);
    product->BuyTimes(2);
    m->Recharges({product});
    m->RechargeMoney(600);
    m->RechargeDiamond(300);
    m->MilaCanBuyTimes(1);
    m->NextMilaAblePackageCount(2);
    m->WeekFirstGradeHonor(3);
    m->WeekSecondGradeHonor(4);
    return m;
}

// Before the first base-info reply there is no save record: its two figures wait (one warning), the
// Mira counters and the honour figures are still set.
TEST(RechargeHandlersTest, TheFiguresWithAndWithoutASaveRecord) {
    struct Case {
        bool saveData;
        Calls calls;
        bool warned;
    };
    const Calls after = {"SetMiraGemBoxOpenableCount 1", "SetMiraGemBoxLastCardCount 2", "SetPlayerFirstCharge 3",
                         "SetPlayerSecondCharge 4"};
    auto with = [&after](Calls before) {
        before.insert(before.end(), after.begin(), after.end());
        return before;
    };
    const Case cases[] = {
        {true, with({"SetRechargeInfo 1", "SetRechargedDiamonds 300", "SetPayAmount 600"}), false},
        {false, with({"SetRechargeInfo 1"}), true},
    };
    LoggingOn logging;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.saveData);
        ShopCardsFakes f;
        f.shopPlayer->saveData = c.saveData;
        engine::test::ConsoleCapture capture;
        auto m = RechargeList();
        const auto product = m->Recharges()[0];
        RunHandler<ResRechargesHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
        EXPECT_EQ(capture.Size(), c.warned ? 1u : 0u);
        EXPECT_EQ(capture.Contains("no save record yet", engine::LogKind::Warning), c.warned);
        // The list itself was handed over, not copied.
        ASSERT_EQ(f.shop->recharges.size(), 1u);
        EXPECT_EQ(f.shop->recharges[0], product);
        EXPECT_TRUE(m->Recharges().empty());
    }
}

// Without the shop system the player's figures are still set.
TEST(RechargeHandlersTest, TheFiguresDoNotWaitForTheShopSystem) {
    ShopCardsFakes f;
    Hook<ShopHook>::Set(nullptr);
    RunHandler<ResRechargesHandler>(RechargeList());
    EXPECT_EQ(f.calls, (Calls{"SetRechargedDiamonds 300", "SetPayAmount 600", "SetMiraGemBoxOpenableCount 1",
                              "SetMiraGemBoxLastCardCount 2", "SetPlayerFirstCharge 3", "SetPlayerSecondCharge 4"}));
}

TEST(RechargeHandlersTest, TheOrderResultReachesTheShopSystem) {
    ShopCardsFakes f;
    auto m = std::make_shared<ResBuyRechargeMessage>();
    m->GoodsId("gem_60");
    m->Result(3);
    RunHandler<ResBuyRechargeHandler>(m);
    EXPECT_EQ(f.calls, Calls{"RefreshPayItemType"});
    ASSERT_EQ(f.shop->held.size(), 1u);
    EXPECT_EQ(f.shop->held[0], m);
}

}  // namespace RechargeHandlers_test
