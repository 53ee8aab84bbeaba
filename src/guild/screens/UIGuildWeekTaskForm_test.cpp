/*
 * Runs the week-task screen on served tasks, config rows and a server clock the tests set, then
 * reads back what the slots and texts show. Buttons are pressed through their click events, and
 * the effects are read from recorded message boxes, sent message ids and the hook that receives
 * the go-to steps. The red point, the contribution and the lock time live in the guild system, so
 * tests with several cases set them again for each one.
 */
#include "guild/screens/UIGuildWeekTaskForm.h"

#include <gtest/gtest.h>

#include "support/guild/screens/WeekTaskTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"
#include "ui/framework/CustomResources.h"

namespace UIGuildWeekTaskForm_test {

using weektasktest::Task;

// 2024-01-01 00:00:00 UTC, a Monday.
constexpr std::int64_t kMonday = 1'704'067'200;

class UIGuildWeekTaskFormTest : public weektasktest::WeekTaskTest {
public:
    // What a slot shows: its task, its open face or its locked face with the condition.
    std::string Face(int i) {
        // The faces are tried in order: task, open, locked with a condition. A bare "locked" means
        // none of the three parts is active, which is the face of a slot no level opens.
        UIGuildWeekTaskItemForm& slot = Slot(i);
        if (Active(slot.Bg)) return "task " + std::to_string(slot.mInfo ? slot.mInfo->TaskId() : 0);
        if (Active(slot.DeblockTime)) return "open: " + TextOf(slot.DeblockTime);
        if (Active(slot.LockCondition)) return "locked: " + TextOf(slot.LockCondition);
        return "locked";
    }
    std::vector<std::string> Faces() {
        std::vector<std::string> faces;
        for (int i = 0; i < UIGuildWeekTaskForm::kSlotCount; ++i) faces.push_back(Face(i));
        return faces;
    }
};

TEST_F(UIGuildWeekTaskFormTest, SlotsShowTheTasksThenTheOpenSlotsThenTheLevelThatOpensEach) {
    tasks->Row(11, 1, {0, 50}, {0, 80});
    tasks->Row(12, 2, {0, 50}, {0, 80});
    Serve({Task(11, 1, 5), Task(12, 0, 5)});
    // Level 2 opens 3 slots; the first rows opening 4 and 5 slots are levels 3 and 5.
    EXPECT_EQ(Faces(), (std::vector<std::string>{"task 11", "task 12", "open: coming", "locked: unlocks at 3",
                                                 "locked: unlocks at 5"}));
    // No warning means that a table row was found for both locked slots.
    EXPECT_EQ(console->Count(engine::LogKind::Warning), 0);
    EXPECT_EQ(TextOf(Open().GuildlevelValue), "2");
    EXPECT_EQ(TextOf(Open().GuildMembersNum), "17");
    EXPECT_EQ(TextOf(Open().needValue), "100/100");
    EXPECT_EQ(TextOf(Slot(0).taskDesc), "win 5");
    EXPECT_EQ(TextOf(Slot(0).ProgressText), "1/5");
    EXPECT_FLOAT_EQ(Slot(0).TaskSlider->value, 0.2f);
    EXPECT_EQ(weektasktest::SpritePath(Slot(1).BgImage), CustomResources::GetSpriteByName("UI/union/union_quality_1")->Path());
}

TEST_F(UIGuildWeekTaskFormTest, ASlotNoLevelOpensIsLockedWithoutAConditionAndWarns) {
    // With level 5 lowered to 4 slots, no row has a count of 5 any more, so the last slot has no
    // level to name.
    levels->GetBean(5)->SetWeek_task_num(4);
    Serve({});
    const auto faces = Faces();
    EXPECT_EQ(faces[4], "locked");
    // Only the fifth slot warns; the fourth still finds a row that opens it.
    EXPECT_EQ(console->Count(engine::LogKind::Warning), 1);
}

TEST_F(UIGuildWeekTaskFormTest, BonusesShowOneDecimalAndAZeroTargetShowsAFullBar) {
    tasks->Row(11, 1, {0, 50}, {0, 80});
    // The served 125 appears as 12.5%, so the bonus arrives in tenths of a percent. The task has 3
    // done of a target of 0, a ratio that cannot be divided out, and the bar is expected to be
    // full.
    Serve({Task(11, 3, 0)}, 125, 0);
    UIGuildWeekTaskForm& form = Open();
    EXPECT_EQ(TextOf(form.LevelBuffValue), "12.5%");
    EXPECT_EQ(TextOf(form.MembersBuffValue), "0.0%");
    EXPECT_FLOAT_EQ(Slot(0).TaskSlider->value, 1.0f);
}

TEST_F(UIGuildWeekTaskFormTest, TheNextResetIsTheComingMondayMidnight) {
    struct Case {
        std::int64_t now;
        std::int64_t left;
    };
    // The cases cover both branches and the edges around midnight. Wednesday is weekday 3, so its
    // reset lies 8 - 3 = 5 days after its midnight; less the 12 hours already passed, 4 days and
    // 12 hours are left.
    const Case cases[] = {
        {kMonday, 7 * 86'400},                    // on a Monday the reset is a whole week ahead
        {kMonday + 6 * 86'400 + 23 * 3600, 3600},  // Sunday 23:00
        {kMonday + 2 * 86'400 + 43'200, 4 * 86'400 + 43'200},  // Wednesday noon
        {kMonday - 1, 1},                         // the last second of Sunday
    };
    for (const Case& c : cases) EXPECT_EQ(UIGuildWeekTaskForm::NextWeeklyReset(c.now) - c.now, c.left) << c.now;
}

TEST_F(UIGuildWeekTaskFormTest, TheCountdownUsesDaysWithADayLeftAndCountsSecondsInTheLastDay) {
    serverTime = kMonday;
    UIGuildWeekTaskForm& form = Open();
    EXPECT_EQ(TextOf(form.time), "7d 00h");
    // Seven days are left, well above the one day below which the system keeps the countdown
    // running.
    EXPECT_FALSE(system().isUpdateTime);

    // Hiding and opening again takes the OnShow path, which works out the time from the moved
    // clock. The screen object stays the same, so the reference remains good.
    form.Hide();
    serverTime = kMonday + 6 * 86'400 + 23 * 3600;
    Open();
    EXPECT_EQ(TextOf(form.time), "01:00:00");
    EXPECT_TRUE(system().isUpdateTime);
    // About a second of frames with the clock one second on.
    serverTime += 1;
    // 40 frames of 1/30 second make about 1.33 seconds, enough for a one-second tick. The text is
    // computed from the server clock and not from the frames, so it drops by exactly the one
    // second added above.
    for (int i = 0; i < 40; ++i) system().Update(1.0f / 30.0f);
    EXPECT_EQ(TextOf(form.time), "00:59:59");
}

TEST_F(UIGuildWeekTaskFormTest, SlotStatesByProgressClaimContributionAndLock) {
    tasks->Row(11, 1, {0, 50}, {0, 80});
    struct Case {
        const char* name;
        // The first two are passed to Task as the progress made and the target: 2 of 5 is
        // unfinished, 5 of 5 is complete.
        std::int32_t rare, quest, got, contribution;
        std::int64_t lockLeft;  // lock end minus server time
        bool goTo, claim, claimed, grey;
        std::int32_t counted;
    };
    // A finished, unclaimed task shows its claim button in each case. A contribution of 99 against
    // the needed 100, or a lock that has not yet passed, only turns it grey and keeps it out of
    // the count; a lock ending at this very second still greys it.
    const Case cases[] = {
        {"unfinished", 2, 5, 0, 100, -1, true, false, false, false, 0},
        {"claimable", 5, 5, 0, 100, -1, false, true, false, false, 1},
        {"short contribution", 6, 5, 0, 99, -1, false, true, false, true, 0},
        {"lock holding", 5, 5, 0, 100, 10, false, true, false, true, 0},
        {"lock ending now", 5, 5, 0, 100, 0, false, true, false, true, 0},
        {"claimed", 5, 5, 1, 100, -1, false, false, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system().WeeklyContribute = c.contribution;
        // The lock end is in milliseconds and the server time in seconds, hence the factor. A
        // lockLeft of -1 puts the end one second into the past.
        system().canJoinTime = (serverTime + c.lockLeft) * 1000;
        // Switched on before each case, because the refresh can only switch it off; otherwise the
        // last check could not tell the two outcomes apart.
        system().ChangeGuildType(1, true);
        Serve({Task(11, c.rare, c.quest, c.got)});
        Open().RefreshTaskItem();
        UIGuildWeekTaskItemForm& slot = Slot(0);
        EXPECT_EQ(Active(slot.GoToObj), c.goTo);
        EXPECT_EQ(Active(slot.GetRewardObj), c.claim);
        EXPECT_EQ(Active(slot.HasGot), c.claimed);
        // The grey material matters only while the claim button is showing.
        if (c.claim) {
            EXPECT_EQ(slot.GetRewardImage->material == UITool::DisColor(), c.grey);
        }
        EXPECT_EQ(system().CanGetAwardTaskNum, c.counted);
        // No claimable slot: the task red point goes off; one leaves it on.
        EXPECT_EQ(system().GetGuildType(1), c.counted > 0);
        // Comes after the red point check, since hiding switches the point off by itself.
        Open().Hide();
    }
}

TEST_F(UIGuildWeekTaskFormTest, ClaimRefusalsExplainAndSendNothing) {
    tasks->Row(11, 1, {0, 50}, {0, 80});
    Serve({Task(11, 5, 5)});
    system().WeeklyContribute = 99;
    Slot(0).GetRewardBtn->onClick.Invoke();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].text, "need 100");
    EXPECT_FALSE(boxes->boxes[0].isWarning);

    system().WeeklyContribute = 100;
    // 7199 seconds is one second short of two hours, and the text says 1h: hours are rounded down.
    system().canJoinTime = (serverTime + 7199) * 1000;
    // Emptied so that the check below sees only what this click sends.
    sent.clear();
    Slot(0).GetRewardBtn->onClick.Invoke();
    ASSERT_EQ(boxes->boxes.size(), 2u);
    EXPECT_EQ(boxes->boxes[1].text, "locked 1h");
    EXPECT_TRUE(boxes->boxes[1].isWarning);
    EXPECT_FALSE(Sent(136215));
    EXPECT_FALSE(system().IsReceiveReward);

    // A lock ending at this very second lets the claim through although the button looked grey.
    system().canJoinTime = serverTime * 1000;
    Slot(0).GetRewardBtn->onClick.Invoke();
    EXPECT_TRUE(Sent(136215));
    EXPECT_TRUE(system().IsReceiveReward);
    // The system remembers the task whose claim was sent, and a later grant is applied to that
    // one.
    EXPECT_EQ(system().taskInfo, Slot(0).mInfo);
}

TEST_F(UIGuildWeekTaskFormTest, AGrantTurnsOnlyTheSlotOfTheGrantedTaskClaimed) {
    tasks->Row(11, 1, {0, 50}, {0, 80});
    tasks->Row(12, 1, {0, 50}, {0, 80});
    Serve({Task(11, 5, 5), Task(12, 5, 5)});
    Slot(0).GetRewardBtn->onClick.Invoke();
    Slot(1).GetRewardBtn->onClick.Invoke();
    // The second click replaced the first as the remembered task, so the grant that follows
    // belongs to task 12 alone.
    ASSERT_EQ(system().taskInfo->TaskId(), 12);
    system().ResGuildsOperationResult(guildtest::Operation(8, 0));
    EXPECT_TRUE(Active(Slot(1).HasGot));
    EXPECT_FALSE(Active(Slot(0).HasGot));
    EXPECT_TRUE(Active(Slot(0).GetRewardObj));
    EXPECT_EQ(Slot(0).mInfo->RewardGot(), 0);

    // The first slot still waits for its own grant.
    system().taskInfo = Slot(0).mInfo;
    system().ResGuildsOperationResult(guildtest::Operation(8, 0));
    EXPECT_TRUE(Active(Slot(0).HasGot));
    EXPECT_EQ(Slot(0).mInfo->RewardGot(), 1);
}

TEST_F(UIGuildWeekTaskFormTest, AnOverFulfilledBoxTaskShowsItsBoxClosedThenOpenAndItsTipNamesThatBox) {
    // The base reward's value 50 is also a box row: a tip reading the base value would name the common box.
    boxes_->Row(50, 1);
    boxes_->Row(7, 2);
    tasks->Row(11, 3, {0, 50}, {37, 7});
    // The task is over-fulfilled with 9 done of 5, so the second reward pair, 37 and 7, is shown.
    // Box row 7 holds 2, which leads to the union_box_2 sprites and the rare box's texts.
    Serve({Task(11, 9, 5, 0, 1)});
    UIGuildWeekTaskItemForm& slot = Slot(0);
    EXPECT_TRUE(Active(slot.OverFlowIcon));
    EXPECT_EQ(weektasktest::SpritePath(slot.Reward1), CustomResources::GetSpriteByName("UI/union/union_box_2_close")->Path());
    EXPECT_EQ(TextOf(slot.rewardNum), "");
    EXPECT_EQ(slot.BgImage->material, CustomResources::GetMatByName("TwinkleUnit_GuildTask_3"));
    // Without this the comparison above would also hold if both materials were null.
    ASSERT_NE(slot.BgImage->material, nullptr);
    EXPECT_FALSE(slot.Reward1Scale->Enabled());
    EXPECT_FALSE(Active(slot.Reward2));

    slot.Reward1Btn->onClick.Invoke();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].title, "brul_联盟_稀有宝箱");
    EXPECT_EQ(boxes->boxes[0].text, "brul_联盟_稀有宝箱奖励内容");

