/*
 * Checks what the weekly panel shows and sends outside the reward tips: its opening requests, race
 * marks, countdown, open hours, reward table, deck rows, match answers and ranking. A test sets
 * the week's state or the game data, then opens the panel, refreshes it or steps a frame, and
 * reads the result from the panel's fields or from the recorded messages. Game data that is read
 * when the panel is shown, such as the reward table, must be loaded before Panel(). Time comes
 * from a fake clock, which lets a test place itself inside or outside the match's hours.
 */
#include "pvp/screens/weekTour.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "config/MiscGameData.h"
#include "config/tables/PvpTables.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/RuntimeConfig.h"
#include "engine/ui/Selectable.h"
#include "protocol/match/MatchMessages.h"
#include "net/older/OlderLinkRecords.h"
#include "pvp/screens/RankTourItem.h"
#include "support/pvp/screens/WeekTourTestFixture.h"

namespace weekTour_test {

using weektourtest::Grey;
using weektourtest::Shown;
using weektourtest::TextOf;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own, apart from
// the tips suite built on the same base.
class WeekTourViewTest : public weektourtest::WeekTourTest {};

TEST_F(WeekTourViewTest, OpenAsksForTheWeekAndGreysOnlyTheEliminatedRaces) {
    Week().Forbidden = {1, 4};
    Week().WinCount = 3;
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(SentOf(127201).size(), 1u);
    const auto enters = SentOf(120201);
    // Stops the test here when the request is missing, since the next line indexes the list.
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].As<ReqEnterPvpMessage>()->FightType(), 4);
    EXPECT_EQ(UITool::CurrentPage, CurrentPageType::WeeklyMatch);
    EXPECT_TRUE(Shown(panel->WeeklyMatchView));
    EXPECT_EQ(TextOf(panel->WinCountText), "wins 3");
    // The loop below indexes all seven marks, so a wrong size has to end the test first.
    ASSERT_EQ(panel->RaceMarks.size(), 7u);
    for (std::size_t race = 0; race < 7; ++race) {
        SCOPED_TRACE(race);
        EXPECT_TRUE(Shown(panel->RaceMarks[race]));
        EXPECT_EQ(Grey(panel->RaceMarks[race]), race == 1 || race == 4);
    }
}

TEST_F(WeekTourViewTest, TheChallengeButtonIsGreyAndDisabledAndTheOpenFlagOffExactlyWhileClosed) {
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // Closed, open and closed again: this covers both changes, so a grey material or a disabled
    // button left over from the state before would show.
    for (bool open : {false, true, false}) {
        SCOPED_TRACE(open);
        Week().IsOpen = open;
        panel->RefreshView();
        ASSERT_NE(panel->OpenAnimator.TryGet(), nullptr);
        EXPECT_EQ(panel->OpenAnimator->GetBool("open"), open);
        engine::Button* button = panel->ChallengeButton.TryGet();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->Enabled(), open);
        auto* image = button->Owner()->GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        // The null check matters: without it, a button with no material would count as grey
        // whenever DisColor() gave null as well.
        EXPECT_EQ(image->material != nullptr && image->material == UITool::DisColor(), !open);
    }
}

TEST_F(WeekTourViewTest, TheCountdownPrintsPlainNumbersAndTheOpenHoursOnlyFarFromAnOpening) {
    // While open, 5999 seconds print as minutes and seconds (99 * 60 + 59) and 7200 as hours,
    // 2:0:0. Numbers are not padded: 5707 is 95 * 60 + 7 and gives "95:7". While closed, 3600
    // seconds already print with hours, and 25 hours give a plain notice without a number.
    const struct {
        bool open;
        float seconds;
        const char* countdown;
        bool hoursEnabled;
    } cases[] = {
        {true, 5999, "brul_本轮倒计时\n99:59", true},
        {true, 7200, "brul_本轮倒计时\n2:0:0", true},
        {true, 5707, "brul_本轮倒计时\n95:7", true},
        {false, 25 * 3600, "brul_未到周赛开放日", true},
        {false, 3600, "brul_下轮倒计时\n1:0:0", false},
    };
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.countdown);
        // Stepped frames count the system down; the case's remaining time is set just before the frame.
        panel->OpenTimeText->SetEnabled(true);
        Week().IsOpen = c.open;
        Week().OpenTime = c.seconds;
        panel->OnFrame(0);
        EXPECT_EQ(TextOf(panel->Countdown), c.countdown);
        // The label was switched on before the frame, so a false here can only come from
        // OnFrame(); it happens in the closed case with one hour left.
        EXPECT_EQ(panel->OpenTimeText->Enabled(), c.hoursEnabled);
    }
}

