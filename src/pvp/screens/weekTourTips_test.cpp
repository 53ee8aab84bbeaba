/*
 * Checks the chain of windows the weekly panel plays after a battle or a ranking reward. A test
 * fills the week's state, opens the panel, runs the settlement or hands over a reward record,
 * steps a frame and then reads texts and pictures. CloseTip() closes the current window so that
 * the next tip can open, which makes the order of closes in a test the chain it expects. The week
 * and the saved player data outlive a single settlement, so the tests that loop over cases set
 * them again on each pass.
 */
#include "pvp/screens/weekTour.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameMainSystem.h"
#include "app/player/PlayerDataInfo.h"
#include "support/pvp/screens/WeekTourTestFixture.h"

namespace weekTourTips_test {

using weektourtest::Grey;
using weektourtest::Shown;
using weektourtest::TextOf;

class WeekTourTipsTest : public weektourtest::WeekTourTest {
protected:
    // The lobby's return after a weekly battle: the view again, then the settlement.
    weekTour* Settle() {
        // The panel has to be there before the two hooks run, because the settlement plays on it;
        // null is handed back for the caller to check.
        weekTour* panel = Panel();
        if (panel == nullptr) return nullptr;
        AppHook<LobbyNeighbours>::Current().ReturnToEventView();
        AppHook<LobbyNeighbours>::Current().SettleWeeklyBattle();
        // The tips are routines, so their window is read only after a frame has been stepped.
        Frames(1);
        return panel;
    }

    // Shown or hidden: the race pictures themselves are not shipped with the sources.
    static std::string RaceShown(const engine::Ref<engine::Image>& image) { return Shown(image) ? "shown" : "-"; }
    // The race number is ignored: Race(2) and Race(5) both give "shown". The comparisons therefore
    // tell a filled slot from an empty one, not which picture it holds; the number just tells the
    // reader which race is meant.
    static std::string Race(std::int32_t) { return "shown"; }
};

TEST_F(WeekTourTipsTest, ALossShowsTheEliminatedThenTheRevivedRaceEachAfterTheWindowCloses) {
    Week().IsWin = false;
    Week().Forbidden = {3};
    // Starting from {3}, the loss adds 2 and 5 and takes out the revived 3, which leaves {2, 5} as
    // the list and as the grey marks.
    Week().NewForbidden = {2, 5};
    Week().Relive = 3;
    weekTour* panel = Settle();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Week().Forbidden, (std::vector<std::int32_t>{2, 5}));
    for (std::int32_t race = 0; race < 7; ++race) {
        EXPECT_EQ(Grey(panel->RaceMarks[static_cast<std::size_t>(race)]), race == 2 || race == 5) << race;
    }
    EXPECT_EQ(TextOf(panel->RewardDescription), "brul_周赛种族被淘汰");
    EXPECT_EQ(RaceShown(panel->EliminatedRace1), Race(2));
    EXPECT_EQ(RaceShown(panel->EliminatedRace2), Race(5));
    EXPECT_EQ(RaceShown(panel->RevivedRace), "-");
    Frames(3);
    EXPECT_EQ(TextOf(panel->RewardDescription), "brul_周赛种族被淘汰") << "the revived tip waits for the close";
    CloseTip(*panel);
    EXPECT_TRUE(Shown(panel->RewardCanvas));
    EXPECT_EQ(TextOf(panel->RewardDescription), "brul_周赛种族复活");
    EXPECT_EQ(RaceShown(panel->RevivedRace), Race(3));
    EXPECT_EQ(RaceShown(panel->EliminatedRace1), "-");
    // The stored result is already cleared while the second tip is still on screen.
    EXPECT_FALSE(panel->PendingBattleResult);
    CloseTip(*panel);
    EXPECT_FALSE(Shown(panel->RewardCanvas)) << "no third tip";
}

