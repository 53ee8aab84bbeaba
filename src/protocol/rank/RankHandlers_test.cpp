// The leaderboard handlers against a recording hook fake, and a missing leaderboard hook.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "protocol/rank/RankHandlers.h"
#include "support/ModesTasksRanksTestSupport.h"
#include "support/ConsoleCapture.h"
#include "net/hooks/RankListHook.h"

namespace RankHandlers_test {

using modestest::Calls;
using modestest::Kept;
using modestest::ModesFakes;
using prototest::RunHandler;

// Builds a row that can be told from its neighbours: Row(2, 999) has player id 2, the name "p2"
// and the value 999.
std::shared_ptr<RankInfo> Row(std::int64_t playerId, std::int64_t value) {
    auto r = std::make_shared<RankInfo>();
    r->PlayerId(playerId);
    auto face = std::make_shared<ShowInfo>();
    face->Name("p" + std::to_string(playerId));
    r->ShowInfo(face);
    r->Parameter1(value);
    return r;
}

// Rank and record lists of any length and kind reach the leaderboard system as they came, an unknown
// kind included.
TEST(RankHandlersTest, ListsReachTheLeaderboardSystemUnchanged) {
    struct Case {
        std::int32_t kind;
        std::size_t rows;
    };
    // Covers an empty list, a single row, a long list of 100 and kind 99, which must be passed on
    // without being filtered.
    const Case cases[] = {{1, 0}, {1, 1}, {4, 3}, {6, 100}, {99, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.rows));
        ModesFakes f;
        auto ranks = std::make_shared<ResRanksMessage>();
        ranks->RankType(c.kind);
        std::vector<std::shared_ptr<RankInfo>> rows;
        for (std::size_t i = 0; i < c.rows; ++i)
            rows.push_back(Row(static_cast<std::int64_t>(i) + 1, 1000 - static_cast<std::int64_t>(i)));
        // Three rows give players 1, 2, 3 with values 1000, 999, 998. The local vector is kept to
        // compare with the message after the handler has run.
        ranks->Ranks(rows);
        RunHandler<ResRanksHandler>(ranks);
        auto records = std::make_shared<ResRecordsMessage>();
        records->RecordType(c.kind);
        records->NextTime(1700000000);
        // With no rows the record list is never set, and it must still read back as empty
        // afterwards.
        if (c.rows > 0) records->Records({std::make_shared<RecordInfo>()});
        RunHandler<ResRecordsHandler>(records);
        EXPECT_EQ(f.calls, (Calls{"RefreshRank", "RefreshRecordList"}));
        // The hook must hold the very messages that were sent, in the order sent.
        EXPECT_EQ(f.ranks->kept, (Kept{ranks, records}));
        EXPECT_EQ(ranks->Ranks(), rows);
        EXPECT_EQ(records->Records().size(), c.rows > 0 ? 1u : 0u);
    }
}

TEST(RankHandlersTest, WithoutALeaderboardSystemEachAnswerIsOneErrorLine) {
    struct Case {
        std::int32_t id;
        std::function<void()> run;
    };
    // Each answer is paired with its message id, because the expected error text quotes that id.
    const Case cases[] = {
        {123101, [] { RunHandler<ResRanksHandler>(std::make_shared<ResRanksMessage>()); }},
        {124101, [] { RunHandler<ResRecordsHandler>(std::make_shared<ResRecordsMessage>()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ModesFakes f;
        // Only the leaderboard hook is removed, after the fakes are set up; the other fakes stay
        // in place to show that nothing else is called.
        Hook<RankListHook>::Set(nullptr);
        // Capturing starts just before the handler runs, so the count of one covers its output and
        // not the setup's.
        engine::test::ConsoleCapture capture;
        c.run();
        EXPECT_EQ(f.calls, Calls{});
        // Stops the test here if nothing was logged, since the next checks read the first entry.
        ASSERT_EQ(capture.Size(), 1u);
        EXPECT_EQ(capture.Entries()[0].kind, engine::LogKind::Error);
        EXPECT_NE(capture.Entries()[0].text.find("(" + std::to_string(c.id) + "): no RankListHook is installed"),
                  std::string::npos)
            << capture.Entries()[0].text;
    }
}

}  // namespace RankHandlers_test
