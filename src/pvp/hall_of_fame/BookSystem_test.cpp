/*
 * Tests the entry order, the storing of answers, the countdown and the reset. Answers are built by
 * small helpers and delivered through the network hook, so the path from the hook to the system is
 * covered too. The fixture puts a new system into the hub for each test and records the refresh
 * event. Time is set by hand, which makes the countdown values exact.
 */
#include "pvp/hall_of_fame/BookSystem.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "app/core/GameCenter.h"
#include "net/hooks/BookHook.h"
#include "protocol/book/BookMessages.h"
#include "protocol/records/BookRecords.h"
#include "support/pvp/PvpTestFixture.h"

namespace BookSystem_test {

std::shared_ptr<BookInfo> Entry(std::int32_t kind, std::int64_t player = 0) {
    auto e = std::make_shared<BookInfo>();
    e->BookType(kind);
    e->PlayerId(player);
    return e;
}

std::shared_ptr<BooksInfo> Month(std::int32_t date, std::vector<std::shared_ptr<BookInfo>> books) {
    auto m = std::make_shared<BooksInfo>();
    m->Date(date);
    m->Books(std::move(books));
    return m;
}

std::shared_ptr<ResBooksMessage> Answer(std::vector<std::shared_ptr<BooksInfo>> months, std::int32_t jifenTime) {
    auto m = std::make_shared<ResBooksMessage>();
    m->Books(std::move(months));
    m->JifenTime(jifenTime);
    return m;
}

class BookSystemTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        // CurrentBookSystem reads the hub's slot, so the system has to be there before Books or
        // Deliver is used.
        GameCenter::bookSystem = std::make_unique<BookSystem>();
        Listen(UIEventDefine::UIRefreshBook, "UIRefreshBook");
    }
    BookSystem& Books() { return *CurrentBookSystem(); }
    static void Deliver(std::shared_ptr<const ResBooksMessage> m) { Hook<BookHook>::Get()->ResBooksInfo(std::move(m)); }
    std::vector<std::int64_t> PlayersOf(std::int32_t date) {
        BookSystem::Entries entries;
        // An EXPECT because gtest's ASSERT macros cannot be used in a function that returns a
        // value; a missing month then yields an empty list.
        EXPECT_TRUE(Books().MapBookInfo().TryGetValue(date, entries)) << date;
        std::vector<std::int64_t> ids;
        // Stands for a missing entry, so nulls can be compared by position along with the ids.
        for (const auto& e : entries) ids.push_back(e ? e->PlayerId() : -1);
        return ids;
    }
};

TEST(BookSystemOrderTest, MissingEntriesFirstThenAscendingKindsKeepingTheServerOrderOfEqualKinds) {
    // Players 20 and 21 share kind 2 and arrive in that order, so the result shows whether equal
    // kinds keep their places.
    std::vector<std::shared_ptr<BookInfo>> entries = {Entry(5, 50), Entry(2, 20), nullptr, Entry(1, 10),
                                                      Entry(4, 40), Entry(2, 21), Entry(3, 30), nullptr};
    BookSort::Sort(entries);
    std::vector<std::int64_t> order;
    for (const auto& e : entries) order.push_back(e ? e->PlayerId() : -1);
    EXPECT_EQ(order, (std::vector<std::int64_t>{-1, -1, 10, 20, 21, 30, 40, 50}));

    struct Case {
        std::shared_ptr<BookInfo> a, b;
        int expected;
    };
    const Case cases[] = {{nullptr, nullptr, 0}, {nullptr, Entry(1), -1}, {Entry(1), nullptr, 1},
                          {Entry(3), Entry(3), 0}, {Entry(2), Entry(5), -1}, {Entry(5), Entry(2), 1}};
    for (const Case& c : cases) EXPECT_EQ(BookSort::Compare(c.a, c.b), c.expected);
}

TEST_F(BookSystemTest, AnAnswerStoresItsMonthsTheSecondNamingAMonthWinsAndOthersStay) {
    ServerTime(1000);
    Deliver(Answer({Month(202601, {Entry(1, 1), Entry(2, 2)}), Month(202602, {Entry(3, 3)})}, 1000 + 86400));
    EXPECT_TRUE(Books().isResBookMsg);
    // The same flag must be visible through the hook that other parts of the app read.
    EXPECT_TRUE(AppHook<PvpHooks>::Current().isResBookMsg());
    EXPECT_EQ(events, std::vector<std::string>{"UIRefreshBook"});
    EXPECT_EQ(PlayersOf(202601), (std::vector<std::int64_t>{1, 2}));
    // The clock stands at 1000 and the match is at 1000 + 86400, which leaves one day.
    EXPECT_FLOAT_EQ(Books().jifenOpenTime, 86400.0f);

    Deliver(Answer({Month(202601, {Entry(4, 9)})}, 0));
    // The month is replaced as a whole: players 1 and 2 are gone, not joined by 9.
    EXPECT_EQ(PlayersOf(202601), std::vector<std::int64_t>{9});
    EXPECT_EQ(PlayersOf(202602), std::vector<std::int64_t>{3});
    EXPECT_EQ(Books().MapBookInfo().Count(), 2);
    // The list holds the last answer alone, while the map gathers months across answers.
    EXPECT_EQ(Books().booksInfoList.size(), 1u);

    // Without months: the map stays and the book is still told.
    Deliver(Answer({nullptr}, 0));
    // A null month is skipped, yet the answer still causes the third event.
    EXPECT_EQ(Books().MapBookInfo().Count(), 2);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(BookSystemTest, TheCountdownRunsDownToZeroAndAPastDateReadsZeroFromTheNextFrame) {
    ServerTime(5000);
    Deliver(Answer({}, 5002));
    Books().Update(1.5f);
    // The match is 2 seconds away when the answer arrives, and 2 - 1.5 leaves 0.5.
    EXPECT_FLOAT_EQ(Books().jifenOpenTime, 0.5f);
    Books().Update(1.0f);
    Books().Update(1.0f);
    EXPECT_EQ(Books().jifenOpenTime, 0.0f);

    Deliver(Answer({}, 4000));
    // The answer stores the plain difference, 4000 - 5000; the next Update turns it into 0.
    EXPECT_FLOAT_EQ(Books().jifenOpenTime, -1000.0f);
    Books().Update(0.1f);
    EXPECT_EQ(Books().jifenOpenTime, 0.0f);
}

TEST_F(BookSystemTest, AResetForgetsTheAnswerSoTheLobbyAsksAgain) {
    GameMain* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    Deliver(Answer({Month(202601, {Entry(1, 1)})}, 0));
    Books().UnInitialization();
    EXPECT_FALSE(Books().isResBookMsg);
    EXPECT_TRUE(Books().booksInfoList.empty());
    EXPECT_EQ(Books().MapBookInfo().Count(), 0);
    EXPECT_FALSE(AppHook<PvpHooks>::Current().isResBookMsg());
    lobby->ShowHistoryBook();
    // The cleared flag is what makes opening the book send a request again.
    EXPECT_EQ(SentOf(134201).size(), 1u);
}

}  // namespace BookSystem_test
