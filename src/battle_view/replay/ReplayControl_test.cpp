/*
 * Tests the replay panel inside a running lobby, and the weekly rule on its own with fixed times.
 * The list tests act as the player would, by showing the panel, choosing tabs and pressing play,
 * then feed a server answer through the fixture and look at the rows, the canvas and the requests
 * sent. The order matters: a first Show leaves the canvas hidden until an answer arrives, so the
 * checks stand on both sides of it.
 */
#include "battle_view/replay/ReplayControl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/StoredPrefs.h"
#include "app/lobby/GameMain.h"
#include "engine/objects/UiRect.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "support/battle_view/replay/ReplayTestFixture.h"

namespace ReplayControl_test {

using namespace replaytest;

// ---- the weekly reminder ----

// 2026-01-05 00:00 UTC is a Monday.
constexpr std::int64_t kMonday = 1767571200;
constexpr std::int64_t kDay = 86400;

// Most cases use Wednesday noon as the present and move the stamp across both Mondays, one second
// or more to each side. The rest put the present on the edges of the week, Monday 00:00 and
// Sunday.
TEST(ReplayWeekTest, TheReminderShowsUntilTheWeeklyTabIsOpenedAfterThisWeeksMonday) {
    const struct {
        const char* name;
        std::int64_t now;
        std::int64_t stamp;
        bool shown;
    } cases[] = {
        {"never opened", kMonday + 2 * kDay + 43200, 0, true},
        {"exactly this Monday 00:00", kMonday + 2 * kDay + 43200, kMonday, true},
        {"one second later", kMonday + 2 * kDay + 43200, kMonday + 1, false},
        {"just before next Monday", kMonday + 2 * kDay + 43200, kMonday + 7 * kDay - 1, false},
        {"at next Monday", kMonday + 2 * kDay + 43200, kMonday + 7 * kDay, true},
        {"after next Monday", kMonday + 2 * kDay + 43200, kMonday + 9 * kDay, true},
        {"Monday 00:00 itself, opened then", kMonday, kMonday, true},
        {"Monday 00:00 itself, opened a second later", kMonday, kMonday + 1, false},
        // Sunday's next Monday is one day ahead.
        {"Sunday, opened this week", kMonday + 6 * kDay + 36000, kMonday + 3, false},
        {"Sunday, stamp at the next day's Monday", kMonday + 6 * kDay + 36000, kMonday + 7 * kDay, true},
        {"Sunday, last second of the week", kMonday + 6 * kDay + 36000, kMonday + 7 * kDay - 1, false},
        {"Sunday, last week", kMonday + 6 * kDay + 36000, kMonday - 1, true},
    };
    // The case name is printed on failure, since the stamps alone would be hard to tell apart.
    for (const auto& c : cases) EXPECT_EQ(ReplayControl::ShowWeek(c.stamp, c.now), c.shown) << c.name;
}

class ReplayListTest : public ReplayTest {
protected:
    void SetUp() override {
        ReplayTest::SetUp();
        lobby = Open();
        // Lets some frames pass after the lobby opens, so that the panel has started and made its
        // rows before a test body runs.
        Frames(6);
    }

    // Counts rows by their own active flag, not by whether the canvas above them is shown. A row
    // that no longer exists counts as hidden.
    static std::size_t ShownRows(const ReplayControl& panel) {
        std::size_t n = 0;
        for (const auto& row : panel.replayList) n += row.TryGet() && row->Owner()->ActiveSelf() ? 1 : 0;
        return n;
    }