TEST_F(WeekTourViewTest, OpenHoursGroupDaysInFirstAppearanceAndJoinConsecutiveHours) {
    using Slots = std::vector<std::pair<std::int32_t, std::int32_t>>;
    // Hours are sorted within a day and neighbours are joined, with the end one hour after the
    // last slot: 11, 9, 10 and 15 become 9:00~12:00 and 15:00~16:00. Monday comes first because
    // its slot is first in the list. Day 0 is Sunday, day 9 is dropped, and hour 23 ends at 24:00
    // rather than 0:00.
    const struct {
        const char* name;
        Slots slots;
        std::string text;
    } cases[] = {
        {"two days", {{1, 11}, {1, 9}, {5, 20}, {1, 10}, {1, 15}},
         "brul_周赛开放时间为\nbrul_Monday:9:00~12:00 ,15:00~16:00brul_Friday:20:00~21:00"},
        {"a lone last hour", {{6, 23}}, "brul_周赛开放时间为\nbrul_Saturday:23:00~24:00"},
        {"saturday", {{6, 12}, {6, 13}, {6, 20}}, "brul_周赛开放时间为\nbrul_Saturday:12:00~14:00 ,20:00~21:00"},
        {"a day out of the week is skipped", {{9, 3}, {0, 3}}, "brul_周赛开放时间为\nbrul_Sunday:3:00~4:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameData([&](MiscGameData& d) {
            d.WeeklyMatchOpenTime = std::make_shared<LeagueOpenTimeSetting>();
            // OpenTimes starts without a value, so an empty list has to be created before slots
            // can be added.
            d.WeeklyMatchOpenTime->OpenTimes.emplace();
            for (const auto& [day, hour] : c.slots) {
                auto slot = std::make_shared<LeagueOpenTimeSettingItem>();
                slot->OpenDay = day;
                slot->OpenUtcHour = hour;
                d.WeeklyMatchOpenTime->OpenTimes->push_back(slot);
            }
        });
        // The panel prints UTC hours whatever the configured zone.
        EXPECT_EQ(weekTour::OpenHoursText(), c.text);
    }
    // The game data still holds the slots of the loop's last case, which is why the panel is
    // expected to print cases[3].
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Week().IsOpen = false;
    panel->RefreshView();
    EXPECT_EQ(TextOf(panel->OpenTimeText), cases[3].text) << "closed: the hours are shown";
    Week().IsOpen = true;
    panel->RefreshView();
    EXPECT_EQ(TextOf(panel->OpenTimeText), "") << "open: the hours are cleared";
}