    slot.GetRewardBtn->onClick.Invoke();
    // The grant marks the task claimed, which swaps the closed box for the open one.
    system().ResGuildsOperationResult(guildtest::Operation(8, 0));
    EXPECT_EQ(weektasktest::SpritePath(slot.Reward1), CustomResources::GetSpriteByName("UI/union/union_box_2_open")->Path());
}

TEST_F(UIGuildWeekTaskFormTest, APlainRewardShowsItsIconAndAmountAndNoBoxTip) {
    tasks->Row(11, 2, {13, 40}, {37, 7});
    // With 1 of 5 done the first reward pair is the one shown: 40 is the amount and 13 leads to
    // the diamond icon.
    Serve({Task(11, 1, 5)});
    UIGuildWeekTaskItemForm& slot = Slot(0);
    EXPECT_EQ(TextOf(slot.rewardNum), "40");
    EXPECT_EQ(weektasktest::SpritePath(slot.Reward1), UITool::GetRewardIcon(RewardType::Diamond)->Path());
    EXPECT_EQ(slot.BgImage->material, nullptr);
    slot.Reward1Btn->onClick.Invoke();
    EXPECT_TRUE(boxes->boxes.empty());
}

TEST_F(UIGuildWeekTaskFormTest, GoToOpensTheGofaceDestinationAndHidesBothScreens) {
    using G = UIGuildWeekTaskItemForm::GoStep;
    using Calls = std::vector<UIGuildWeekTaskItemForm::GoCall>;
    struct Case {
        std::int32_t goface;
        Calls calls;
    };
    // The steps are listed in the order they must happen: 5 and 6 enter the shop before choosing
    // its page, and 9 to 16 enter PVE before showing a map. 19 has no destination, so no step is
    // recorded, yet both screens are still hidden.
    const Case cases[] = {
        {1, {{G::ShowPVP, 1}}},
        {2, {{G::EnterTourments}}},
        {3, {{G::EnterShop}}},
        {4, {{G::EnterDiamondShop}}},
        {5, {{G::EnterShop}, {G::ShopShow, 2}}},
        {6, {{G::EnterShop}, {G::ShopShow, 3}}},
        {7, {{G::EnterDeckManager}}},
        {8, {{G::EnterPVE}}},
        {9, {{G::EnterPVE}, {G::ShowWarMap, 1}}},
        {10, {{G::EnterPVE}, {G::ShowWarMap, 8}}},
        {11, {{G::EnterPVE}, {G::ShowWarMap, 2}}},
        {12, {{G::EnterPVE}, {G::ShowWarMap, 5}}},
        {13, {{G::EnterPVE}, {G::ShowWarMap, 6}}},
        {14, {{G::EnterPVE}, {G::ShowWarMap, 3}}},
        {15, {{G::EnterPVE}, {G::ShowWarMap, 7}}},
        {16, {{G::EnterPVE}, {G::ShowWarMap, 4}}},
        {17, {{G::EnterHonorForm, guildtest::kSelf}}},
        {18, {{G::ShowSocialUI, 1}}},
        {19, {}},
    };
    Calls opened;
    // Records the steps in the order they are made; comparing whole lists makes a missing, extra
    // or swapped step fail.
    UIGuildWeekTaskItemForm::OpenHook = [&opened](const UIGuildWeekTaskItemForm::GoCall& call) { opened.push_back(call); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.goface);
        // Each case gets its own task id, 101 to 119, and with it a config row holding its goface.
        tasks->Row(100 + c.goface, 1, {0, 50}, {0, 80}, c.goface);
        Serve({Task(100 + c.goface, 1, 5)});
        UIGuildWeekTaskForm& form = Open();
        form.RefreshTaskItem();
        // Emptied right before the tap, so that only the steps of this case are compared.
        opened.clear();
        Slot(0).GoToBtn->onClick.Invoke();
        EXPECT_EQ(opened, c.calls);
        EXPECT_FALSE(form.IsShow());
        EXPECT_FALSE(Home().IsShow());
    }
}

