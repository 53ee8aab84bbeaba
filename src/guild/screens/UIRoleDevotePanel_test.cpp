/*
 * Checks the contribution panel inside the guild home: the text and bar for several amounts and
 * caps, the rows made from the table, and the buttons that close the panel and toggle the tips.
 * Tables are put into the static SrcFactory containers before the panel is shown, and the buttons
 * are driven through their onClick events.
 */
#include "guild/screens/UIRoleDevotePanel.h"

#include <gtest/gtest.h>

#include "guild/screens/UIGuildHelpPanel.h"
#include "support/guild/screens/WeekTaskTestFixture.h"

namespace UIRoleDevotePanel_test {

class UIRoleDevotePanelTest : public guildhometest::GuildHomeTest {
public:
    // The container is static, so rows left in it would reach the next test's panel.
    void TearDown() override {
        SrcFactory::t_unionDevoteNumContainer.reset();
        GuildHomeTest::TearDown();
    }
    // The home is shown before its panel is taken, so a test must install its devote table before
    // calling this, as the rows are built only once.
    UIRoleDevotePanel& Panel() {
        Home().Show();
        return *Home().roleDevotePanel.Get();
    }
};

TEST_F(UIRoleDevotePanelTest, TheDailyContributionAgainstTheCap) {
    struct Case {
        std::int32_t daily;
        std::int32_t cap;  // -1: no row
        std::string text;
        float bar;
    };
    // Covers a part fill (120 / 300 = 0.4), an amount over the cap held at 1, a cap of 0 with and
    // without a contribution, and a missing cap row that reads as 0.
    const Case cases[] = {
        {120, 300, "120/300", 0.4f},
        {450, 300, "450/300", 1.0f},
        {5, 0, "5/0", 1.0f},
        {0, 0, "0/0", 0.0f},
        {7, -1, "7/0", 1.0f},
    };
    UIRoleDevotePanel& panel = Panel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh table for each case keeps an earlier cap from standing in for the missing row.
        globals = std::make_shared<guildtest::GlobalRows>();
        if (c.cap >= 0) globals->Row(83, c.cap);
        SrcFactory::t_globalContainer = globals;
        system().DailyContribute = c.daily;
        // Cleared so that the count below holds only this case's warnings.
        console->Clear();
        panel.ShowInfo();
        EXPECT_TRUE(panel.IsOpen());
        EXPECT_EQ(panel.ExpValue_text->GetText(), c.text);
        EXPECT_FLOAT_EQ(panel.ExpValue->value, c.bar);
        EXPECT_EQ(console->Count(engine::LogKind::Warning), c.cap < 0 ? 1 : 0);
        panel.HelpCloseBtn->onClick.Invoke();
        EXPECT_FALSE(panel.IsOpen());
    }
}

TEST_F(UIRoleDevotePanelTest, OneRowPerTableRowBuiltOnceAndTheTipsOpenAndClose) {
    auto rows = std::make_shared<weektasktest::DevoteRows>();
    rows->Row(1, "win", 5);
    rows->Row(2, "chat", 1);
    SrcFactory::t_unionDevoteNumContainer = rows;
    Texts({{"brul_win", "winning"}, {"brul_chat", "chatting"}});
    UIRoleDevotePanel& panel = Panel();
    panel.ShowInfo();
    panel.CloseInfo();
    panel.ShowInfo();
    // Two openings still leave two rows, one for each table row.
    ASSERT_EQ(panel.MaxTran->ChildCount(), 2);
    std::vector<std::string> shown;
    for (engine::Transform* child : panel.MaxTran->Children()) {
        auto* item = child->Owner()->GetComponent<UIGuildHelpItem>();
        shown.push_back(item->CurDes->GetText() + " " + item->Next->GetText() + "|" + item->CurValue->GetText());
    }
    // Nothing follows the bar because CurValue stays empty for these rows.
    EXPECT_EQ(shown, (std::vector<std::string>{"winning +5|", "chatting +1|"}));
    panel.RoleInfoBtn->onClick.Invoke();
    EXPECT_TRUE(panel.RoleTips->ActiveSelf());
    panel.TipsCloseBtn->onClick.Invoke();
    EXPECT_FALSE(panel.RoleTips->ActiveSelf());
}

TEST_F(UIRoleDevotePanelTest, AnEmptyTableGivesNoRows) {
    SrcFactory::t_unionDevoteNumContainer = std::make_shared<weektasktest::DevoteRows>();
    UIRoleDevotePanel& panel = Panel();
    panel.ShowInfo();
    EXPECT_EQ(panel.MaxTran->ChildCount(), 0);
}

}  // namespace UIRoleDevotePanel_test
