/*
 * Exercises the avatar system through its own calls and through the message handlers, with table
 * rows as the input. The fixture puts a fresh HeadSystem in the hub and a fresh player record in
 * place; the cases then build the list and read back records, broadcasts or the shown avatar.
 * Records are found by index, so the expected positions rest on the sort: rows that tie on the
 * other keys come out highest id first.
 */
#include "app/profile/HeadSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "protocol/head/HeadHandlers.h"
#include "support/app/AppTestFixture.h"
#include "support/app/player/PlayerTestTables.h"

namespace HeadSystem_test {

// Rows of one type differ only in their id here, so the id alone decides their order in the list.
std::shared_ptr<T_headResolve> Row(std::int32_t id, std::int32_t type = 1) {
    auto row = std::make_shared<T_headResolve>();
    row->SetId(id);
    row->SetType(type);
    return row;
}

// A limit of 0 makes the avatar permanent; any other value ends up unchanged in the record's
// dateTime.
std::shared_ptr<HeadInfo> Info(std::int32_t id, std::int32_t limit) {
    auto info = std::make_shared<HeadInfo>();
    info->HeadId(id);
    info->Limit(limit);
    return info;
}

// Runs a handler on the calling thread, without a link or a dispatch queue, so its effects can be
// checked on the next line. The message has to be set before Action, which works on it.
template <class H, class M>
void Handle(std::shared_ptr<M> message) {
    H handler;
    handler.message(std::move(message));
    handler.Action();
}

std::vector<std::int32_t> Ids(const std::vector<HeadData>& list) {
    std::vector<std::int32_t> ids;
    for (const auto& data : list) ids.push_back(data.Id());
    return ids;
}

class HeadSystemTest : public apptest::AppTest {
protected:
    // The system is created after the base set-up and released before the base tear-down, so it
    // lives strictly inside the base fixture's lifetime.
    void SetUp() override {
        AppTest::SetUp();
        GameCenter::headSystem = std::make_unique<HeadSystem>();
        Player::PlayerData = std::make_shared<PlayerDataInfo>();
    }
    void TearDown() override {
        GameCenter::headSystem.reset();
        AppTest::TearDown();
    }

    // The avatar table with these rows, in file order, and the list built from it.
    HeadSystem& Build(const std::vector<std::shared_ptr<T_headResolve>>& rows) {
        // The rows must be in the table before InitHeadList runs: the list is a snapshot, and a
        // row put later would not appear until it is rebuilt.
        auto table = playertest::Table(SrcFactory::t_headContainer);
        for (const auto& row : rows) table->Put(row);
        GameCenter::headSystem->InitHeadList();
        return *GameCenter::headSystem;
    }

    // Every UIActivation and UIUndoActivation broadcast, as "+id" and "-id".
    void Listen() {
        // Both handlers write to one vector, so it keeps the order of the broadcasts across the
        // two kinds of event.
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIActivation,
            Callback<std::shared_ptr<HeadInfo>>([this](std::shared_ptr<HeadInfo> h) {
                events.push_back("+" + std::to_string(h->HeadId()));
            }));
        EventManager::Instance().RegisterEventHandle(
            UIEventDefine::UIUndoActivation,
            Callback<std::int32_t>([this](std::int32_t id) { events.push_back("-" + std::to_string(id)); }));
    }

    std::vector<std::string> events;
};

