/*
 * Feeds faked server lists to the guild honour rewards panel and checks the rows it makes: which
 * entries survive and in what order, the time left, the claim counts, the claim and tip buttons
 * and the box pictures. Honour builds one entry, List hands a set of them to the guild system as a
 * reply, and Rows collects the row scripts the panel made. The tests show the home screen before
 * calling List, because the panel is reached through it. Time comes from the fixture's serverTime,
 * which a test moves forward by hand.
 */
#include "guild/screens/UIGuildContributionPanel.h"

#include <gtest/gtest.h>

#include "protocol/guild/GuildReplyMessages.h"
#include "support/guild/screens/WeekTaskTestFixture.h"
#include "ui/framework/CustomResources.h"

namespace UIGuildContributionPanel_test {

// The claim window in seconds, which SetUp writes to globals row 76. An entry whose age reaches
// exactly this number already counts as expired.
constexpr std::int64_t kClaimSeconds = 100'000;

using weektasktest::HonorRows;

class UIGuildHonorRewardsTest : public weektasktest::WeekTaskTest {
public:
    void SetUp() override {
        WeekTaskTest::SetUp();
        globals->Row(76, static_cast<std::int32_t>(kClaimSeconds));
        honours = std::make_shared<HonorRows>();
        SrcFactory::t_honorShowContainer = honours;
        // Two kinds of honour: id 1 allows five claims and leads to a box picture, id 2 gives a
        // plain amount of 300 and has -1 as its claim count, which turns the counting off.
        honours->Row(1, {{37, 7}}, 5);
        honours->Row(2, {{0, 300}}, -1);
        boxes_->Row(7, 3);
        // Exactly enough for a claim; the refusal test lowers it by one to 99 and is turned away.
        system().PlayerWeeklyContribute = 100;
        // Short texts let the tests compare whole strings. A key left out here comes back as the
        // key itself, which the checks on refusals and on the box title rely on.
        Texts({{"brul_公会荣誉奖励_持续时间_天", "{0} d"}, {"brul_公会荣誉奖励_持续时间_小时", "{0} h"},
               {"brul_公会荣誉奖励_持续时间_分钟", "{0} min"}, {"brul_联盟荣耀之礼_剩余可领取次数", "{0}/{1} left"},
               {"brul_联盟防刷机制惩罚", "locked {0}h"}, {"brul_已过期", "expired"}});
    }
    void TearDown() override {
        // The container sits in a static of SrcFactory, so without this reset its rows would stay
        // behind for other fixtures in the same run.
        SrcFactory::t_honorShowContainer.reset();
        WeekTaskTest::TearDown();
    }
    // An entry earned `ago` seconds before the server's now.
    std::shared_ptr<GuildAchievementInfo> Honour(std::int64_t id, std::int32_t achievement, std::int64_t ago, std::int32_t got = 0,
                                                 std::int32_t can = 5, std::int32_t gotTimes = 0) {
        auto entry = std::make_shared<GuildAchievementInfo>();
        entry->Id(id);
        entry->PlayerId(id * 10);
        entry->Achievement(achievement);
        // Entries carry milliseconds, while serverTime counts seconds.
        entry->Time((serverTime - ago) * 1000);
        entry->Got(got);
        entry->CanGetTimes(can);
        entry->GotTimes(gotTimes);
        return entry;
    }
    UIGuildContributionPanel& List(std::vector<std::shared_ptr<GuildAchievementInfo>> entries) {
        auto m = std::make_shared<ResGuildHonourRewardsMessage>();
        m->HonourRewards(std::move(entries));
        system().GetGuildHonorList(m);
        return *Home().contributionPanel.Get();
    }
    // The pointers are raw and belong to the panel's rows, so take them again after another List
    // call.
    std::vector<UIGuildRewardItem*> Rows(UIGuildContributionPanel& panel) {
        std::vector<UIGuildRewardItem*> rows;
        for (const auto& row : panel.ListReward) rows.push_back(row.TryGet());
        return rows;
    }
    std::shared_ptr<HonorRows> honours;
};

TEST_F(UIGuildHonorRewardsTest, ExpiredEntriesAreDroppedUnclaimedFirstAndNullConOnlyWithoutRows) {
    Home().Show();
    // Entry 2 is exactly 100,000 seconds old and drops out. Of the other two, entry 3 is unclaimed
    // and moves ahead of entry 1.
    UIGuildContributionPanel& panel = List({Honour(1, 2, 10, 1), Honour(2, 2, kClaimSeconds), Honour(3, 2, 10, 0)});
    EXPECT_TRUE(panel.IsOpen());
    const auto rows = Rows(panel);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->mInfo->Id(), 3);
    EXPECT_EQ(rows[1]->mInfo->Id(), 1);
    EXPECT_FALSE(panel.NullCon->ActiveSelf());
    // The stored reply itself was sorted and filtered.
    EXPECT_EQ(system().mRewardsMessage->HonourRewards().size(), 2u);

