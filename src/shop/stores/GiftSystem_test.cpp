/*
 * Drives the gift store through the network hook instead of calling it directly, so the tests also
 * prove that the hook forwards to the store; the event log and the recorded popups show what
 * reached the screens.
 */
#include "shop/stores/GiftSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "net/hooks/GiftHook.h"
#include "support/shop/ShopTestSupport.h"

namespace GiftSystem_test {

std::shared_ptr<GiftInfo> Gift(std::int32_t id, std::int32_t total, std::int32_t drawn) {
    auto gift = std::make_shared<GiftInfo>();
    gift->GiftId(id);
    gift->TotalNum(total);
    gift->DrawNum(drawn);
    return gift;
}

class GiftSystemTest : public shoptest::ShopTest {
protected:
    GiftHook& Net() { return *Hook<GiftHook>::Get(); }
};

TEST_F(GiftSystemTest, TheLaterRecordOfOneGiftStaysAndEachRaisesTheRefresh) {
    // Each broadcast is logged as the tag and its int argument, as in "gift 4".
    ListenInt(UIEventDefine::GetMonthCardRefresh, "gift");
    Net().GetGiftMap(Gift(1, 30, 2));
    const auto later = Gift(1, 30, 3);
    Net().GetGiftMap(later);
    Net().GetGiftMap(Gift(4, 7, 0));
    EXPECT_EQ(Gifts().MapGifts.Count(), 2);
    // Comparing the shared pointers tests identity: the map must hold the very object sent last,
    // not an equal one.
    EXPECT_EQ(std::as_const(Gifts().MapGifts)[1], later);
    EXPECT_EQ(events, (std::vector<std::string>{"gift 1", "gift 1", "gift 4"}));
    Gifts().UnInitialization();
    EXPECT_EQ(Gifts().MapGifts.Count(), 0);
}

TEST_F(GiftSystemTest, AClaimAnswerShowsThePopupOnlyOnSuccessAndAlwaysRefreshes) {
    ListenInt(UIEventDefine::GetMonthCardRefresh, "gift");
    // Result 0 opens the popup and 3 does not, hence one popup but two refreshes below.
    for (std::int32_t result : {0, 3}) {
        auto message = std::make_shared<ResGiftRewardMessage>();
        message->GiftId(4);
        message->Result(result);
        message->Rewards({shoptest::RewardOf(13, 0, 50)});
        Net().ShowGiftReward(message);
    }
    ASSERT_EQ(popups->popups.size(), 1u);
    EXPECT_EQ(popups->popups[0].rewards.size(), 1u);
    EXPECT_EQ(popups->popups[0].lines, (std::vector<std::string>{"brul_恭喜你获得如下奖励"}));
    EXPECT_EQ(events, (std::vector<std::string>{"gift 4", "gift 4"}));
}

}  // namespace GiftSystem_test