// Race, rarity, cost and id are compared in that order, a later key counting only when the earlier
// ones tie.
TEST(HeadSortFuncTest, KeysDecideInTurn) {
    auto row3 = Row(3);
    auto row7 = Row(7);
    struct Case {
        const char* what;
        HeadData x, y;
        int sign;
    };
    // In the first three cases the ids pull the other way, so a comparison that skipped the key
    // under test would give the wrong sign. For race, 2 against 1 must give a positive result
    // although id 7 alone would sort before id 3. The last pair differs only in the ownership
    // values, which must not affect the order.
    const std::vector<Case> cases = {
        {"race ascending", {RaceEnum(2), CardRarity(0), 0, row7, 0, false, false},
         {RaceEnum(1), CardRarity(0), 0, row3, 0, false, false}, 1},
        {"rarity descending", {RaceEnum(1), CardRarity(1), 0, row7, 0, false, false},
         {RaceEnum(1), CardRarity(3), 0, row3, 0, false, false}, 1},
        {"cost ascending", {RaceEnum(1), CardRarity(1), 2, row3, 0, false, false},
         {RaceEnum(1), CardRarity(1), 5, row7, 0, false, false}, -1},
        {"id descending", {RaceEnum(1), CardRarity(1), 2, row3, 0, false, false},
         {RaceEnum(1), CardRarity(1), 2, row7, 0, false, false}, 1},
        {"all equal", {RaceEnum(1), CardRarity(1), 2, row3, 0, true, false},
         {RaceEnum(1), CardRarity(1), 2, row3, 9, false, true}, 0},
    };
    for (const auto& c : cases) {
        const int got = HeadSortFunc::Compare(c.x, c.y);
        // Reduces the result to -1, 0 or 1, since only its sign matters.
        EXPECT_EQ((got > 0) - (got < 0), c.sign) << c.what;
        // Swapping the arguments must flip the sign; a sort needs this to give a consistent order.
        const int back = HeadSortFunc::Compare(c.y, c.x);
        EXPECT_EQ((back > 0) - (back < 0), -c.sign) << c.what << " reversed";
    }
}

TEST_F(HeadSystemTest, TableRowsListHighestIdFirstNoneOwned) {
    // The file order 3, 10, 7 is neither rising nor falling, so 10, 7, 3 can only come from
    // sorting. It also shows that ids compare as numbers: as text, 7 would precede 10.
    auto& heads = Build({Row(3), Row(10), Row(7)});
    EXPECT_EQ(Ids(heads.AllHeadData()), (std::vector<std::int32_t>{10, 7, 3}));
    for (const auto& data : heads.AllHeadData()) {
        EXPECT_FALSE(data.isHave);
        EXPECT_FALSE(data.isPermanent);
        EXPECT_EQ(data.dateTime, 0);
    }
    // The record shares the table's row.
    EXPECT_EQ(heads.AllHeadData()[0].headCfg, SrcFactory::t_headContainer->GetBean(10));
}

TEST_F(HeadSystemTest, OwnershipFromLimitAndEventsFoundOrNot) {
    auto& heads = Build({Row(3), Row(5)});
    Listen();
    struct Case {
        std::int32_t id, limit;
        bool permanent;
    };
    // The list is 5, 3, so id 5 is at index 0 and id 3 at index 1. Activation changes a record in
    // place and leaves these positions alone.
    for (const Case& c : {Case{5, 0, true}, Case{3, 1767000000, false}}) {
        heads.SetActivationHead(Info(c.id, c.limit));
        const auto& all = heads.AllHeadData();
        const auto& data = all[c.id == 5 ? 0 : 1];
        ASSERT_EQ(data.Id(), c.id);
        EXPECT_TRUE(data.isHave) << c.id;
        EXPECT_EQ(data.isPermanent, c.permanent) << c.id;
        EXPECT_EQ(data.dateTime, c.limit) << c.id;
    }
    // Ids 99 and 98 match no record, so the list stays as it is, yet both must show up among the
    // events.
    heads.SetActivationHead(Info(99, 0));
    heads.SetUndoActivationHead(3);
    heads.SetUndoActivationHead(98);
    EXPECT_FALSE(heads.AllHeadData()[1].isHave);
    EXPECT_FALSE(heads.AllHeadData()[1].isPermanent);
    EXPECT_EQ(heads.AllHeadData()[1].dateTime, 0);
    EXPECT_TRUE(heads.AllHeadData()[0].isHave);
    EXPECT_EQ(events, (std::vector<std::string>{"+5", "+3", "+99", "-3", "-98"}));
}