    // Five seconds past the window: a reply with nothing but expired entries must look the same as
    // an empty one.
    List({Honour(4, 2, kClaimSeconds + 5)});
    EXPECT_TRUE(Rows(panel).empty());
    EXPECT_TRUE(panel.NullCon->ActiveSelf());
    List({});
    EXPECT_TRUE(panel.NullCon->ActiveSelf());
}

TEST_F(UIGuildHonorRewardsTest, TheTimeLeftText) {
    struct Case {
        std::int64_t left;
        std::string text;
    };
    const Case cases[] = {{90'000, "1 d"}, {7'300, "2 h"}, {3'599, "59 min"}, {86'399, "23 h"}, {59, "0 min"}};
    Home().Show();
    UIGuildContributionPanel& panel = List({Honour(1, 2, 10)});
    UIGuildRewardItem& row = *Rows(panel).at(0);
    // localTime takes the moment of earning, so now + left - 100,000 leaves exactly `left`
    // seconds. The largest unit that fits is used and the rest is cut off: 7,300 / 3,600 gives 2
    // h, and 86,399 is one second short of a day and gives 23 h.
    for (const Case& c : cases) EXPECT_EQ(row.localTime(serverTime + c.left - kClaimSeconds), c.text) << c.left;
    // The row's text follows the clock frame by frame.
    serverTime += kClaimSeconds - 10 - 3'599;
    // The entry was 10 seconds old, so 3,599 seconds remain after the jump, and a single frame
    // must be enough to redraw the text.
    Frames(1);
    EXPECT_EQ(row.RewardTime->GetText(), "59 min");
}

TEST_F(UIGuildHonorRewardsTest, ClaimsLeftTheAllClaimedMarkAndTheButton) {
    Home().Show();
    // Entries 1 and 2 both have 5 of 5 claims taken, but the honour of entry 2 is not counted.
    // Entry 3 has 5 - 2 = 3 left. None is marked as claimed, so the rows keep the order given
    // here.
    UIGuildContributionPanel& panel =
        List({Honour(1, 1, 10, 0, 5, 5), Honour(2, 2, 10, 0, 5, 5), Honour(3, 1, 10, 0, 5, 2)});
    const auto rows = Rows(panel);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(rows[0]->HaveRewardNum->ActiveSelf());
    EXPECT_FALSE(rows[0]->BtnObj->ActiveSelf());
    // honor_times -1: the claims are not counted; the button shows while not claimed.
    EXPECT_FALSE(rows[1]->HaveRewardNum->ActiveSelf());
    EXPECT_TRUE(rows[1]->BtnObj->ActiveSelf());
    EXPECT_EQ(rows[1]->RewardText[0]->GetText(), "300");
    EXPECT_EQ(rows[1]->LeaveNum->GetText(), "");
    EXPECT_EQ(rows[2]->LeaveNum->GetText(), "3/5 left");
    EXPECT_EQ(rows[2]->RewardText[0]->GetText(), "");
    EXPECT_EQ(weektasktest::SpritePath(rows[2]->RewardIcon[0]), CustomResources::GetSpriteByName("UI/union/union_box_3_close")->Path());
}

TEST_F(UIGuildHonorRewardsTest, AClaimSendsAndTheGrantChangesOnlyTheMatchingRow) {
    Home().Show();
    auto same = Honour(3, 1, 10, 0, 5, 2);
    auto other = Honour(3, 1, 10, 0, 5, 2);
    // Both entries have id 3 but belong to players 30 and 99, so a match by id alone would change
    // the second row too.
    other->PlayerId(99);
    UIGuildContributionPanel& panel = List({same, other});
    const auto rows = Rows(panel);
    rows[0]->RewardBtn->onClick.Invoke();
    EXPECT_TRUE(Sent(136217));
    // No field of the reply is set, so it cannot name the row; that has to come from the click
    // before it.
    auto reply = std::make_shared<ResGetHonourRewardMessage>();
    system().GetGuildHonorReward(reply);
    EXPECT_TRUE(rows[0]->HaveRewardDes->ActiveSelf());
    EXPECT_FALSE(rows[0]->BtnObj->ActiveSelf());
    EXPECT_EQ(rows[0]->LeaveNum->GetText(), "2/5 left");
    EXPECT_EQ(weektasktest::SpritePath(rows[0]->RewardIcon[0]), CustomResources::GetSpriteByName("UI/union/union_box_3_open")->Path());
    EXPECT_TRUE(rows[1]->BtnObj->ActiveSelf());
    EXPECT_EQ(rows[1]->LeaveNum->GetText(), "3/5 left");
}

