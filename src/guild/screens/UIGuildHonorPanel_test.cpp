/*
 * Drives the guild honour panel and the player's own honour panel by broadcasting member lists, as
 * the running game's event would, and reads the result from the rows under their transforms. A
 * panel is opened before its list is sent, because opening clears the guild rows. Frames(1)
 * follows each batch of lists so that rows replaced on the way are gone before they are counted.
 */
#include "guild/screens/UIGuildHonorPanel.h"

#include <gtest/gtest.h>

#include "guild/screens/UIPlayerHonorPanel.h"
#include "support/guild/screens/GuildHomeTestFixture.h"
#include "ui/framework/CustomResources.h"

namespace UIGuildHonorPanel_test {

using guildtest::kSelf;
using Entry = std::array<std::int32_t, 3>;  // type, value, rank

// Named after the id, so that a row's first word tells whose entry it is: id 7 becomes "m7".
std::shared_ptr<GuildMemberInfo> Honoured(std::int64_t id, std::vector<Entry> entries) {
    auto member = guildtest::Member(id);
    member->Info()->Name("m" + std::to_string(id));
    std::vector<std::shared_ptr<GuildHonorInfo>> honor;
    for (const Entry& e : entries) {
        auto h = std::make_shared<GuildHonorInfo>();
        h->Type(e[0]);
        h->Value(e[1]);
        h->Rank(e[2]);
        honor.push_back(h);
    }
    member->Honor(std::move(honor));
    return member;
}

LabourUnionSystem::SharedList<GuildMemberInfo> List(std::vector<std::shared_ptr<GuildMemberInfo>> members) {
    return std::make_shared<std::vector<std::shared_ptr<GuildMemberInfo>>>(std::move(members));
}

class UIGuildHonorPanelTest : public guildhometest::GuildHomeTest {
public:
    void SetUp() override {
        GuildHomeTest::SetUp();
        Texts({{"brul_个人荣誉_无名次", "no rank"}, {"brul_联盟荣誉_当前值", "total {0}"}, {"brul_个人荣誉_当前值", "mine {0}"}});
        // No set of entries below adds up to 4321, so this total can only have come from the guild
        // record.
        system().myGuildInfo->GuildBriefInfo()->Honour(4321);
    }
    // Goes through the event instead of calling RefreshMembers, so the panels' subscriptions are
    // covered as well.
    void Members(LabourUnionSystem::SharedList<GuildMemberInfo> list) { Broadcast(UIEventDefine::UIRefreshGuildMembers, list); }
    // name, value, rank text or medal of each guild row.
    static std::vector<std::string> Rows(const engine::Transform& tran) {
        std::vector<std::string> rows;
        for (engine::Transform* child : tran.Children()) {
            auto* item = child->Owner()->GetComponent<UIGuildHonorItem>();
            // A destroyed row can still hang under its parent for a while, and counting it would
            // mix an old list with the new one.
            if (item == nullptr || child->Owner()->IsDestroyPending()) continue;
            const bool medal = item->RankImage->Owner()->ActiveSelf();
            rows.push_back(item->nameText->GetText() + " " + item->gameText->GetText() + " " + item->honorText->GetText() + " " +
                           (medal ? item->RankImage->sprite->Path() : item->rankText->GetText()));
        }
        return rows;
    }
    // Resolved through the same sprite look-up as the panel uses, so the comparison does not
    // depend on how a path is written.
    static std::string Medal(const char* name) { return CustomResources::GetSpriteByName(name)->Path(); }
};

TEST_F(UIGuildHonorPanelTest, BestFirstThenTheLowerTypeWithoutZeroValuesAndWithTheRankLook) {
    UIGuildHonorPanel& panel = *Home().guildHonorPanel.Get();
    panel.ShowHonorPanel(true);
    EXPECT_TRUE(panel.IsOpen());
    // The value 900 comes first. The two entries of 500 are ordered by type, 1 before 3, although
    // the member with type 3 stands first in the list. The entry with value 0 gets no row in spite
    // of its rank 1. Ranks 2, 4 and 0 cover the medal, the number and the no-rank text.
    Members(List({Honoured(kSelf, {{3, 500, 0}, {2, 0, 1}}), Honoured(7, {{1, 500, 4}, {4, 900, 2}})}));
    Frames(1);
    EXPECT_EQ(Rows(*panel.Tran), (std::vector<std::string>{"m7 " + UITool::GetMatchName(4) + " 900 " + Medal("UI/Common/rank_second"),
                                                           "m7 " + UITool::GetMatchName(1) + " 500 4",
                                                           "m1000 " + UITool::GetMatchName(3) + " 500 no rank"}));
    // Opened from home the total is the own guild's honour.
    EXPECT_EQ(panel.LabourUnionLvTips->GetText(), "total 4321");
}

TEST_F(UIGuildHonorPanelTest, FromHomeAnotherGuildsListIsIgnoredFromTheInfoFormTheLastListIsTaken) {
    UIGuildHonorPanel& panel = *Home().guildHonorPanel.Get();
    panel.ShowHonorPanel(true);
    Members(List({Honoured(kSelf, {{1, 10, 0}})}));
    // Member 55 is not the player, so this list must leave the row of the first one standing.
    Members(List({Honoured(55, {{1, 20, 0}})}));
    Frames(1);
    EXPECT_EQ(Rows(*panel.Tran).size(), 1u);
    EXPECT_EQ(Rows(*panel.Tran)[0].substr(0, 5), "m1000");

    panel.ShowHonorPanel(false);
    Frames(1);
    // Opening again empties the panel by itself, before any list has come.
    EXPECT_TRUE(Rows(*panel.Tran).empty());
    Members(List({Honoured(55, {{1, 20, 0}}), Honoured(56, {{2, 5, 0}})}));
    // The second list replaces the first instead of adding to it: the total is 30 + 4 = 34, where
    // the two together would give 59.
    Members(List({Honoured(57, {{1, 30, 0}}), Honoured(58, {{2, 4, 0}})}));
    Frames(1);
    const auto rows = Rows(*panel.Tran);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].substr(0, 3), "m57");
    // From the info form the total is the sum of the members' values.
    EXPECT_EQ(panel.LabourUnionLvTips->GetText(), "total 34");
}

