/*
 * Checks the leaderboard from outside: tests open it through the lobby, feed it answers through
 * RankListHook or directly, and read back the grid, the rows and the sent requests. Ranks and
 * Records build answers whose player ids follow the list order, so a row's id tells which entry
 * filled it. SetUp sets the server clock to 100000, which lets countdown texts be compared
 * exactly. Every test goes through Board, which needs the rank system, guild hooks and lobby that
 * SetUp prepares.
 */
#include "pvp/screens/RankListControl.h"

#include <gtest/gtest.h>

#include <optional>

#include "app/hooks/AppHook.h"
#include "app/hooks/PvpHooks.h"

#include "engine/input/InputDriver.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/UiInput.h"
#include "engine/assets/AssetCatalog.h"

#include <memory>
#include <string>
#include <vector>

#include "app/hooks/GuildHooks.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Text.h"
#include "net/hooks/RankListHook.h"
#include "protocol/fightrecord/FightRecordMessages.h"
#include "protocol/guild/GuildRecords.h"
#include "protocol/rank/RankMessages.h"
#include "protocol/records/PlayerRecords.h"
#include "support/pvp/PvpTestFixture.h"
#include "pvp/ladder/UIRankInfo.h"
#include "ui/widgets/InfinityGridLayoutGroup.h"
#include "support/hooks/RecordingGuildHooks.h"

namespace RankListControl_test {

// An unset label reads as a fixed word, so a comparison fails with a readable message instead of
// following an empty reference.
std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); }
// An empty reference counts as hidden. ActiveSelf reads the object's own flag, so a hidden parent
// does not alter the result.
bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveSelf(); }

// Entry i gets player id 1000 + i, so Ranks(1, 250) runs from player 1000 to player 1249.
std::shared_ptr<ResRanksMessage> Ranks(std::int32_t kind, std::int32_t count) {
    auto m = std::make_shared<ResRanksMessage>();
    m->RankType(kind);
    for (std::int32_t i = 0; i < count; ++i) {
        auto r = std::make_shared<RankInfo>();
        r->PlayerId(1000 + i);
        auto show = std::make_shared<ShowInfo>();
        show->Name("p" + std::to_string(i));
        r->ShowInfo(show);
        r->Parameter1(i);
        m->Ranks().push_back(r);
    }
    return m;
}

// Ids start at 2000 to keep them apart from those of Ranks. nextTime is on the same clock as
// ServerTime, so 100090 lies 90 seconds ahead.
std::shared_ptr<ResRecordsMessage> Records(std::int32_t kind, std::int32_t count, std::int32_t nextTime) {
    auto m = std::make_shared<ResRecordsMessage>();
    m->RecordType(kind);
    for (std::int32_t i = 0; i < count; ++i) {
        auto r = std::make_shared<RecordInfo>();
        r->PlayerId(2000 + i);
        r->ShowInfo(std::make_shared<ShowInfo>());
        m->Records().push_back(r);
    }
    m->NextTime(nextTime);
    return m;
}

class RankListControlTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        // Every picture a row asks for exists, so the test can read which one it drew.
        engine::AssetCatalog::Current().AnySprite(true);
        // A new system for each test keeps lists stored by an earlier one from showing up here.
        GameCenter::rankListSystem = std::make_unique<RankListSystem>();
        // The same object is held by the test and by the hook, so what the board does to the guild
        // state can be read back through guild.
        guild = std::make_shared<RecordingGuildHooks>();
        AppHook<GuildHooks>::Set(guild);
        ServerTime(100000);
        lobby = Lobby();
    }
    // Runs one frame after opening, before looking the board up. A missing board is reported here
    // but still returned as null, which is why callers assert before using it.
    RankListControl* Board(std::int32_t tab) {
        lobby->EnterRankList(tab);
        Frames(1);
        RankListControl* board = RankListControl::Instance.TryGet();
        EXPECT_NE(board, nullptr);
        return board;
    }
    InfinityGridLayoutGroup& Grid(RankListControl& b) { return *b.group; }

    GameMain* lobby = nullptr;
    std::shared_ptr<RecordingGuildHooks> guild;
};

