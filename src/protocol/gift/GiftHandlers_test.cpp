// The gift and cumulative-recharge handlers against recording hook fakes.

#include "protocol/gift/GiftHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/ShopCardsTestFakes.h"
#include "protocol/sumactive/SumActiveHandlers.h"
#include "support/ConsoleCapture.h"
#include "net/hooks/GiftHook.h"

namespace GiftHandlers_test {

using prototest::Calls;
using prototest::RunHandler;
using shopcardstest::ShopCardsFakes;

std::shared_ptr<GiftInfo> Gift(std::int32_t id) {
    auto g = std::make_shared<GiftInfo>();
    g->GiftId(id);
    g->TotalNum(30);
    return g;
}

// One call per gift, in list order, each with the list's own record; an empty list calls nothing and,
// needing no gift system, writes no line even without one.
TEST(GiftHandlersTest, TheGiftListGoesOneGiftAtATime) {
    struct Case {
        std::vector<std::int32_t> ids;
        Calls calls;
    };
    const Case cases[] = {
        {{1, 4}, {"GetGiftMap 1", "GetGiftMap 4"}},
        {{4, 1, 4}, {"GetGiftMap 4", "GetGiftMap 1", "GetGiftMap 4"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ids.size());
        ShopCardsFakes f;
        auto m = std::make_shared<ResGiftsMessage>();
        for (std::int32_t id : c.ids) m->Gifts().push_back(Gift(id));
        RunHandler<ResGiftsHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
        ASSERT_EQ(f.gift->held.size(), c.ids.size());
        for (std::size_t i = 0; i < c.ids.size(); ++i) EXPECT_EQ(f.gift->held[i], m->Gifts()[i]);
    }
    Hook<GiftHook>::Set(nullptr);
    engine::test::ConsoleCapture capture;
    RunHandler<ResGiftsHandler>(std::make_shared<ResGiftsMessage>());
    EXPECT_EQ(capture.Size(), 0u);
}

TEST(GiftHandlersTest, OneGiftAndAClaimReachTheGiftSystem) {
    ShopCardsFakes f;
    auto one = std::make_shared<ResGiftMessage>();
    one->Gifts(Gift(4));
    auto claim = std::make_shared<ResGiftRewardMessage>();
    claim->GiftId(1);
    claim->Result(2);
    RunHandler<ResGiftHandler>(one);
    RunHandler<ResGiftRewardHandler>(claim);
    EXPECT_EQ(f.calls, (Calls{"GetGiftMap 4", "ShowGiftReward"}));
    ASSERT_EQ(f.gift->held.size(), 2u);
    EXPECT_EQ(f.gift->held[0], one->Gifts());
    EXPECT_EQ(f.gift->held[1], claim);
}

// The state goes as the message's own record, which the owner sorts in place; a claim's answer goes
// whole, whatever its result.
TEST(GiftHandlersTest, TheCumulativeRechargeStateAndClaimsReachTheBlessSystem) {
    ShopCardsFakes f;
    auto state = std::make_shared<ResSumActiveMessage>();
    state->Info(std::make_shared<SumRechargeInfo>());
    state->Info()->SumRecharge(600);
    RunHandler<ResSumActiveHandler>(state);
    std::vector<std::shared_ptr<ResSumActiveRewardMessage>> claims;
    for (std::int32_t result : {0, 3, 9}) {
        auto claim = std::make_shared<ResSumActiveRewardMessage>();
        claim->Result(result);
        claim->Index(2);
        RunHandler<ResSumActiveRewardHandler>(claim);
        claims.push_back(claim);
    }
    EXPECT_EQ(f.calls, (Calls{"OnSetSumRechargeInfo", "OnSetReward", "OnSetReward", "OnSetReward"}));
    ASSERT_EQ(f.bless->held.size(), 4u);
    EXPECT_EQ(f.bless->held[0], state->Info());
    for (std::size_t i = 0; i < claims.size(); ++i) EXPECT_EQ(f.bless->held[i + 1], claims[i]);
}

}  // namespace GiftHandlers_test
