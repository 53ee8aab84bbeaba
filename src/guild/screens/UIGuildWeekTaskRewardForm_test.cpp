/*
 * Tests the reward form in two ways: GetOutNum directly with a table of cases, and the whole form
 * by letting the system receive a grant message. The tests set the bonuses on the system and the
 * income ratios on Player, then compare the split or the texts on screen. Grant stores the claimed
 * task before it delivers the message, which is the order Refresh depends on.
 */
#include "guild/screens/UIGuildWeekTaskRewardForm.h"

#include <gtest/gtest.h>

#include "app/player/Player.h"
#include "protocol/records/RewardRecords.h"
#include "support/guild/screens/WeekTaskTestFixture.h"

namespace UIGuildWeekTaskRewardForm_test {

using weektasktest::Task;

std::shared_ptr<ResGuildTaskRewardMessage> Paid(RewardType type, std::int32_t number, std::int32_t id = 0) {
    auto reward = std::make_shared<Reward>();
    reward->RewardType(type);
    reward->RewardNumber(number);
    reward->RewardId(id);
    auto m = std::make_shared<ResGuildTaskRewardMessage>();
    m->Rewards({reward});
    return m;
}

class UIGuildWeekTaskRewardFormTest : public weektasktest::WeekTaskTest {
public:
    // The ratios are static members of Player and outlive the fixture, so a value left here would
    // change the income in later tests.
    void TearDown() override {
        Player::GoldIncomeRatio = 0;
        Player::DustIncomeRatio = 0;
        WeekTaskTest::TearDown();
    }
    // The claim of task 11 granted by the server with `msg`.
    UIGuildWeekTaskRewardForm& Grant(const std::shared_ptr<ResGuildTaskRewardMessage>& msg) {
        Open();
        system().taskInfo = Task(11, 5, 5);
        system().GetGuildTaskReward(msg);
        // Throws because ASSERT macros cannot be used in a function that returns a value; gtest
        // reports the exception as a failure of the calling test.
        if (!Open().GuildTaskRewardForm) throw std::runtime_error("no reward form");
        return *Open().GuildTaskRewardForm;
    }
    // The order is base, level, members, income, the same as the fields of OutNum.
    static std::vector<std::string> Shown(const UIGuildWeekTaskRewardForm& form) {
        return {form.RewardCount->GetText(), form.GuildLevelBuffReward->GetText(), form.GuildMemberBuffReward->GetText(),
                form.ShopBuffReward->GetText()};
    }
};

TEST_F(UIGuildWeekTaskRewardFormTest, TheSplitOfTheAmount) {
    struct Case {
        const char* name;
        float LB, NB;
        std::int32_t goldRatio, num, type;
        bool fixed;
        std::int32_t otherNum;
        UIGuildWeekTaskRewardForm::OutNum out;
    };
    // Type 0 is gold, so goldRatio takes effect only in those rows; the diamond and stamina rows
    // set it to 10 to show that it is ignored. The fixed rows expect a base equal to otherNum, and
    // the box rows a base derived from num.
    const Case cases[] = {
        {"table gold", 12.5f, 3.0f, 10, 1000, 0, true, 1000, {1000, 125, 30, 203}},
        {"small amount shares at least 1", 12.5f, 3.0f, 0, 4, 0, true, 4, {4, 1, 1, 0}},
        {"box divides back to its base", 10.0f, 5.0f, 0, 230, 0, false, 3, {200, 20, 10, 0}},
        {"no bonuses no ratio", 0.0f, 0.0f, 0, 500, 0, true, 500, {500, 0, 0, 0}},
        {"diamonds earn no income share", 10.0f, 0.0f, 10, 100, 13, true, 100, {100, 10, 0, 0}},
        {"stamina earns no income share", 0.0f, 0.0f, 10, 100, 8, true, 100, {100, 0, 0, 0}},
        {"a tiny income share is 1", 0.0f, 0.0f, 1, 0, 0, true, 10, {10, 0, 0, 1}},
        // Nothing to divide by: the base is the whole amount and the shares follow from it.
        {"a bonus of -100%", -100.0f, 0.0f, 0, 50, 0, false, 3, {100, -50, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        system().taskLevelBonus = c.LB;
        system().taskNumBonus = c.NB;
        Player::GoldIncomeRatio = c.goldRatio;
        EXPECT_EQ(UIGuildWeekTaskRewardForm::GetOutNum(c.num, c.type, c.fixed, c.otherNum), c.out);
    }
    // Covers the dust ratio by itself, with the gold ratio cleared: a base of 10 counts twice, and
    // 50% of 20 is 10.
    Player::DustIncomeRatio = 50;
    Player::GoldIncomeRatio = 0;
    system().taskLevelBonus = system().taskNumBonus = 0;
    EXPECT_EQ(UIGuildWeekTaskRewardForm::GetOutNum(0, 1, true, 10).income, 10);
}

TEST_F(UIGuildWeekTaskRewardFormTest, AGrantShowsTheCurrencyPanelWithTheSplitAndACardOnlyTheCardPanel) {
    tasks->Row(11, 1, {0, 1000}, {37, 7});
    system().taskLevelBonus = 12.5f;
    system().taskNumBonus = 3.0f;
    Player::GoldIncomeRatio = 10;
    // 1358 is the full payout, 1000 + 125 + 30 + 203. The expected texts come from the table's
    // 1000, as the base reward is not a box.
    UIGuildWeekTaskRewardForm& form = Grant(Paid(RewardType::Gold, 1358));
    EXPECT_TRUE(form.UNCard->ActiveSelf());
    EXPECT_FALSE(form.Card->ActiveSelf());
    EXPECT_EQ(Shown(form), (std::vector<std::string>{"1000", "125", "30", "203"}));
    EXPECT_EQ(weektasktest::SpritePath(form.ShopBuffIcon), UITool::GetSmallRewardIcon(RewardType::Gold)->Path());

    form.ConfirmBtn->onClick.Invoke();
    EXPECT_FALSE(form.IsShow());
    // The result is read through the reference from the first grant, so this also requires the
    // same form to be shown again after it was confirmed away.
    Grant(Paid(RewardType::Card, 1, 301));
    EXPECT_TRUE(form.IsShow());
    EXPECT_TRUE(form.Card->ActiveSelf());
    EXPECT_FALSE(form.UNCard->ActiveSelf());
}

TEST_F(UIGuildWeekTaskRewardFormTest, AnEmptyRewardListOrAMissingTaskKeepsThePreviousContentAndLogs) {
    tasks->Row(11, 1, {0, 1000}, {37, 7});
    UIGuildWeekTaskRewardForm& form = Grant(Paid(RewardType::Gold, 1000));
    ASSERT_EQ(Shown(form)[0], "1000");
    // A message with no rewards fails while the task is still set; the next call has a valid
    // message but no task. This way each guard in Refresh is reached separately.
    auto empty = std::make_shared<ResGuildTaskRewardMessage>();
    form.Refresh(empty);
    system().taskInfo.reset();
    form.Refresh(Paid(RewardType::Dust, 5));
    EXPECT_EQ(Shown(form)[0], "1000");
    EXPECT_TRUE(form.UNCard->ActiveSelf());
    // One error for each refused refresh, which also shows that the first grant logged none.
    EXPECT_EQ(console->Count(engine::LogKind::Error), 2);
}

}  // namespace UIGuildWeekTaskRewardForm_test