// Request ids are compared in order, so tab 3 must ask for ranks (123201) before records (124201).
TEST_F(RankListControlTest, EachTabAsksForItsListAndShowsItsFlags) {
    struct Case {
        std::int32_t tab;
        std::int32_t kind;
        std::vector<std::int32_t> requests;
        bool countdown;
    };
    const Case cases[] = {{0, 1, {123201}, false},
                          {1, 2, {123201}, true},
                          {2, 3, {124201}, true},
                          {3, 4, {123201, 124201}, true},
                          {4, 6, {123201}, false}};
    RankListControl* board = Board(4);  // each case below then changes the kind
    ASSERT_NE(board, nullptr);
    ASSERT_EQ(board->RankInfos.size(), 10u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        requests->sent.clear();
        // The 7 is a marker set by hand: afterwards 0 means the grid was emptied and 7 means it
        // was left alone.
        Grid(*board).trueNumber = 7;
        board->Show(c.tab);
        EXPECT_EQ(board->curRankType, c.kind);
        std::vector<std::int32_t> ids;
        for (const auto& r : Sent()) ids.push_back(r.id);
        EXPECT_EQ(ids, c.requests);
        for (const auto& r : Sent()) {
            // Whichever message type was sent must carry the tab's kind; for tab 3 both are
            // expected to say 4.
            if (const auto* ranks = r.As<ReqRanksMessage>()) {
                EXPECT_EQ(ranks->RankType(), c.kind);
                EXPECT_EQ(ranks->RankStart(), 0);
                EXPECT_EQ(ranks->RankEnd(), 99);
            } else if (const auto* records = r.As<ReqRecordsMessage>()) {
                EXPECT_EQ(records->RecordType(), c.kind);
            }
        }
        EXPECT_EQ(Shown(board->timeObj), c.countdown);
        for (std::int32_t i = 0; i < 5; ++i) {
            // Each tab has a pair of pictures, of which one is on. For tab 2, Down[2] is shown and
            // Up[2] hidden, and the other four pairs are the reverse.
            EXPECT_EQ(Shown(board->mButton_Down[static_cast<std::size_t>(i)]), i == c.tab) << i;
            EXPECT_EQ(Shown(board->mButton_Up[static_cast<std::size_t>(i)]), i != c.tab) << i;
        }
        EXPECT_EQ(Grid(*board).trueNumber, 0) << "a change of kind empties the grid";
        // The same tab again asks again but keeps the grid.
        Grid(*board).trueNumber = 7;
        board->Show(c.tab);
        EXPECT_EQ(Grid(*board).trueNumber, 7);
    }
}

// A finger's tap on each of the five tab buttons asks for that tab's list and marks the tab.
TEST_F(RankListControlTest, ATapOnATabButtonAsksForItsList) {
    const std::int32_t kinds[] = {1, 2, 3, 4, 6};
    RankListControl* board = Board(0);
    ASSERT_NE(board, nullptr);
    // The hit test below goes through the current UiInput, so one is made when there is none yet.
    if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
    // The board opens on tab 0, so starting at 3 and ending at 0 makes every tap a real change of
    // tab.
    for (std::int32_t tab : {3, 1, 4, 2, 0}) {
        SCOPED_TRACE(tab);
        engine::Transform* at = board->Owner()->GetTransform()->Find("Canvas/Bg/Tabs/Tab" + std::to_string(tab));
        ASSERT_NE(at, nullptr);
        const std::optional<engine::Vector2> point = engine::InputDriver::ScreenPointOf(at->Owner());
        ASSERT_TRUE(point.has_value());
        engine::SceneObject* top = engine::UiInput::Current()->HitTestTop(*point).Object();
        ASSERT_NE(top, nullptr);
        // A tap goes to whatever lies in front, so the topmost object at that point must pass its
        // click on to the tab button. This catches a picture laid over the tabs.
        ASSERT_EQ(engine::pointer::HandlerOf(top, engine::PointerEventKind::Click), at->Owner()) << "in front: " << top->Name();
        requests->sent.clear();
        engine::InputDriver finger(Rt());
        finger.Press(*point);
        finger.Release();
        EXPECT_EQ(board->curRankType, kinds[tab]);
        EXPECT_FALSE(Sent().empty());
        EXPECT_TRUE(Shown(board->mButton_Down[static_cast<std::size_t>(tab)]));
    }
}

