/*
 * Checks the honour table against a hand-made t_unionRank container. Each test must set the
 * container before Make, because creating the panel is what triggers its one-off build. Rows are
 * then read back from the live text elements and the open state through IsOpen.
 */
#include "guild/screens/UIHonorDetailsPanel.h"

#include <gtest/gtest.h>

#include "guild/screens/UIHonorDetailsItem.h"
#include "support/guild/screens/GuildBrowseTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace UIHonorDetailsPanel_test {

class RankRows : public T_unionRankContainer {
public:
    // The four values are consecutive from base + 1, so a swapped column shows up: base 10 gives
    // 11, 12, 13, 14.
    void Row(std::int32_t id, std::vector<std::int32_t> ranks, std::int32_t base) {
        auto row = std::make_shared<T_unionRankBean>();
        row->SetId(id);
        row->SetRankList(std::move(ranks));
        row->SetGold_match(base + 1);
        row->SetBox_match(base + 2);
        row->SetWeek_match(base + 3);
        row->SetLadder_match(base + 4);
        AddRow(row);
    }
};

class HonorDetailsTest : public guildbrowsetest::BrowseTest {
public:
    UIHonorDetailsPanel* Make() {
        engine::SceneObject* made =
            UITool::CreateObject(CustomResources::GetTemplateByName(UIHonorDetailsPanel::kTemplate), hostA->GetTransform());
        return made != nullptr ? made->GetComponent<UIHonorDetailsPanel>() : nullptr;
    }
    // Reads the rows back in child order; a child of Tran without the item component is passed
    // over.
    static std::vector<std::vector<std::string>> Table(const UIHonorDetailsPanel& panel) {
        std::vector<std::vector<std::string>> rows;
        for (engine::Transform* child : panel.Tran->Children()) {
            auto* item = child->Owner()->GetComponent<UIHonorDetailsItem>();
            if (item == nullptr) continue;
            rows.push_back({TextOf(item->RankText), TextOf(item->JinkuText), TextOf(item->MoheText),
                            TextOf(item->GuanJunText), TextOf(item->TianTiText)});
        }
        return rows;
    }
};

TEST_F(HonorDetailsTest, OneRowPerTableRowInListOrderWithTheBandAndTheFourValues) {
    auto ranks = std::make_shared<RankRows>();
    // The ids run 7, 2, 5, 9 on purpose: a table sorted by id would not match the expected list.
    ranks->Row(7, {1}, 10);
    ranks->Row(2, {4, 10}, 20);
    ranks->Row(5, {3, 5, 9}, 30);
    ranks->Row(9, {}, 40);
    SrcFactory::t_unionRankContainer = ranks;
    UIHonorDetailsPanel* panel = Make();
    ASSERT_NE(panel, nullptr);
    const std::vector<std::vector<std::string>> expected = {
        {"1", "11", "12", "13", "14"},
        {"4 ~ 10", "21", "22", "23", "24"},
        {"3 ~ 9", "31", "32", "33", "34"},
        // An empty band has no first or last number: its rank text stays empty.
        {"", "41", "42", "43", "44"},
    };
    EXPECT_EQ(Table(*panel), expected);
    // The single warning is RankRange's, for row 9 with its empty rank list.
    EXPECT_EQ(console->Count(engine::LogKind::Warning), 1);

    // Built once: showing and hiding again adds no rows.
    panel->Owner()->SetActive(false);
    panel->Owner()->SetActive(true);
    EXPECT_EQ(Table(*panel).size(), 4u);
}

TEST_F(HonorDetailsTest, ShowInfoOpensAndTheCloseButtonCloses) {
    // An empty container is enough here: Build wires the close button before it looks at the rows.
    SrcFactory::t_unionRankContainer = std::make_shared<RankRows>();
    UIHonorDetailsPanel* panel = Make();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(panel->IsOpen());
    panel->ShowInfo();
    EXPECT_TRUE(panel->IsOpen());
    panel->CloseBtn->onClick.Invoke();
    EXPECT_FALSE(panel->IsOpen());
}

}  // namespace UIHonorDetailsPanel_test
