/*
 * Drives RankListSystem through RankListHook and checks what it stores and, for records, the UI
 * event it raises. Rank lists and record lists are kept per kind, and the two differ at teardown:
 * UnInitialization drops the rank lists but keeps the record lists. The fixture installs a fresh
 * system in GameCenter for each test and collects the broadcast messages in two vectors.
 */
#include "pvp/RankListSystem.h"

#include <gtest/gtest.h>

#include "app/core/GameCenter.h"
#include "net/hooks/RankListHook.h"
#include "protocol/rank/RankMessages.h"
#include "support/pvp/PvpTestFixture.h"

namespace RankListSystem_test {

class RankListSystemTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        GameCenter::rankListSystem = std::make_unique<RankListSystem>();
        // Both handlers store the shared pointer, so a broadcast message stays alive as long as
        // its vector holds it.
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIRankListRefresh,
            Callback<std::shared_ptr<const ResRanksMessage>>(
                [this](std::shared_ptr<const ResRanksMessage> m) { rankEvents.push_back(m); }));
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIRecordListRefresh,
            Callback<std::shared_ptr<const ResRecordsMessage>>(
                [this](std::shared_ptr<const ResRecordsMessage> m) { recordEvents.push_back(m); }));
    }
    RankListSystem& R() { return *CurrentRankListSystem(); }

    // Player ids run from 1000 in list order, so index 2 of a list is player 1002.
    static std::shared_ptr<const ResRanksMessage> Ranks(std::int32_t kind, std::int32_t count) {
        auto m = std::make_shared<ResRanksMessage>();
        m->RankType(kind);
        for (std::int32_t i = 0; i < count; ++i) {
            auto r = std::make_shared<RankInfo>();
            r->PlayerId(1000 + i);
            m->Ranks().push_back(r);
        }
        return m;
    }

    std::vector<std::shared_ptr<const ResRanksMessage>> rankEvents;
    std::vector<std::shared_ptr<const ResRecordsMessage>> recordEvents;
};

TEST_F(RankListSystemTest, EachKindKeepsItsLastListWhichOutlivesTheMessage) {
    Hook<RankListHook>::Get()->RefreshRank(Ranks(1, 3));
    Hook<RankListHook>::Get()->RefreshRank(Ranks(2, 5));
    auto held = R().RanksOf(1);
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->size(), 3u);
    Hook<RankListHook>::Get()->RefreshRank(Ranks(1, 1));
    rankEvents.clear();  // the messages go
    EXPECT_EQ(held->size(), 3u);  // a reader of the old list still reads it whole
    EXPECT_EQ((*held)[2]->PlayerId(), 1002);
    EXPECT_EQ(R().RanksOf(1)->size(), 1u);
    EXPECT_EQ(R().RanksOf(2)->size(), 5u);
    // A kind that no message has brought yields null, not an empty list.
    EXPECT_EQ(R().RanksOf(4), nullptr);
    EXPECT_EQ(R().MapRankInfo().Count(), 2);

    R().UnInitialization();
    EXPECT_EQ(R().RanksOf(1), nullptr);
}

TEST_F(RankListSystemTest, ARecordListSetsTheRefreshCountdownWhichStopsAtZero) {
    ServerTime(10000);
    auto m = std::make_shared<ResRecordsMessage>();
    m->RecordType(3);
    m->Records({std::make_shared<RecordInfo>(), std::make_shared<RecordInfo>()});
    m->NextTime(10090);
    Hook<RankListHook>::Get()->RefreshRecordList(m);
    ASSERT_EQ(recordEvents.size(), 1u);
    EXPECT_EQ(recordEvents[0], m);
    EXPECT_EQ(R().RecordsOf(3)->size(), 2u);
    // NextTime is an absolute server time: 10090 - 10000 leaves 90 seconds.
    EXPECT_FLOAT_EQ(R().refreshTime, 90.0f);
    R().Update(89.5f);
    EXPECT_FLOAT_EQ(R().refreshTime, 0.5f);
    R().Update(1.0f);
    // The step is not clamped: 0.5 - 1.0 gives -0.5 for one update, and the next one settles on
    // exactly 0.
    EXPECT_LT(R().refreshTime, 0.0f);
    R().Update(1.0f);
    EXPECT_EQ(R().refreshTime, 0.0f);

    R().UnInitialization();  // the record lists and their countdown stay
    EXPECT_EQ(R().RecordsOf(3)->size(), 2u);
    EXPECT_EQ(R().MapRecordInfo().Count(), 1);
}

}  // namespace RankListSystem_test