TEST_F(UIGuildWeekTaskFormTest, GoToAsksFirstWhileTheOwnChallengeWaits) {
    tasks->Row(11, 1, {0, 50}, {0, 80}, 3);
    Serve({Task(11, 1, 5)});
    std::vector<UIGuildWeekTaskItemForm::GoCall> opened;
    UIGuildWeekTaskItemForm::OpenHook = [&opened](const UIGuildWeekTaskItemForm::GoCall& call) { opened.push_back(call); };
    UIGuildWeekTaskForm& form = Open();
    // While this is set, the tap has to ask first: until the box is confirmed, no step is made,
    // nothing is sent and the screen stays open.
    Home().IsInFight = true;
    Slot(0).GoToBtn->onClick.Invoke();
    ASSERT_EQ(boxes->boxes.size(), 1u);
    EXPECT_EQ(boxes->boxes[0].mode, 2);
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(form.IsShow());
    EXPECT_FALSE(Sent(132204));
    boxes->boxes[0].onOk.Invoke();
    EXPECT_TRUE(Sent(132204));
    // Goface 3 has a single step, so one recorded call means the go-to ran exactly once after the
    // confirmation.
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_FALSE(form.IsShow());
}

TEST_F(UIGuildWeekTaskFormTest, HidingClearsTheTaskRedPointAndTheRulePanelOpensAndCloses) {
    UIGuildWeekTaskForm& form = Open();
    form.RuleBtn->onClick.Invoke();
    EXPECT_TRUE(Active(form.RuleObj));
    form.Confirm->onClick.Invoke();
    EXPECT_FALSE(Active(form.RuleObj));
    // Switched on first, so that the check after closing proves that hiding switched it off.
    system().ChangeGuildType(1, true);
    form.CloseBtn->onClick.Invoke();
    EXPECT_FALSE(form.IsShow());
    EXPECT_FALSE(system().GetGuildType(1));
}

TEST_F(UIGuildWeekTaskFormTest, OnceTheScreenIsDestroyedTheInstanceIsEmptyAndTheCountdownIsSkipped) {
    // One hour before the reset the system is renewing the countdown, the state in which its
    // update would reach for the screen.
    serverTime = kMonday + 6 * 86'400 + 23 * 3600;
    UIGuildWeekTaskForm& form = Open();
    ASSERT_TRUE(system().isUpdateTime);
    engine::SceneObject::Destroy(form.Owner());
    // The destruction is given one frame to take effect before the instance is read.
    Frames(1);
    EXPECT_FALSE(UIGuildWeekTaskForm::Instance);
    // The guild system's update runs on without the screen.
    for (int i = 0; i < 40; ++i) system().Update(1.0f / 30.0f);
}

}  // namespace UIGuildWeekTaskForm_test