TEST_F(WeekTourViewTest, RewardRowsNameThePodiumAndRangesFromThePreviousRow) {
    // Each reward entry is a pair of kind and amount; here kind 1 is dust and kinds 5 and 6 are
    // card prizes, whose amount gives "X2" and "X1". A range starts one place after the row before
    // it: rank 10 after rank 3 prints "4-10", and rank 50 after rank 10 prints "11-50".
    const struct {
        std::int32_t rank;
        const char* reward;
        const char* podium;  // none: a range row
        const char* range;
        const char* cardCount;
    } rows[] = {
        {1, "[[0,500],[1,50],[6,1]]", "brul_冠军", "", "X1"},
        {2, "[[0,300],[1,30]]", "brul_亚军", "", ""},
        {3, "[[0,200],[1,20]]", "brul_季军", "", ""},
        {10, "[[0,100],[1,10],[5,2]]", nullptr, "4-10", "X2"},
        {50, "[[0,50]]", nullptr, "11-50", ""},
    };
    std::vector<T_weekMatchRewardBean> beans;
    for (const auto& r : rows) {
        T_weekMatchRewardBean b;
        b.SetId(static_cast<std::int32_t>(beans.size() + 1));
        b.SetRank(r.rank);
        b.SetReward(r.reward);
        beans.push_back(b);
    }
    // Loaded before Panel(), because the rows checked next are built while the panel is being
    // shown.
    LoadTable(SrcFactory::t_weekMatchRewardContainer, beans);
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->tempObjs.size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].rank);
        const auto* item = panel->tempObjs[i]->GetComponent<weekAwardItem>();
        ASSERT_NE(item, nullptr);
        const bool podium = rows[i].podium != nullptr;
        EXPECT_EQ(item->IconText->Enabled(), podium);
        EXPECT_EQ(item->RankText->Enabled(), !podium);
        EXPECT_EQ(podium ? TextOf(item->IconText) : TextOf(item->RankText), podium ? rows[i].podium : rows[i].range);
        EXPECT_EQ(TextOf(item->CardCountText), rows[i].cardCount);
        // The table's window is closed: the row's own switch tells.
        EXPECT_EQ(item->CardImage->Owner()->ActiveSelf(), std::string(rows[i].cardCount) != "");
    }
    EXPECT_EQ(TextOf(panel->tempObjs[4]->GetComponent<weekAwardItem>()->DustText), "0") << "a missing dust entry";
    // The card prize explains itself by its kind; another kind explains nothing.
    panel->tempObjs[0]->GetComponent<weekAwardItem>()->CardBtn();
    EXPECT_EQ(LastBox().text, "brul_随机史诗卡奖励提示");
    // The first box is dismissed before the second row is pressed, so that LastBox() then speaks
    // for that row alone.
    LastBox().PressOk();
    Frames(1);
    panel->tempObjs[3]->GetComponent<weekAwardItem>()->CardBtn();
    EXPECT_EQ(LastBox().text, "brul_随机稀有卡奖励提示");
    // A second showing rebuilds the table, it does not add to it.
    panel->InitRankRewards();
    Frames(1);
    EXPECT_EQ(panel->tempObjs.size(), std::size(rows));
}

// The panel's deck rows are made when it is shown; the current deck is marked on their first draw.
TEST_F(WeekTourViewTest, ANewDeckRowMarksTheCurrentDeckOnItsFirstDraw) {
    int marked = 0;
    // Registered before the panel exists, since the event to be counted is raised during the rows'
    // first draw.
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UISelectDeck_Refresh, Callback<>([&marked] { ++marked; }));
    Decks(2);
    Player::CurrentDeckNumber(1);
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->DeckList.size(), 2u);
    // A lower bound only, so further redraws may raise the event again; the line after it makes
    // sure that marking leaves the chosen deck alone.
    EXPECT_GE(marked, 1);
    EXPECT_EQ(Player::CurrentDeckNumber(), 1);
}

TEST_F(WeekTourViewTest, TheChallengeSendsTheCurrentDeckOrRefusesWithoutOne) {
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // With no deck at all, the challenge must stop at the message box and send nothing.
    Player::PlayerData->DeckList.clear();
    panel->StartChallenge();
    EXPECT_TRUE(SentOf(120202).empty());
    EXPECT_EQ(LastBox().text, "brul_卡组异常");
    LastBox().PressOk();
    Frames(1);
    weektourtest::WeekTourTest::OneDeck(77);
    panel->StartChallenge();
    const auto match = SentOf(120202);
    // The recorder still covers the refused attempt, so exactly one message also confirms that the
    // first call sent nothing later.
    ASSERT_EQ(match.size(), 1u);
    EXPECT_EQ(match[0].As<ReqMatchPvpMessage>()->FightType(), 4);
    // The id sent is that of the deck itself, 77, not its position in the list.
    EXPECT_EQ(match[0].As<ReqMatchPvpMessage>()->CardGroupId(), 77);
}

TEST_F(WeekTourViewTest, CancelAndLadderGoOverTheOlderLink) {
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    panel->CancelMatch_OnClick();
    panel->OpenLadder();
    // Both the set of messages and their order are compared: the cancel first, then the ladder.
    EXPECT_EQ(SentOldLink(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{50084, 0}, {50086, 0}}));
}