TEST_F(RankListControlTest, TheGridTakesTheListLengthAndFillsRowsWithTheirPlaces) {
    RankListControl* board = Board(0);
    ASSERT_NE(board, nullptr);
    Hook<RankListHook>::Get()->RefreshRank(Ranks(1, 3));
    EXPECT_EQ(Grid(*board).trueNumber, 3);
    // With 250 entries trueNumber stops at the ten rows while amount keeps the full length; with 3
    // entries no cap applies.
    Hook<RankListHook>::Get()->RefreshRank(Ranks(1, 250));
    EXPECT_EQ(Grid(*board).trueNumber, 10);
    EXPECT_EQ(Grid(*board).amount, 250);
    engine::Transform* row = board->RankInfos[0]->GetTransform();
    board->UpdateAllChildrenCallback(42, row);
    EXPECT_EQ(row->Owner()->Name(), "rank_42");
    EXPECT_EQ(board->RankInfos[0]->playerID, 1042);
    EXPECT_EQ(TextOf(board->RankInfos[0]->RangNum), "43");
    // Beyond the list, or without a row, nothing is filled.
    board->UpdateAllChildrenCallback(250, row);
    EXPECT_EQ(board->RankInfos[0]->playerID, 1042);
    // No expectation follows: the check is that a null row is survived.
    board->UpdateAllChildrenCallback(0, nullptr);

    // Another board's answer is stored but not drawn under this tab.
    Hook<RankListHook>::Get()->RefreshRank(Ranks(2, 5));
    EXPECT_EQ(Grid(*board).amount, 250);
    EXPECT_EQ(CurrentRankListSystem()->RanksOf(2)->size(), 5u);
}

TEST_F(RankListControlTest, TheMagicBoxFillsFromTheRecordsAndTheTreasuryRecordsOnlyTime) {
    RankListControl* board = Board(2);
    ASSERT_NE(board, nullptr);
    // The next refresh is 90 seconds after the server time, hence 00:01:30 below.
    Hook<RankListHook>::Get()->RefreshRecordList(Records(3, 4, 100000 + 90));
    EXPECT_EQ(Grid(*board).trueNumber, 4);
    engine::Transform* row = board->RankInfos[1]->GetTransform();
    board->UpdateAllChildrenCallback(2, row);
    EXPECT_EQ(board->RankInfos[1]->playerID, 2002);
    // A frame of zero length still redraws the timer, so no time has to pass.
    board->OnFrame(0);
    EXPECT_EQ(TextOf(board->timer), "00:01:30");

    board->Show(3);
    // Taken after the switch to the treasury, so any difference below can come from the nine kind
    // 4 records alone.
    auto held = board->TempRecords;
    const int amount = Grid(*board).amount;
    board->RefreshRecords(std::make_shared<const std::vector<std::shared_ptr<RecordInfo>>>(Records(4, 9, 0)->Records()), 4);
    EXPECT_EQ(board->TempRecords, held);
    EXPECT_EQ(Grid(*board).amount, amount);
    // Two days and five seconds read as 2 followed by the day word: at this length the remainder
    // is left out.
    Hook<RankListHook>::Get()->RefreshRecordList(Records(4, 0, 100000 + 2 * 86400 + 5));
    board->OnFrame(0);
    EXPECT_EQ(TextOf(board->timer), "2brul_天");
}

TEST_F(RankListControlTest, TheGuildDetailsShowOverTheBoardOnlyWhenItAsked) {
    RankListControl* board = Board(4);
    ASSERT_NE(board, nullptr);
    auto info = std::make_shared<GuildInfo>();
    // The same event is sent twice, with guildTran alone differing. The Search case must come
    // first, while nowGuildInfo is still null.
    guild->guildTran(GuildHooks::Search);
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildInfoRefresh, info);
    EXPECT_EQ(guild->nowGuildInfo(), nullptr);
    guild->guildTran(GuildHooks::RankList);
    EventManager::Instance().Broadcast(UIEventDefine::UIGuildInfoRefresh, info);
    EXPECT_EQ(guild->nowGuildInfo(), info);
}

TEST_F(RankListControlTest, TheBackButtonAndTheBattleEntryHideTheCanvas) {
    RankListControl* board = Board(0);
    ASSERT_NE(board, nullptr);
    EXPECT_TRUE(Shown(board->RankCanvas));
    board->BackBtn->onClick.Invoke();
    EXPECT_FALSE(Shown(board->RankCanvas));
    // Getting the same pointer back shows that the back button hid the board without destroying
    // it.
    EXPECT_EQ(Board(1), board) << "made once";
    EXPECT_TRUE(Shown(board->RankCanvas));
    EXPECT_TRUE(AppHook<PvpHooks>::Current().HideRankCanvas());
    EXPECT_FALSE(Shown(board->RankCanvas));
}

}  // namespace RankListControl_test