TEST_F(UIGuildHonorRewardsTest, RefusalsInOrderAndAnExpiredRowsGreyButtonStillSends) {
    Home().Show();
    UIGuildContributionPanel& panel = List({Honour(1, 2, 10, 1), Honour(2, 2, 10)});
    // The unclaimed entry 2 is sorted to the front, so rows[1] is the claimed entry 1.
    auto rows = Rows(panel);
    rows[1]->RewardBtn->onClick.Invoke();
    EXPECT_EQ(boxes->boxes.back().text, "brul_公会荣誉奖励_不能重复领奖");
    system().PlayerWeeklyContribute = 99;
    rows[0]->RewardBtn->onClick.Invoke();
    EXPECT_EQ(boxes->boxes.back().text, "brul_公会荣誉奖励_贡献不足提示");
    system().PlayerWeeklyContribute = 100;
    system().canJoinTime = (serverTime + 7'300) * 1000;
    rows[0]->RewardBtn->onClick.Invoke();
    EXPECT_EQ(boxes->boxes.back().text, "locked 2h");
    EXPECT_FALSE(Sent(136217));

    // The entry runs out while the panel stays open: its button stays and still sends.
    system().canJoinTime = 0;
    // The entry is now 100,010 seconds old, but no new list arrives that would filter it out.
    serverTime += kClaimSeconds;
    rows[0]->RewardBtn->onClick.Invoke();
    EXPECT_TRUE(Sent(136217));
}

TEST_F(UIGuildHonorRewardsTest, TheBoxTipNamesTheBoxWithTheClaimsLeftAndClosingClearsRedPointTwo) {
    Home().Show();
    Texts({{"brul_联盟_史诗宝箱奖励内容", "epic box"}, {"brul_联盟荣耀之礼_宝箱奖励未领完", "{0} more"}});
    UIGuildContributionPanel& panel = List({Honour(1, 1, 10, 0, 5, 2)});
    Rows(panel)[0]->RewardTipBtn->onClick.Invoke();
    ASSERT_FALSE(boxes->boxes.empty());
    EXPECT_EQ(boxes->boxes.back().title, "brul_联盟_史诗宝箱");
    EXPECT_EQ(boxes->boxes.back().text, "epic box\n3 more");
    // Raised by hand first, so that the false at the end proves that closing cleared it.
    system().ChangeGuildType(2, true);
    panel.CloseBtn->onClick.Invoke();
    EXPECT_FALSE(panel.IsOpen());
    EXPECT_FALSE(system().GetGuildType(2));
}

TEST_F(UIGuildHonorRewardsTest, TheBoxStatesShowTheClosedOrOpenBoxOrLoopTheIdleAnimation) {
    Home().Show();
    UIGuildRewardItem& row = *Rows(List({Honour(1, 1, 10)})).at(0);
    // Claimed comes first, so that the next state also has to take the open box away again.
    row.UpdateBoxImage(UIGuildRewardItem::BoxState::Claimed);
    EXPECT_TRUE(row.openBox->ActiveSelf());
    EXPECT_FALSE(row.unOpenBox->ActiveSelf());
    row.UpdateBoxImage(UIGuildRewardItem::BoxState::NotClaimable);
    EXPECT_FALSE(row.openBox->ActiveSelf());
    EXPECT_TRUE(row.unOpenBox->ActiveSelf());
    row.UpdateBoxImage(UIGuildRewardItem::BoxState::Claimable);
    ASSERT_TRUE(row.boxSkeleton);
    const auto entry = row.boxSkeleton->AnimationState()->GetCurrent(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->AnimationName(), "idle");
    EXPECT_TRUE(entry->loop);
}

}  // namespace UIGuildContributionPanel_test
