/*
 * Drives progress reports through the campaign hook and checks the player data they leave behind.
 * The shared report holds three campaigns, with one stage the table lacks in the middle, so that
 * skipping, continuing and the stop of the totals show in one pass. Further tests cover the order
 * of new records and what a second report changes.
 */
#include "pve/CampaignSystem.h"

#include <gtest/gtest.h>

#include "net/hooks/CampaignHook.h"
#include "support/pve/PveTestFixture.h"

namespace CampaignSystem_test {

using namespace pvetest;

class CampaignSystemTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        // 2_2 is left out on purpose, and 1_2 has type 1, which makes it the stage that is not an
        // island.
        StageTable({{"1_1"}, {"1_2", 1}, {"2_1"}, {"2_3"}, {"3_1"}});
    }

    // Stage takes the id, wins, tries, type and failures: 1_2 has 1 win, 2 tries, type 1 and 4
    // failures.
    static std::shared_ptr<ResBattlesMessage> Report() {
        auto m = std::make_shared<ResBattlesMessage>();
        m->Battles({CampaignOf(1, {Stage("1_1", 3, 5), Stage("1_2", 1, 2, 1, 4)}),
                    CampaignOf(2, {Stage("2_1", 2, 2), Stage("2_2", 1, 7), Stage("2_3", 1, 1)}),
                    CampaignOf(3, {Stage("3_1", 4, 9)})});
        return m;
    }

    // Through the main link's hook, as the response handler calls it.
    static void Deliver(std::shared_ptr<ResBattlesMessage> m) { Hook<CampaignHook>::Get()->OnResBattles(m); }
};

TEST_F(CampaignSystemTest, AStageUnknownToTheTableIsSkippedWithOneWarning) {
    // Drops earlier output, so the count below covers this report alone.
    console->Clear();
    Deliver(Report());

    EXPECT_EQ(console->Count(engine::LogKind::Warning), 1);
    EXPECT_TRUE(Logged("2_2"));
    // Campaign 1 fully, campaign 2 apart from 2_2, and campaign 3 too.
    EXPECT_EQ(WinsOf(1, 1), "3");
    EXPECT_EQ(WinsOf(1, 2), "1");
    EXPECT_EQ(WinsOf(2, 1), "2");
    EXPECT_EQ(WinsOf(2, 2), "none");
    EXPECT_EQ(WinsOf(2, 3), "1");
    EXPECT_EQ(WinsOf(3, 1), "4");
    // The totals run up to and including the unknown stage, as the battle rules have always read them.
    EXPECT_EQ(Data().PVE_TotalNum, 5 + 2 + 2 + 7);
    // 2_3 and 3_1 follow the unknown stage, so their 1 and 4 wins are missing here, as their 1 and
    // 9 tries are above.
    EXPECT_EQ(Data().PVE_SuccessNum, 3 + 1 + 2 + 1);

    const auto portal = Player::GetStageRecord(1, 2);
    ASSERT_NE(portal, nullptr);
    EXPECT_EQ(portal->Challenges, 2);
    EXPECT_EQ(portal->StageType, 1);
    EXPECT_EQ(portal->Failures, 4);
    EXPECT_FALSE(portal->IsIsland);  // its t_pve type is 1
    EXPECT_TRUE(Player::GetStageRecord(1, 1)->IsIsland);
}

TEST_F(CampaignSystemTest, NewCampaignsAreEnteredAndAppendedInMessageOrder) {
    Deliver(Report());
    EXPECT_EQ(Data().PVEUnLockNum, 3);
    EXPECT_EQ(Campaigns().battleIdList, (std::vector<std::int32_t>{1, 2, 3}));
    ASSERT_EQ(Data().CampaignLogList.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Data().CampaignLogList[i]->Entered);
        EXPECT_EQ(Data().CampaignLogList[i]->CampaignId, static_cast<std::int32_t>(i + 1));
    }
}

// The second report replaces the unlocked count and the owned list but leaves the records of
// campaigns 2 and 3 in place. Stage 1_1 keeps its 3 wins while its 9 tries and 9 wins are added to
// the totals. Campaign 4 has no stages, so it is owned without a record and the log stays at
// three.
TEST_F(CampaignSystemTest, ASecondReportKeepsRecordsAndAddsTheTotalsAgain) {
    Deliver(Report());
    auto again = std::make_shared<ResBattlesMessage>();
    again->Battles({CampaignOf(1, {Stage("1_1", 9, 9)}), CampaignOf(4, {})});
    Deliver(again);

    EXPECT_EQ(WinsOf(1, 1), "3");
    EXPECT_EQ(Data().PVE_TotalNum, 16 + 9);
    EXPECT_EQ(Data().PVE_SuccessNum, 7 + 9);
    EXPECT_EQ(Data().PVEUnLockNum, 2);
    EXPECT_EQ(Campaigns().battleIdList, (std::vector<std::int32_t>{1, 4}));
    EXPECT_EQ(Data().CampaignLogList.size(), 3u);
    EXPECT_EQ(Player::GetCampaignRecord(1)->StageRecords.size(), 2u);
}

}  // namespace CampaignSystem_test