TEST_F(WeekTourViewTest, OlderLinkAnswersSearchEnterOrExplain) {
    // Answer 8 opens the search window, 1 leaves the panel for the battle, and 2 explains itself
    // in a box. 99 is not in the enumeration and falls back to a key that ends in the bare number.
    const struct {
        std::int32_t value;
        bool searching;
        bool viewShown;
        const char* box;
    } cases[] = {
        {8, true, true, nullptr},
        {1, false, false, nullptr},
        {2, false, true, "brul_匹配周赛结果_超时"},
        {99, false, true, "brul_匹配周赛结果_99"},
    };
    // This limit is both the 3 printed as the expected wait and the length of the search in the
    // first case.
    GameData([](MiscGameData& d) { d.WeeklyMatchMatchingTimeLimit = 3; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // Asked for again in each pass, because the success case hides the view and the case after
        // it expects the view to be shown.
        weekTour* panel = Panel();
        ASSERT_NE(panel, nullptr);
        // Reset here since the success case sets it, and the cases that follow check that it stays
        // None.
        GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::None;
        panel->OnWeeklyMatchResult(c.value);
        Frames(1);
        EXPECT_EQ(Shown(panel->MatchingInfoWindow), c.searching);
        EXPECT_EQ(Shown(panel->WeeklyMatchView), c.viewShown);
        EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage,
                  c.value == 1 ? PreBattlePageKind::WeeklyMatch : PreBattlePageKind::None);
        if (c.box != nullptr) {
            EXPECT_EQ(LastBox().text, c.box);
            LastBox().PressOk();
            Frames(1);
        } else {
            EXPECT_FALSE(LastBox());
        }
        if (c.searching) {
            EXPECT_EQ(TextOf(panel->MatchingInfo), "brul_搜索对手...");
            EXPECT_EQ(TextOf(panel->MatchCountdown), "expect <color=#fff45c>3</color>");
            // The search's deadline is on the monotonic clock: three stepped seconds end it.
            for (int second = 0; second < 4; ++second) {
                clock->Advance(1.0);
                Frames(1);
            }
            EXPECT_EQ(TextOf(panel->MatchCountdown), "brul_匹配对手超时");
            // Hidden by hand, because the next case expects no search window.
            panel->MatchingInfoWindow->SetActive(false);
        }
    }
}

// The panel prints UTC hours and counts down in plain numbers whatever zone the device is set to.
class WeekTourZoneTest : public weektourtest::WeekTourTest, public testing::WithParamInterface<const char*> {
protected:
    // The fake clock goes into the configuration and also into the fixture's own member, so the
    // test and the engine share one clock.
    void Configure(engine::RuntimeConfig& config) override {
        // Monday 2026-01-05 09:00 UTC, and a July day for the zone that keeps summer time.
        const auto start = engine::FakeClock::DefaultStart() + std::chrono::hours(24 * 4 + 9);
        // The default start plus four days and nine hours is the Monday. Another 182 days are
        // exactly 26 weeks, so the summer run also falls on a Monday at 09:00 UTC, 6 July.
        clock = std::make_shared<engine::FakeClock>(std::string(GetParam()) == "summer" ? start + std::chrono::hours(24 * 182) : start);
        config.clock = clock;
        // "winter" and "summer" share New York and differ only in the date, which gives offsets of
        // -5 and -4 hours; "UTC+8" uses Shanghai.
        config.timeZone = std::string(GetParam()) == "UTC+8" ? "Asia/Shanghai" : "America/New_York";
    }
};

// Any conversion to local time would show: 9:00 UTC is 17:00 in Shanghai and 4:00 or 5:00 in New
// York, yet all three runs expect the same text. The countdown is a duration, so 3600 seconds stay
// 1:0:0 as well.
TEST_P(WeekTourZoneTest, HoursAndCountdownDoNotMoveWithTheZone) {
    GameData([](MiscGameData& d) {
        d.WeeklyMatchOpenTime = std::make_shared<LeagueOpenTimeSetting>();
        d.WeeklyMatchOpenTime->OpenTimes.emplace();
        for (std::int32_t hour : {10, 9, 11, 15}) {
            auto slot = std::make_shared<LeagueOpenTimeSettingItem>();
            slot->OpenDay = 1;
            slot->OpenUtcHour = hour;
            d.WeeklyMatchOpenTime->OpenTimes->push_back(slot);
        }
    });
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    Week().IsOpen = false;
    Week().OpenTime = 3600;
    panel->RefreshView();
    EXPECT_EQ(TextOf(panel->OpenTimeText), "brul_周赛开放时间为\nbrul_Monday:9:00~12:00 ,15:00~16:00");
    panel->OnFrame(0);
    EXPECT_EQ(TextOf(panel->Countdown), "brul_下轮倒计时\n1:0:0");
}