    GameMain* lobby = nullptr;
};

// ---- the list ----

TEST_F(ReplayListTest, TheFirstShowAsksForThePointsListAndShowsTheCanvasOnlyWithTheAnswerEvenAnEmptyOne) {
    ReplayControl& panel = Panel();
    ASSERT_EQ(panel.replayList.size(), ReplayControl::kRows);
    // Rows come out of OnStarted hidden, so none shows before the first answer.
    EXPECT_EQ(ShownRows(panel), 0u);
    EXPECT_FALSE(panel.SceneCanvas->ActiveSelf());
    // Entering through the lobby opens the points tab, hence the single request for kind 5.
    lobby->EnterReplay();
    EXPECT_EQ(ListRequests(), std::vector<std::int32_t>{5});
    EXPECT_EQ(Videos().ReplayType, 5);
    // The request is out but there is no list yet: the flag is set and the canvas still hidden.
    EXPECT_TRUE(panel.isClick);
    EXPECT_FALSE(panel.SceneCanvas->ActiveSelf());
    // An empty answer must open the panel as well; otherwise a player without recordings would
    // press the button and see nothing.
    AnswerList({});
    EXPECT_TRUE(panel.SceneCanvas->ActiveSelf());
    EXPECT_FALSE(panel.isClick);
    EXPECT_EQ(ShownRows(panel), 0u);
}

TEST_F(ReplayListTest, AListOf25ShowsThe20NewestScrolledToTheTopAndAShowWithAListShowsAtOnce) {
    ReplayControl& panel = Panel();
    panel.Show(1);
    engine::UiRect* rect = panel.contentRect.TryGet();
    ASSERT_NE(rect, nullptr);
    // Moves the list off its start in both directions, so the checks after the answer can tell
    // that y is reset and x is kept.
    rect->SetAnchoredPosition({30, 400});
    std::vector<std::shared_ptr<FightRecordInfo>> list;
    // Times run from 1001 to 1025 in step with the ids and arrive oldest first, so sorting must
    // turn the list round.
    for (std::int64_t i = 1; i <= 25; ++i) list.push_back(Record(i, static_cast<std::int32_t>(1000 + i), 7));
    AnswerList(list);
    EXPECT_EQ(ShownRows(panel), 20u);
    for (std::size_t i = 0; i < 20; ++i) {
        ASSERT_TRUE(panel.replayList[i]->replayInfo);
        // Row 0 holds id 25 and row 19 holds id 6; ids 1 to 5 are the oldest and get no row.
        EXPECT_EQ(panel.replayList[i]->replayInfo->FightId(), static_cast<std::int64_t>(25 - i));
    }
    EXPECT_EQ(rect->AnchoredPosition().x, 30);
    EXPECT_EQ(rect->AnchoredPosition().y, 0);
    // A shorter list hides the rows it does not fill.
    AnswerList({Record(1, 1), Record(2, 2)});
    EXPECT_EQ(ShownRows(panel), 2u);

    // The system still holds the two records, so this Show opens the canvas before a new answer
    // and leaves isClick unset.
    panel.SceneCanvas->SetActive(false);
    panel.Show(0);
    EXPECT_TRUE(panel.SceneCanvas->ActiveSelf());
    EXPECT_FALSE(panel.isClick);
}

// The last case, tab 5, does not exist. It follows tab 0, so kind 5 there is the one kept from
// before, and all three buttons fall back to the unselected picture.
TEST_F(ReplayListTest, EachTabAsksForItsKindAndShowsItsSelectedPicture) {
    ReplayControl& panel = Panel();
    ASSERT_EQ(panel.mBtnSprite.size(), 3u);
    ASSERT_EQ(panel.mBtnSpriteDown.size(), 3u);
    const struct {
        std::int32_t tab;
        std::int32_t kind;
    } cases[] = {{1, 7}, {2, 4}, {0, 5}, {5, 5}};
    std::vector<std::int32_t> kinds;
    for (const auto& c : cases) {
        panel.ClickBtnType(c.tab);
        kinds.push_back(c.kind);
        EXPECT_EQ(panel.mFightType, c.kind) << c.tab;
        EXPECT_EQ(Videos().ReplayType, c.kind) << c.tab;
        for (std::size_t i = 0; i < 3; ++i) {
            const auto& expected = static_cast<std::int32_t>(i) == c.tab ? panel.mBtnSpriteDown[i] : panel.mBtnSpriteUp[i];
            EXPECT_EQ(panel.mBtnSprite[i]->sprite, expected) << "tab " << c.tab << " image " << i;
        }
    }
    // Four clicks give four requests in order, the one for the unknown tab included.
    EXPECT_EQ(ListRequests(), kinds);
}

TEST_F(ReplayListTest, TheWeeklyTabStoresTheServerTimeHidesTheReminderAndTheLobbysRedDot) {
    // Thursday 00:00 of the test week. With no stamp stored yet, the reminder is due.
    ServerTime(static_cast<std::int32_t>(kMonday + 3 * kDay));
    ReplayControl& panel = Panel();
    // Turned on by hand, so that finding it off later proves that opening the weekly tab did it.
    lobby->ShowReplayTip(true);
    panel.Show(0);
    EXPECT_TRUE(panel.weekTip->ActiveSelf());
    EXPECT_TRUE(ReplayControl::ShowWeek());
    panel.ClickBtnType(2);
    // The key is the player's id 777 followed by the constant, and the value is the server time,
    // not the device's.
    EXPECT_EQ((PrefKey<std::int32_t>{"777WeekReplay", 0}.Get()), kMonday + 3 * kDay);
    EXPECT_FALSE(panel.weekTip->ActiveSelf());
    ASSERT_GT(lobby->BtnTipList.size(), 2u);
    EXPECT_FALSE(lobby->BtnTipList[2]->ActiveSelf());
    EXPECT_FALSE(ReplayControl::ShowWeek());
    // Show works out the tip afresh, so this checks the stored stamp and not just the tip hidden
    // by the click.
    panel.Show(0);
    EXPECT_FALSE(panel.weekTip->ActiveSelf());
    // Next Monday the reminder is back.
    ServerTime(static_cast<std::int32_t>(kMonday + 7 * kDay));
    // The stamp from Thursday now lies before the current week's Monday, so the same stored value
    // gives the opposite answer.
    EXPECT_TRUE(ReplayControl::ShowWeek());
}

// ---- fetching ----

TEST_F(ReplayListTest, ThePlayButtonAsksForTheRowsRecordingWithTheTabsKindAndStartsTheOverlay) {
    ReplayControl& panel = Panel();
    panel.Show(2);
    AnswerList({Record(61, 10, 4), Record(62, 20, 4)});
    // Record 62 is newer and takes row 0, so the second row holds 61.
    ReplayItem& row = *panel.replayList[1].Get();
    // A shown row wires its buttons on its first frame.
    Frames(1);
    row.playBtn->onClick.Invoke();
    const auto asked = SentOf(119202);
    ASSERT_EQ(asked.size(), 1u);
    // The id comes from the row that was pressed, and the kind 4 from the weekly tab opened above.
    EXPECT_EQ(asked[0].As<ReqFightRecordMessage>()->FightId(), 61);
    EXPECT_EQ(asked[0].As<ReqFightRecordMessage>()->FightType(), 4);
    EXPECT_EQ(overlay->begins, std::vector<std::int32_t>{3});

    // The answer hides the panel, whatever it holds.
    panel.SceneCanvas->SetActive(true);
    // Result 3 refuses the recording although its content is sound.
    AnswerRecording(Recording(), 3);
    EXPECT_FALSE(panel.SceneCanvas->ActiveSelf());
    // The refusal asks for the list again with the kind of the open tab, 4, and not with the
    // default 5.
    EXPECT_EQ(ListRequests().back(), 4);
}

TEST_F(ReplayListTest, WithoutAPanelARecordingIsAskedForAsAPointsMatch) {
    ReplayItem& row = *Panel().replayList[0].Get();
    row.Refresh(Record(70, 5), 5);
    // The row outlives the panel's slot (another screen's row asks the same way).
    ReplayControl::Instance.Reset();
    // With the slot empty there is no panel to read a tab from; the request must still go out,
    // with kind 5.
    row.RequestReplay();
    const auto asked = SentOf(119202);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].As<ReqFightRecordMessage>()->FightType(), 5);
}

}  // namespace ReplayControl_test