// The first message grants 1 and 2, the second only 3. All three must be owned afterwards, so a
// handler that cleared ownership before applying a list would fail here.
TEST_F(HeadSystemTest, SecondAvatarListKeepsAvatarsItDoesNotName) {
    auto& heads = Build({Row(1), Row(2), Row(3)});
    auto first = std::make_shared<ResHeadInfoMessage>();
    first->HeadId(2);
    first->Heads({Info(1, 0), Info(2, 0)});
    Handle<ResHeadInfoHandler>(first);
    auto second = std::make_shared<ResHeadInfoMessage>();
    second->HeadId(3);
    second->Heads({Info(3, 0)});
    Handle<ResHeadInfoHandler>(second);
    EXPECT_EQ(Player::PlayerData->Head, 3);
    for (const auto& data : heads.AllHeadData()) EXPECT_TRUE(data.isHave) << data.Id();

    // Losing an avatar takes a message of its own. The list is 3, 2, 1, so id 1 is at index 2.
    auto loss = std::make_shared<ResDelHeadMessage>();
    loss->HeadId(1);
    Handle<ResDelHeadHandler>(loss);
    EXPECT_FALSE(heads.AllHeadData()[2].isHave);
}

TEST_F(HeadSystemTest, ByTypeAppendsCopiesAfterExistingEntries) {
    auto& heads = Build({Row(1, 1), Row(2, 2), Row(3, 1)});
    std::vector<HeadData> list;
    // Type 2 is asked for first, so the result 2, 3, 1 proves that the second call appends and
    // does not sort the whole vector again.
    heads.GetHeadByType(2, list);
    heads.GetHeadByType(1, list);
    EXPECT_EQ(Ids(list), (std::vector<std::int32_t>{2, 3, 1}));
    // Copies: a later change of ownership does not reach them.
    heads.SetActivationHead(Info(3, 0));
    // Entry 1 is the copy of id 3. Its flag stays false, while the pointer to the table row is
    // still shared with the system's record.
    EXPECT_FALSE(list[1].isHave);
    EXPECT_EQ(list[1].headCfg, heads.AllHeadData()[0].headCfg);
}

TEST_F(HeadSystemTest, ResetRebuildsOneRecordPerRowWithOwnershipCleared) {
    auto& heads = Build({Row(4), Row(6)});
    heads.SetActivationHead(Info(6, 0));
    // Without this clear the two rows would give four records. Ownership lives in the records and
    // not in the table, so the rebuild starts with none.
    heads.UnInitialization();
    heads.InitHeadList();
    EXPECT_EQ(Ids(heads.AllHeadData()), (std::vector<std::int32_t>{6, 4}));
    EXPECT_FALSE(heads.AllHeadData()[0].isHave);
}

TEST_F(HeadSystemTest, SetHeadReplySetsTheAvatarOnlyOnSuccess) {
    Build({Row(4), Row(6)});
    Player::PlayerData->Head = 4;
    std::vector<std::int32_t> changes;
    EventManager::Instance().RegisterEventHandle(
        UIEventDefine::UIChangeHead, Callback<std::int32_t>([&](std::int32_t id) { changes.push_back(id); }));
    // The failure has to come first: after a success the avatar would already be 6, and the
    // expected 4 could no longer be seen.
    for (std::int32_t result : {3, 0}) {
        auto reply = std::make_shared<ResSetHeadResultMessage>();
        reply->Result(result);
        reply->HeadId(6);
        Handle<ResSetHeadResultHandler>(reply);
        EXPECT_EQ(Player::PlayerData->Head, result == 0 ? 6 : 4) << result;
        EXPECT_EQ(changes.size(), result == 0 ? 1u : 0u) << result;
    }
}

}  // namespace HeadSystem_test