INSTANTIATE_TEST_SUITE_P(Zones, WeekTourZoneTest, testing::Values("UTC+8", "winter", "summer"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             // GoogleTest allows only letters, digits and underscores in parameter
                             // names, so the plus sign in "UTC+8" has to be replaced.
                             return std::string(info.param) == "UTC+8" ? std::string("UtcPlus8") : std::string(info.param);
                         });

// The weekly ranking: a row per entry up to the hundred places asked for; during the match's hours only
// the hint.
TEST_F(WeekTourViewTest, TheWeeklyLeaderboardShowsAtMostAHundredRowsOutsideTheMatchHours) {
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // 2026-01-01 is a Thursday; the one slot is Monday 10 UTC.
    GameData([](MiscGameData& d) {
        d.WeeklyMatchOpenTime = std::make_shared<LeagueOpenTimeSetting>();
        d.WeeklyMatchOpenTime->OpenTimes.emplace();
        auto slot = std::make_shared<LeagueOpenTimeSettingItem>();
        slot->OpenDay = 1;
        slot->OpenUtcHour = 10;
        d.WeeklyMatchOpenTime->OpenTimes->push_back(slot);
    });
    std::vector<std::shared_ptr<LeaderboardUnit>> entries;
    // One entry more than the limit. Names and scores follow the index, so the third row, index 2,
    // must read rank 3, "p2" and 500 - 2 = 498.
    for (int i = 0; i < 101; ++i) {
        auto e = std::make_shared<LeaderboardUnit>();
        e->Name = "p" + std::to_string(i);
        e->Score = 500 - i;
        entries.push_back(e);
    }
    panel->ShowWeeklyLeaderboard(entries);
    ASSERT_EQ(panel->RankList.size(), 100u) << "the 101st entry gets no row";
    // The clock still stands on the Thursday, outside the only slot, so the rows are shown and the
    // hint is off.
    EXPECT_FALSE(panel->LeaderboardHint->Enabled());
    const RankTourItem* third = panel->RankList[2].TryGet();
    ASSERT_NE(third, nullptr);
    EXPECT_TRUE(third->Owner()->ActiveSelf());
    EXPECT_EQ(TextOf(third->RankText), "3");
    EXPECT_EQ(TextOf(third->NameText), "p2");
    EXPECT_EQ(TextOf(third->winNumText), "498");
    EXPECT_FALSE(third->RankIcon->Owner()->ActiveSelf());

    // The shorter list keeps the hundred rows and switches off those without an entry, so the row
    // at index 1 stays on and the one at index 2 goes dark.
    entries.resize(2);
    panel->ShowWeeklyLeaderboard(entries);
    EXPECT_EQ(panel->RankList.size(), 100u);
    EXPECT_TRUE(panel->RankList[1]->Owner()->ActiveSelf());
    EXPECT_FALSE(panel->RankList[2]->Owner()->ActiveSelf());

    // Monday 10:30 UTC, inside the match's hours.
    clock->SetUtc(std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + std::chrono::hours{10} + std::chrono::minutes{30});
    panel->ShowWeeklyLeaderboard(entries);
    EXPECT_TRUE(panel->LeaderboardHint->Enabled());
    EXPECT_EQ(TextOf(panel->LeaderboardHint), "brul_周赛榜单提示");
    // During the match's hours even a row that has an entry is hidden. The slot for hour 10 runs
    // until 11:00, so 10:30 lies inside it.
    EXPECT_FALSE(panel->RankList[0]->Owner()->ActiveSelf());
}

}  // namespace weekTour_test
