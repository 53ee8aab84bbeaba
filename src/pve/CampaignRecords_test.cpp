/*
 * Pins down the campaign content model, the player's progress records, the stage id parsers and
 * the byte and text forms of the progress bean. Most tests build small records in memory and
 * compare derived counts with figures worked out by hand. The content test also goes through
 * PveDB's static list, so it resets that list at both ends. The bean test writes, reads back and
 * prints the same stage data.
 */
#include "pve/CampaignRecords.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/player/SaveRecords.h"
#include "app/player/StageId.h"
#include "config/ListCell.h"
#include "foundation/Hex.h"
#include "foundation/ByteBuffer.h"
#include "protocol/pve/PveRecords.h"

namespace CampaignRecords_test {

// Builds a stage record with just the fields the derived counts depend on; the rest keep their
// defaults.
std::shared_ptr<PlayerStageRecord> Played(std::int32_t number, std::int32_t wins, bool island = false) {
    auto r = std::make_shared<PlayerStageRecord>();
    r->Number = number;
    r->Wins = wins;
    r->IsIsland = island;
    return r;
}

// Adds the records through AddStageRecord, so their order in the list is the order given here,
// which the duplicate test relies on.
PlayerCampaignRecord CampaignWith(const std::vector<std::shared_ptr<PlayerStageRecord>>& stages) {
    PlayerCampaignRecord c;
    for (const auto& s : stages) c.AddStageRecord(s);
    return c;
}

TEST(CampaignRecordsTest, DerivedCountsOfTheProgressRecords) {
    struct Row {
        const char* name;
        std::vector<std::shared_ptr<PlayerStageRecord>> stages;
        std::int32_t cleared;
        std::int32_t campaignWins;
        std::int32_t islandWins;
    };
    // A stage is cleared from 3 wins on, and its wins count for at most 3 in the sums. Wins of 0,
    // 2, 3 and 7 give two cleared stages and 0 + 2 + 3 + 3 = 8. In the island row, the islands
    // give 2 + 3 = 5 and the plain stage adds 3 more to the campaign sum.
    const std::vector<Row> rows = {
        {"0, 2, 3 and 7 wins", {Played(1, 0), Played(2, 2), Played(3, 3), Played(4, 7)}, 2, 8, 0},
        {"1, 3 and 5 wins", {Played(1, 1), Played(2, 3), Played(3, 5)}, 2, 7, 0},
        {"only islands count as islands", {Played(1, 2, true), Played(2, 5, true), Played(3, 3)}, 2, 8, 5},
        {"exactly 2 wins is not cleared", {Played(1, 2)}, 0, 2, 0},
        {"no records", {}, 0, 0, 0},
    };
    for (const Row& row : rows) {
        const PlayerCampaignRecord c = CampaignWith(row.stages);
        EXPECT_EQ(c.ClearedCount(), row.cleared) << row.name;
        EXPECT_EQ(c.CampaignWinCount(), row.campaignWins) << row.name;
        EXPECT_EQ(c.IslandWinCount(), row.islandWins) << row.name;
    }
}

TEST(CampaignRecordsTest, StageRecordLookUpAndAppend) {
    const auto first = Played(4, 1);
    const auto second = Played(4, 9);
    const PlayerCampaignRecord c = CampaignWith({Played(2, 0), first, second});
    // AddStageRecord appends without looking: both records of number 4 are kept, the first one answers.
    ASSERT_EQ(c.StageRecords.size(), 3u);
    // Compares pointers, not contents: the record with 1 win must answer, not the later one with
    // 9.
    EXPECT_EQ(c.GetStageRecord(4), first);
    EXPECT_EQ(c.GetStageRecord(5), nullptr);
}

TEST(CampaignRecordsTest, ContentModelLookUpsAndCounts) {
    // The list is static and shared by the whole process, so the test starts from a known absent
    // list before checking the answers without one.
    PveDB::ResetStatics();
    EXPECT_EQ(PveDB::GetCampaign(1), nullptr);
    EXPECT_EQ(PveDB::GetTotalCampaignStageCount(), 0);

    auto stage = [](std::int32_t type, std::int32_t clears) {
        auto s = std::make_shared<CampaignStage>();
        s->StageType = type;
        s->ClearsToComplete = clears;
        return s;
    };
    auto campaign = std::make_shared<Campaign>();
    campaign->Id = 3;
    campaign->IsShown = true;
    auto page = std::make_shared<CampaignMap>();
    campaign->Maps.push_back(page);
    // No stage yet: recounted on each read, 0.
    EXPECT_EQ(campaign->TotalStageCount(), 0);
    // Types 0, 1, 2 and 0 with clears 3, 2, 5 and 1: the sum is 11 here and 12 once the fifth
    // stage is added below.
    page->Stages = {stage(0, 3), stage(1, 2), stage(2, 5), stage(0, 1)};
    EXPECT_EQ(campaign->TotalStageCount(), 4);
    // Once positive the count is cached, also after the pages change.
    page->Stages.push_back(stage(0, 1));
    EXPECT_EQ(campaign->TotalStageCount(), 4);
    // Unlike the cached stage total, these counts walk the pages anew and see the fifth stage: 3 +
    // 2 + 5 + 1 + 1 = 12, with three stages of type 0.
    EXPECT_EQ(campaign->TotalChallengeCount(), 12);
    EXPECT_EQ(campaign->SmallStageCount(), 3);
    EXPECT_EQ(campaign->MediumStageCount(), 1);
    EXPECT_EQ(campaign->LargeStageCount(), 1);
    // The index is filled by hand, since adding stages to a page does not touch dictBattles.
    campaign->dictBattles[2] = page->Stages[1];
    EXPECT_EQ(campaign->GetStage(2), page->Stages[1]);
    EXPECT_EQ(campaign->GetStage(7), nullptr);

    // The copy shares the pages of the first campaign and so has the same 12 clears. The list
    // total must stay 12, not 24, because the copy is not shown, while GetCampaign still finds it
    // by id.
    auto hidden = std::make_shared<Campaign>(*campaign);
    hidden->Id = 4;
    hidden->IsShown = false;
    PveDB::AllCampaigns = std::make_shared<std::vector<std::shared_ptr<Campaign>>>(
        std::vector<std::shared_ptr<Campaign>>{campaign, hidden});
    EXPECT_EQ(PveDB::GetCampaign(4), hidden);
    EXPECT_EQ(PveDB::GetCampaign(9), nullptr);
    EXPECT_EQ(PveDB::GetTotalCampaignStageCount(), 12);
    // Leaves no list behind for tests that run later in the same process.
    PveDB::ResetStatics();
}

TEST(CampaignRecordsTest, StageIdsParseAsTwoIntegers) {
    struct Row {
        const char* id;
        std::optional<StageId> want;
    };
    // One sign before a number is accepted, two are not. Both parts must be present, with no
    // blanks, trailing letters or third part, and 99999999999 is refused because it does not fit
    // 32 bits.
    const std::vector<Row> rows = {
        {"1_3", StageId{1, 3}},      {"+2_-4", StageId{2, -4}}, {"12_0", StageId{12, 0}}, {"x", std::nullopt},
        {"1_", std::nullopt},        {"_3", std::nullopt},      {"1_2_3", std::nullopt},  {"1_3b", std::nullopt},
        {"+-1_2", std::nullopt},     {"", std::nullopt},        {"1 _3", std::nullopt},
        {"99999999999_1", std::nullopt},
    };
    for (const Row& row : rows) EXPECT_EQ(ParseStageId(row.id), row.want) << row.id;
}

TEST(CampaignRecordsTest, StageIdListsSplitEachElementAtSemicolons) {
    // Empty pieces are dropped: ";1_4;" yields just 1_4, and the empty element yields nothing.
    EXPECT_EQ(SplitStageIds({"1_1;1_2", "1_3", ";1_4;", ""}),
              (std::vector<std::string>{"1_1", "1_2", "1_3", "1_4"}));
    EXPECT_TRUE(SplitStageIds({}).empty());
}

// The progress bean on the wire: two ints, a short count, then each stage inline.
TEST(CampaignRecordsTest, BattleInfoBytesAndText) {
    auto barrier = [](const char* id, std::int32_t wins, std::int32_t tries, std::int32_t type, std::int32_t fails) {
        auto b = std::make_shared<BarrierInfo>();
        b->BarrierId(id);
        b->Success(wins);
        b->ChallengeTimes(tries);
        b->BarrierType(type);
        b->TransPointFallTimes(fails);
        return b;
    };
    BattleInfo one;
    one.BattleId(7);
    one.Enter(1);
    one.Barriers({barrier("1_3", 2, 3, 0, 1)});
    ByteBuffer buf(64);
    one.WriteBuff(buf);
    // Flip turns the buffer from writing to reading; Unread then gives exactly the bytes just
    // written.
    buf.Flip();
    EXPECT_EQ(hex::ToHex(buf.Unread()), "07 01 01 03 31 5F 33 02 03 00 01");

    BattleInfo read;
    ByteBuffer in = ByteBuffer::Wrap(hex::FromHex("07 01 01 03 31 5F 33 02 03 00 01"));
    read.ReadBuff(in);
    ASSERT_EQ(read.Barriers().size(), 1u);
    EXPECT_EQ(read.Barriers()[0]->BarrierId(), "1_3");
    EXPECT_EQ(read.Barriers()[0]->TransPointFallTimes(), 1);
    // Nothing may remain: a bean that read too little would put whatever follows it out of step.
    EXPECT_EQ(in.Remain(), 0u);

    BattleInfo two;
    two.BattleId(7);
    two.Enter(1);
    const auto a = barrier("1_3", 2, 3, 0, 1);
    const auto b = barrier("1_4", 0, 1, 2, 0);
    two.Barriers({a, b});
    // The stages' own texts are used for the expected value, so this checks the wrapping and the
    // comma between stages, not the stage format.
    EXPECT_EQ(two.ToString(), "[battleId:7,enter:1,barriers:{" + a->ToString() + "," + b->ToString() + "}]");
}

}  // namespace CampaignRecords_test