TEST_F(WeekTourTipsTest, RaceValuesOutsideTheMarksChangeTheListButNoImage) {
    Week().IsWin = false;
    Week().Forbidden = {8};
    Week().NewForbidden = {-1};
    // The marks cover 0 to 6, so neither -1 nor 8 has a picture. Both tips still open with their
    // texts, and the race slots stay hidden.
    Week().Relive = 8;
    weekTour* panel = Settle();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Week().Forbidden, (std::vector<std::int32_t>{-1})) << "-1 went in, 8 went out";
    for (const auto& mark : panel->RaceMarks) EXPECT_FALSE(Grey(mark));
    EXPECT_EQ(TextOf(panel->RewardDescription), "brul_周赛种族被淘汰");
    EXPECT_EQ(RaceShown(panel->EliminatedRace1), "-");
    EXPECT_EQ(RaceShown(panel->EliminatedRace2), "-") << "a one-entry list shows one entry at most";
    CloseTip(*panel);
    EXPECT_EQ(TextOf(panel->RewardDescription), "brul_周赛种族复活");
    EXPECT_EQ(RaceShown(panel->RevivedRace), "-");
}

TEST_F(WeekTourTipsTest, AWinShowsOnlyTheWinTipAndCountsAfterItCloses) {
    const struct {
        const char* name;
        std::vector<std::shared_ptr<Reward>> prize;
        std::int32_t gold;
    } cases[] = {
        {"a prize", {pvptest::RewardOf(0, 120)}, 120},
        {"no prize", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Week().IsWin = true;
        Week().WinReward = c.prize;
        Week().WinCount = 4;
        // A race to eliminate is supplied on purpose, so that the empty Forbidden list below
        // proves that a win ignores it.
        Week().NewForbidden = {1};
        weekTour* panel = Panel();
        ASSERT_NE(panel, nullptr);
        // The panel was drawn with 4 wins and the count rises to 5 only now. The tip's medals show
        // 5 at once, while the panel's own label keeps "wins 4" until the window closes.
        Week().WinCount = 5;
        weekTour::SettleWeeklyBattle();
        Frames(1);
        EXPECT_TRUE(Shown(panel->WinDisplay));
        EXPECT_EQ(TextOf(panel->RewardDescription), "brul_周赛获胜");
        EXPECT_EQ(TextOf(panel->WinGoldText), Player::GoldBonusText(c.gold));
        EXPECT_EQ(TextOf(panel->MedalCount), "medals 5");
        EXPECT_EQ(TextOf(panel->WinCountText), "wins 4") << "the count changes after the tip";
        EXPECT_TRUE(Week().Forbidden.empty()) << "a win eliminates nothing";
        CloseTip(*panel);
        EXPECT_EQ(TextOf(panel->WinCountText), "wins 5");
        EXPECT_FALSE(Shown(panel->RewardCanvas));
    }
}

TEST_F(WeekTourTipsTest, ARankRewardStoresTheBestPlaceAndChainsGoldDustAndCards) {
    Player::SaveData->WeeklyBestPlace = 3;
    Player::SaveData->WeeklySecondPlaces = 1;
    Week().Forbidden = {2};
    Week().WinCount = 6;
    // Taken before the reward arrives, so the later check measures just the 300 that were added.
    const std::int32_t gold = Player::PlayerData->Gold;
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    MsgWeeklyMatchRankReward reward;
    reward.Place = 2;
    reward.Gold = 300;
    reward.Dust = 40;
    // With gold, dust and two cards the chain has four windows, and a single close leads from each
    // to the next.
    reward.Cards = {1001, 1002};
    panel->OnWeeklyRankReward(reward);
    Frames(1);
    EXPECT_EQ(Player::SaveData->WeeklyBestPlace, 2);
    EXPECT_EQ(Player::SaveData->WeeklySecondPlaces, 2);
    EXPECT_EQ(Player::SaveData->LastWeekWins, 6);
    EXPECT_TRUE(Week().Forbidden.empty()) << "a new week";
    EXPECT_TRUE(weekTour::RewardClaimed);
    // Gold first, with the place.
    EXPECT_EQ(TextOf(panel->RewardDescription), "place 2");
    EXPECT_TRUE(Shown(panel->GoldRewardIcon->Owner()->GetTransform()->Parent()->Owner()));
    EXPECT_EQ(TextOf(panel->PrizeCount), Player::GoldBonusText(300));
    EXPECT_EQ(Player::PlayerData->Gold, gold + 300);
    CloseTip(*panel);
    EXPECT_TRUE(Shown(panel->DustRewardIcon->Owner()->GetTransform()->Parent()->Owner()));
    EXPECT_FALSE(Shown(panel->GoldRewardIcon->Owner()->GetTransform()->Parent()->Owner()));
    EXPECT_EQ(TextOf(panel->PrizeCount), Player::DustBonusText(40, 1));
    // Each pass closes the window before it, dust for the first card and the first card for the
    // second, so the last card is still open after the loop.
    for (std::int32_t card : reward.Cards) {
        SCOPED_TRACE(card);
        CloseTip(*panel);
        ASSERT_NE(panel->CardReward.TryGet(), nullptr);
        EXPECT_TRUE(Shown(panel->CardReward->GetTransform()->Parent()->Owner()));
        EXPECT_FALSE(Shown(panel->DustRewardIcon->Owner()->GetTransform()->Parent()->Owner()));
        EXPECT_EQ(TextOf(panel->PrizeCount), "");
    }
    CloseTip(*panel);
    EXPECT_FALSE(Shown(panel->RewardCanvas)) << "the chain ends with the last card";
}

TEST_F(WeekTourTipsTest, BestPlaceAndPodiumCountsFollowThePlace) {
    // A lower place is better, and a stored 0 means no place yet: 7 replaces 0, 2 replaces 3, but
    // 3 does not replace 2. The podium counter follows the place reached even when the best place
    // stays, as in {2, 3}.
    const struct {
        std::int32_t stored;
        std::int32_t place;
        std::int32_t best;
        std::int32_t first, second, third;
    } cases[] = {
        {0, 7, 7, 0, 0, 0}, {3, 2, 2, 0, 1, 0}, {2, 3, 2, 0, 0, 1}, {5, 1, 1, 1, 0, 0},
    };
    weekTour* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // With this page set the panel holds the reward back, yet the best place and the podium counts
    // are stored at once.
    GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::WeeklyMatch;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        Player::SaveData->WeeklyFirstPlaces = 0;
        Player::SaveData->WeeklySecondPlaces = 0;
        Player::SaveData->WeeklyThirdPlaces = 0;
        Player::SaveData->WeeklyBestPlace = c.stored;
        MsgWeeklyMatchRankReward reward;
        reward.Place = c.place;
        reward.Gold = 10;
        panel->OnWeeklyRankReward(reward);
        Frames(1);
        EXPECT_EQ(Player::SaveData->WeeklyBestPlace, c.best);
        EXPECT_EQ(Player::SaveData->WeeklyFirstPlaces, c.first);
        EXPECT_EQ(Player::SaveData->WeeklySecondPlaces, c.second);
        EXPECT_EQ(Player::SaveData->WeeklyThirdPlaces, c.third);
        // Around a battle the reward waits: nothing shows and nothing is paid.
        EXPECT_FALSE(weekTour::RewardClaimed);
        EXPECT_FALSE(Shown(panel->RewardCanvas));
        ASSERT_TRUE(panel->PendingRankReward);
        // The held reward is the one from this pass, so a newer record replaces the one still
        // waiting.
        EXPECT_EQ(panel->PendingRankReward->Place, c.place);
    }
}

TEST_F(WeekTourTipsTest, HidingThePanelStopsItsTipsAndLaterTipsStillOpen) {
    Week().IsWin = false;
    Week().NewForbidden = {2};
    Week().Relive = 4;
    weekTour* panel = Settle();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(TextOf(panel->RewardDescription), "brul_周赛种族被淘汰");
    // The eliminated tip is open and the revived tip is still waiting for its turn when the panel
    // is hidden, so both an open and a queued tip are cut off.
    lobby->ShowPVPWeekForm(false);
    panel->CloseBonusFace();
    Frames(2);
    Week().NewForbidden = {6};
    // No race is revived this time, so the second settlement has a single tip, and another window
    // after its close could only come from the stopped chain.
    Week().Relive = -1;
    Settle();
    EXPECT_EQ(TextOf(panel->RewardDescription), "brul_周赛种族被淘汰");
    EXPECT_EQ(RaceShown(panel->EliminatedRace1), Race(6));
    CloseTip(*panel);
    EXPECT_FALSE(Shown(panel->RewardCanvas)) << "the stopped revived tip does not come back";
}

}  // namespace weekTourTips_test
