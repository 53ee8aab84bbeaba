// The QQ member reward and the adverts: the member reward is recorded only for a successful claim, an
// advert position becomes current only when an advert may show, and the advert result reports a
// failure, discounts a pack-store advert's pack or shows the rewards, then always clears the advert.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "protocol/qq/QQHandlers.h"
#include "support/MailGuildQqTestFakes.h"

namespace QqAdHandlers_test {

using prototest::Calls;
using prototest::MailGuildQqFakes;
using prototest::RunHandler;

// The records are left at their defaults because the tests tell them apart by count and pointer,
// not by content.
std::vector<std::shared_ptr<Reward>> TwoRewards() { return {std::make_shared<Reward>(), std::make_shared<Reward>()}; }

TEST(QqAdHandlersTest, TheMemberRewardIsRecordedOnlyForASuccessfulClaim) {
    struct Case {
        std::int32_t result;
        Calls calls;
    };
    // Rows 3 and -1 expect no calls: a failed claim, positive or negative, opens no popup and
    // records nothing, although the message carries two rewards.
    const Case cases[] = {
        {0, {"ShowReward 2 0 false", "GetVipReward 1"}},
        {3, {}},
        {-1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        MailGuildQqFakes f;
        auto m = std::make_shared<ResQQVipAwardResultMessage>();
        m->Result(c.result);
        m->VipAwardTimes(1);
        m->Rewards(TwoRewards());
        RunHandler<ResQQVipAwardResultHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
        if (c.result == 0) {
            // Vectors of shared pointers compare by address, so the popup must receive the
            // message's own records; equal copies would fail.
            EXPECT_EQ(f.rewardBox->rewards, m->Rewards());
            ASSERT_EQ(f.adsSdk->messages.size(), 1u);
            // The SDK must be handed the same message object the handler was run with.
            EXPECT_EQ(f.adsSdk->messages[0], m);
        }
    }
}

TEST(QqAdHandlersTest, AnAdvertPositionBecomesCurrentOnlyWhenAnAdvertMayShow) {
    struct Case {
        std::int32_t haveAD;
        Calls calls;
    };
    // The row with 2 shows that the flag is compared with exactly 1. Position 2 and pack 12 are
    // set in each row, so only the flag decides whether the call is made.
    const Case cases[] = {{1, {"RefreshAdvertisementPos 2 12"}}, {0, {}}, {2, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.haveAD);
        MailGuildQqFakes f;
        auto m = std::make_shared<ResAdvertisementInfoMessage>();
        m->Pos(2);
        m->CardpackageId(12);
        m->HaveAD(c.haveAD);
        RunHandler<ResAdvertisementInfoHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
    }
}

TEST(QqAdHandlersTest, TheAdvertResultReportsDiscountsOrShowsThenAlwaysClearsTheAdvert) {
    struct Case {
        std::int32_t result;
        std::int32_t pos;
        Calls calls;
    };
    // The first two rows share position 4 and differ only in result: 1 reports the error and
    // leaves the discount alone, 0 asks for the discount of pack 12. At position 1 the same split
    // is between an error report and the popup. Each row ends with the same two calls, in that
    // order.
    const Case cases[] = {
        {1, 4, {"ReportAdsError 1", "SetNowAds 0 -1", "CloseAds"}},
        {0, 4, {"RefreshAdSaleDiscount 12", "SetNowAds 0 -1", "CloseAds"}},
        {0, 1, {"ShowReward 2 0 false", "SetNowAds 0 -1", "CloseAds"}},
        {7, 1, {"ReportAdsError 7", "SetNowAds 0 -1", "CloseAds"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.result) + " at " + std::to_string(c.pos));
        MailGuildQqFakes f;
        auto m = std::make_shared<ResReadADResultMessage>();
        m->Result(c.result);
        m->Pos(c.pos);
        m->CardpackageId(12);
        m->Rewards(TwoRewards());  // present in every case: only a shown reward may use them
        RunHandler<ResReadADResultHandler>(m);
        EXPECT_EQ(f.calls, c.calls);
    }
}

TEST(QqAdHandlersTest, TheMemberStateAndTheAdvertRefreshReachTheSdk) {
    MailGuildQqFakes f;
    auto info = std::make_shared<ResQQInfoMessage>();
    // No field is filled in, since this answer is forwarded whole.
    RunHandler<ResQQInfoHandler>(info);
    auto refresh = std::make_shared<ResAdvertisementRefreshMessage>();
    refresh->Pos(4);
    refresh->CardpackageId(9);
    RunHandler<ResAdvertisementRefreshHandler>(refresh);
    EXPECT_EQ(f.calls, (Calls{"RefreshQQInfo", "RefreshAdvertisementPos 4 9"}));
    // Two handlers ran but one message is held: the refresh passes on just its position and pack
    // numbers, while the member state arrives as the message itself.
    ASSERT_EQ(f.adsSdk->messages.size(), 1u);
    EXPECT_EQ(f.adsSdk->messages[0], info);
}

}  // namespace QqAdHandlers_test