TEST_F(UIGuildHonorPanelTest, TheMemberPanelListsTheOwnEntriesAboveZeroInServerOrder) {
    UIPlayerHonorPanel& panel = *Home().playerHonorPanel.Get();
    panel.ShowHonorPanel();
    // The entry of 5 stays ahead of the one of 30 because this panel does not sort. Member 7's
    // value of 99 is left out, which makes the total 5 + 0 + 30 = 35.
    Members(List({Honoured(7, {{1, 99, 1}}), Honoured(kSelf, {{4, 5, 1}, {1, 0, 0}, {2, 30, 0}})}));
    Frames(1);
    std::vector<std::string> rows;
    for (engine::Transform* child : panel.Tran->Children()) {
        if (child->Owner()->IsDestroyPending()) continue;
        auto* item = child->Owner()->GetComponent<UIPlayerHonorItem>();
        rows.push_back(item->HonorValue->GetText() + " " + (item->RanKIcon->Owner()->ActiveSelf() ? "medal" : item->GameRank->GetText()));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"5 medal", "30 no rank"}));
    EXPECT_EQ(panel.LabourUnionLvTips->GetText(), "mine 35");
    EXPECT_FALSE(panel.NullText->ActiveSelf());

    // All zero: the empty-state text and no rows; a list without the player changes nothing.
    Members(List({Honoured(kSelf, {{1, 0, 0}})}));
    Members(List({Honoured(7, {{1, 99, 1}})}));
    Frames(1);
    EXPECT_TRUE(panel.NullText->ActiveSelf());
    // ChildCount includes rows that still wait for destruction, so the frame above has to pass
    // before it can be 0.
    EXPECT_EQ(panel.Tran->ChildCount(), 0);
    EXPECT_EQ(panel.LabourUnionLvTips->GetText(), "mine 0");
}

}  // namespace UIGuildHonorPanel_test
