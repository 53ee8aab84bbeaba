/*
 * Runs the card-pack handlers against fake systems and checks what reaches those systems and in
 * which order. The fakes write their calls as text into one shared list, so a single comparison
 * covers the calls, their arguments and their order across systems. Pointer comparisons then show
 * that records and messages are handed on as the same objects. The refresh event has no fake: a
 * listener adds it to the same list.
 */
#include "protocol/cardpack/CardPackHandlers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/SocialCardsTestFakes.h"

namespace CardPackHandlers_test {

using prototest::Calls;
using prototest::RunHandler;
using prototest::SocialCardsFakes;

std::shared_ptr<CardPackageInfo> Pack(std::int32_t id, std::int32_t number) {
    auto p = std::make_shared<CardPackageInfo>();
    p->PackageId(id);
    p->Number(number);
    return p;
}

std::shared_ptr<CardPackageCanBuyInfo> Open(std::int32_t id, std::int32_t times) {
    auto p = std::make_shared<CardPackageCanBuyInfo>();
    p->PackageId(id);
    p->CanBuyTimes(times);
    return p;
}

TEST(CardPackHandlersTest, PackStateCallsInOrderSharesTheRecordsAndAddsToTheTotal) {
    SocialCardsFakes f;
    auto m = std::make_shared<ResCardPackagesMessage>();
    m->Packages({Pack(3, 2), Pack(5, 1)});
    // Pack 3 is in both lists, and its 0 purchases left are still passed on: a zero count is not
    // filtered out.
    m->OtherPackages({Open(3, 0), Open(8, 2)});
    m->AdSalePackageId(5);
    RunHandler<ResCardPackagesHandler>(m);
    const Calls once = {"SetPackages 2",      "SetAdSalePackageId 5", "AddPackageNumber 2", "InitCardPack 3 2",
                        "InitCardPackinfo 3", "AddPackageNumber 1",   "InitCardPack 5 1",   "InitCardPackinfo 5",
                        "InitCanBuyinfo 3",   "InitCanBuyinfo 8"};
    EXPECT_EQ(f.calls, once);
    // The sum of both packs' numbers: 2 + 1 = 3.
    EXPECT_EQ(f.packPlayer->packageNumber, 3);
    // The pack system holds the message's own records, not copies.
    ASSERT_EQ(f.cardPacks->packages.size(), 2u);
    EXPECT_EQ(f.cardPacks->packages[0], m->Packages()[0]);
    EXPECT_EQ(f.cardPacks->infos.at(1), m->Packages()[1]);

    // The same list again adds its numbers again, and the repeated ids are passed on again.
    f.calls.clear();
    // The call list was cleared but the fakes were kept, so the calls compare equal to the first
    // run while the total grows from 3 to 6.
    RunHandler<ResCardPackagesHandler>(m);
    EXPECT_EQ(f.calls, once);
    EXPECT_EQ(f.packPlayer->packageNumber, 6);
}

TEST(CardPackHandlersTest, RepeatedPackIdsInOneListArePassedEachTime) {
    SocialCardsFakes f;
    auto m = std::make_shared<ResCardPackagesMessage>();
    m->Packages({Pack(3, 1), Pack(3, 4)});
    RunHandler<ResCardPackagesHandler>(m);
    // The message never sets a discounted pack, yet SetAdSalePackageId is still called, with 0.
    // Both records of pack 3 get their own three calls, and the total becomes 1 + 4 = 5.
    EXPECT_EQ(f.calls, (Calls{"SetPackages 2", "SetAdSalePackageId 0", "AddPackageNumber 1", "InitCardPack 3 1",
                              "InitCardPackinfo 3", "AddPackageNumber 4", "InitCardPack 3 4", "InitCardPackinfo 3"}));
    EXPECT_EQ(f.packPlayer->packageNumber, 5);
}

TEST(CardPackHandlersTest, TodaysCountsThenTheRefreshAndPointsBeforeTheirRewards) {
    struct Case {
        std::vector<std::shared_ptr<CardPackagePayInfo>> packages;
        Calls want;
    };
    auto pay = [](std::int32_t id, std::int32_t times) {
        auto p = std::make_shared<CardPackagePayInfo>();
        p->PackageId(id);
        p->PayTimes(times);
        return p;
    };
    // The empty list shows that the refresh does not depend on there being packs; pack 7 shows
    // that 0 purchases today are passed on too.
    const Case cases[] = {
        {{}, {"UICardPackage_Refresh"}},
        {{pay(3, 2), pay(7, 0)}, {"GetPackPayTimes 3 2", "GetPackPayTimes 7 0", "UICardPackage_Refresh"}},
    };
    for (const Case& c : cases) {
        // New fakes for each case keep the calls of one case out of the next one's list.
        SocialCardsFakes f;
        Callback<> refresh([&f] { f.calls.push_back("UICardPackage_Refresh"); });
        EventManager::Instance().RegisterEventHandle(UIEventDefine::UICardPackage_Refresh, refresh);
        auto m = std::make_shared<ResCardPackageTimesMessage>();
        m->Packages(c.packages);
        RunHandler<ResCardPackageTimesHandler>(m);
        // The listener writes into this pass's fakes, so it must be taken off the shared event
        // manager before they go out of scope.
        EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UICardPackage_Refresh, refresh);
        EXPECT_EQ(f.calls, c.want) << c.packages.size();
    }

    SocialCardsFakes f;
    auto points = std::make_shared<ResCardPointRewardsMessage>();
    points->Points(140);
    points->Rewards({std::make_shared<CardPointRewardInfo>()});
    RunHandler<ResCardPointRewardsHandler>(points);
    auto claim = std::make_shared<ResCardPointRewardMessage>();
    // A refused claim: the handler forwards it without looking at the result.
    claim->Result(4);
    RunHandler<ResCardPointRewardHandler>(claim);
    EXPECT_EQ(f.calls, (Calls{"SetPoints 140", "SetIntegralRewards 1", "ResIntegralRewards"}));
    EXPECT_EQ(f.integral->rewards.at(0), points->Rewards()[0]);
    EXPECT_EQ(f.integral->messages.at(0), claim);
}

}  // namespace CardPackHandlers_test
