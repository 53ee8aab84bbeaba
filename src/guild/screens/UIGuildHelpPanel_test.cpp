/*
 * Checks the guild help panel in two ways: its static text functions are called directly on
 * made-up level rows, and the panel itself is taken from the home screen and read back through its
 * row maps. The fixture puts its own level and contribution tables into SrcFactory, and the panel
 * cases add their rows before they open the panel. Own guild level and contribution are set on the
 * guild system, while the level to show and today's contribution go in through ShowGuildHelpPanel.
 */
#include "guild/screens/UIGuildHelpPanel.h"

#include <gtest/gtest.h>

#include "guild/screens/UIRoleDevotePanel.h"
#include "support/guild/screens/WeekTaskTestFixture.h"

namespace UIGuildHelpPanel_test {

// The contribution limit and the weekly task count are the same in every row, so two rows differ
// only in what a case passes in. The default weights add up to 100, which makes each weight equal
// to its percentage.
std::shared_ptr<T_unionBean> Level(std::int32_t id, std::int32_t num, std::int32_t reward, std::int32_t levelUp,
                                   std::array<std::int32_t, 4> weights = {60, 30, 10, 0}) {
    auto row = std::make_shared<T_unionBean>();
    row->SetId(id);
    row->SetContribute_limit(100);
    row->SetNum(num);
    row->SetWeek_task_num(2);
    row->SetWeek_task_reward(reward);
    row->SetLevel_up(levelUp);
    row->SetWeek_task_1(weights[0]);
    row->SetWeek_task_2(weights[1]);
    row->SetWeek_task_3(weights[2]);
    row->SetWeek_task_4(weights[3]);
    return row;
}

class UIGuildHelpPanelTest : public guildhometest::GuildHomeTest {
public:
    void SetUp() override {
        GuildHomeTest::SetUp();
        levels = std::make_shared<weektasktest::LevelRows>();
        SrcFactory::t_unionContainer = levels;
        devotes = std::make_shared<weektasktest::DevoteRows>();
        SrcFactory::t_unionDevoteNumContainer = devotes;
        // A key without a text here comes back as the key itself, which is why one expectation
        // below has a raw key as its label.
        Texts({{"brul_联盟贡献_今日联盟贡献", "{0} of {1}"}, {"brul_公会信息_当前等级", "level"},
               {"brul_公会信息_公会人数上限", "members"}, {"brul_win", "winning"}});
    }
    void TearDown() override {
        SrcFactory::t_unionDevoteNumContainer.reset();
        GuildHomeTest::TearDown();
    }
    UIGuildHelpPanel& Panel() {
        Home().Show();
        return *Home().helpPanel.Get();
    }
    // The shown rows of a column: label = value (next-value column when `next`).
    static std::vector<std::string> Column(const Map<std::int32_t, engine::Ref<UIGuildHelpItem>>& items, bool next) {
        std::vector<std::string> rows;
        // Asking for the keys 0 to 7 in turn gives the rows in benefit order, whatever order the
        // map keeps.
        for (std::int32_t k = 0; k < UIGuildHelpPanel::kBenefits; ++k) {
            engine::Ref<UIGuildHelpItem> item;
            // A missing row and an inactive one both count as not shown.
            if (!items.TryGetValue(k, item) || !item->Owner()->ActiveSelf()) continue;
            rows.push_back(item->CurDes->GetText() + " = " + (next ? item->Next->GetText() : item->CurValue->GetText()));
        }
        return rows;
    }
    std::shared_ptr<weektasktest::LevelRows> levels;
    std::shared_ptr<weektasktest::DevoteRows> devotes;
};

TEST_F(UIGuildHelpPanelTest, BenefitTexts) {
    struct Case {
        std::int32_t index;
        std::shared_ptr<T_unionBean> row;
        std::string text;
    };
    // The reward is in tenths of a percent: 50 gives 5% and 125 gives 12.5%. Indices 5 to 7 show
    // the second to fourth weight as a share of all four, so 30 out of 60 + 30 + 10 + 0 is 30%,
    // and 1 out of 3 is 33.33333%. Index 8 lies past the eight benefits and gives an empty text.
    const Case cases[] = {
        {0, Level(4, 20, 50, 0), "Lv4"},
        {2, Level(4, 20, 50, 0), "20"},
        {4, Level(4, 20, 50, 0), "5%"},
        {4, Level(4, 20, 125, 0), "12.5%"},
        {5, Level(4, 20, 50, 0), "30%"},
        {6, Level(4, 20, 50, 0), "10%"},
        {7, Level(4, 20, 50, 0), "0%"},
        {5, Level(4, 20, 50, 0, {1, 1, 1, 0}), "33.33333%"},
        {8, Level(4, 20, 50, 0), ""},
    };
    for (const Case& c : cases) EXPECT_EQ(UIGuildHelpPanel::GetCurValue(c.index, *c.row), c.text) << c.index;
    EXPECT_EQ(UIGuildHelpPanel::GetNextValue(0, *Level(1, 20, 50, 0), *Level(2, 20, 50, 0)), "Lv1 → Lv2");
    EXPECT_EQ(UIGuildHelpPanel::GetNextValue(4, *Level(1, 20, 50, 0), *Level(2, 20, 125, 0)), "5% → 12.5%");
}

TEST_F(UIGuildHelpPanelTest, TheNextColumnShowsTheLevelRowAndOnlyTheBenefitsThatChange) {
    levels->AddRow(Level(1, 20, 50, 500));
    levels->AddRow(Level(2, 25, 50, 1200));
    system().GuildLv = 1;
    system().myGuildInfo->Contribute(250);
    UIGuildHelpPanel& panel = Panel();
    panel.ShowGuildHelpPanel(1, 40);
    EXPECT_TRUE(panel.IsOpen());
    EXPECT_TRUE(panel.NextObject->ActiveSelf());
    EXPECT_FALSE(panel.MaxObject->ActiveSelf());
    // Both rows have the reward 50 and the default weights, so besides the level itself only the
    // member limit changes, from 20 to 25.
    EXPECT_EQ(Column(panel.NextDicItems, true), (std::vector<std::string>{"level = Lv1 → Lv2", "members = 20 → 25"}));
    EXPECT_EQ(Column(panel.CurDicItems, false).size(), 8u);
    EXPECT_EQ(panel.Today_text->GetText(), "40 of 100");
    // With level 1 the base is 0: the bar is the contribution over row 1's threshold.
    EXPECT_EQ(panel.ExpValue_text->GetText(), "250/500");
    EXPECT_FLOAT_EQ(panel.ExpValue->value, 0.5f);
}

TEST_F(UIGuildHelpPanelTest, TheTopLevelShowsOnlyTheMaximumColumn) {
    levels->AddRow(Level(1, 20, 50, 500));
    levels->AddRow(Level(2, 25, 125, 500));
    system().GuildLv = 2;
    system().myGuildInfo->Contribute(900);
    UIGuildHelpPanel& panel = Panel();
    panel.ShowGuildHelpPanel(2, 0);
    EXPECT_TRUE(panel.MaxObject->ActiveSelf());
    EXPECT_FALSE(panel.MinObject->ActiveSelf());
    EXPECT_FALSE(panel.NextObject->ActiveSelf());
    const auto max = Column(panel.MaxDicItems, false);
    ASSERT_EQ(max.size(), 8u);
    EXPECT_EQ(max[0], "level = Lv2");
    EXPECT_EQ(max[4], "brul_公会信息_周任务奖励加成 = 12.5%");
    // A level whose threshold equals the last one's has no span: the bar shows full.
    EXPECT_FLOAT_EQ(panel.ExpValue->value, 1.0f);
}

TEST_F(UIGuildHelpPanelTest, TheContributionHelpListIsBuiltOnTheFirstFrameAndTheHelpButtonOpensTheRolePanel) {
    levels->AddRow(Level(1, 20, 50, 500));
    devotes->Row(1, "win", 5);
    UIGuildHelpPanel& panel = Panel();
    // One frame is enough to fill the list, without a call to ShowGuildHelpPanel. The row named
    // "win" gets its label from the text under "brul_win".
    Frames(1);
    ASSERT_EQ(panel.HonorHelpTran->ChildCount(), 1);
    auto* item = panel.HonorHelpTran->GetChild(0)->Owner()->GetComponent<UIGuildHelpItem>();
    EXPECT_EQ(item->CurDes->GetText(), "winning");
    EXPECT_EQ(item->Next->GetText(), "5");
    EXPECT_EQ(item->CurValue->GetText(), "");
    // A list built again on the second frame would show up as a second child.
    Frames(1);
    EXPECT_EQ(panel.HonorHelpTran->ChildCount(), 1);
    panel.HelpBtn->onClick.Invoke();
    EXPECT_TRUE(Home().roleDevotePanel->IsOpen());
}

}  // namespace UIGuildHelpPanel_test
