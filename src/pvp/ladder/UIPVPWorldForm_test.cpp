/*
 * Checks how the ladder screen turns the tier table and the player's score into widgets, and how
 * its buttons reach the lobby and the other screens. Tests replace the tier table through the
 * fixture, call one refresh method and read back texts, sprites, sizes and active flags. What is
 * built along with the form, such as the grouped reward table, needs its tiers in place before the
 * form is first asked for. The last two tests press buttons and follow the effect into the lobby
 * and the rank lists.
 */
#include "pvp/ladder/UIPVPWorldForm.h"

#include <gtest/gtest.h>

#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/render/Material.h"
#include "engine/ui/Selectable.h"
#include "pvp/ladder/PvpRewardItem.h"
#include "pvp/ladder/UIPVPChampionRecordForm.h"
#include "pvp/screens/RankListControl.h"
#include "support/pvp/ladder/WorldFormTestFixture.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace UIPVPWorldForm_test {

using worldformtest::OwnerShown;
using worldformtest::Shown;
using worldformtest::TextOf;
using worldformtest::Tier;

// Adds to the shared fixture a reader for the score bar, whose fill is drawn by changing the width
// of its rectangle.
class UIPVPWorldFormTest : public worldformtest::WorldFormTest {
protected:
    float BarWidth(UIPVPWorldForm& form) {
        return form.ImageRankScoreProgress->Owner()->GetTransform()->AsUiRect()->SizeDelta().x;
    }
};

TEST_F(UIPVPWorldFormTest, TheTierNameScoreAndBarFollowTheLadderScore) {
    struct Case {
        std::int32_t score;
        const char* name;
        const char* text;
        float width;
        std::int32_t tier;
    };
    // The tiers are 100, 200 and 300 points wide, so they end at 100, 300 and 600. A score equal
    // to a cap belongs to the next tier: 100 is Silver with 0 of 200. The bar is 18 plus the share
    // of 342: at 450, 150/300 gives 171 + 18 = 189. At 299, 199/200 gives 340.29 + 18, expected as
    // the whole number 358. A score of 900 lies past the last cap and stays at the full 360.
    const Case cases[] = {
        {0, "Bronze", "0/ 100", 18, 1},      {100, "Silver", "0/ 200", 18, 2},  {299, "Silver", "199/ 200", 358, 2},
        {450, "Gold", "150/ 300", 189, 3}, {900, "Gold", "300/ 300", 360, 3}
    };
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        // One form serves all the cases, so each refresh has to overwrite the name, text, bar and
        // icon of the case before.
        Player::PlayerData->PVP_DanIntegral = c.score;
        form->RefreshPVPLevel();
        EXPECT_EQ(TextOf(form->TextPlayerRank), c.name);
        EXPECT_EQ(TextOf(form->TextRankScore), c.text);
        EXPECT_EQ(BarWidth(*form), c.width);
        EXPECT_EQ(form->RankTierIcon->sprite, UITool::GetRankFrame(c.tier));
    }
}

TEST_F(UIPVPWorldFormTest, ATierWithoutWidthDrawsTheEmptyBarAndIsLogged) {
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    // Zero and a negative width must give the same result: the text reads "0/ 0" and the bar keeps
    // its base of 18, with no share computed from a width that cannot divide the score.
    for (std::int32_t width : {0, -50}) {
        SCOPED_TRACE(width);
        // The log is emptied on each pass, so the warning expected below has to come from this
        // width and not from the previous one.
        console->Clear();
        // The last tier has no width: a score at its cap lands in it.
        Tiers({{100, 0, 0}, {width, 0, 0}});
        Player::PlayerData->PVP_DanIntegral = 100;
        form->RefreshPVPLevel();
        EXPECT_EQ(BarWidth(*form), 18.0f);
        EXPECT_EQ(TextOf(form->TextRankScore), "0/ 0");
        EXPECT_TRUE(Logged("tier 2 has no score range"));
    }
}

TEST_F(UIPVPWorldFormTest, TheStarPanelOfTheTierShowsItsStars) {
    struct Case {
        std::int32_t starMax, star;
        int panel;  // 0 none, else 1..3
        std::vector<bool> stars;
    };
    // The star maximum picks the panel, and the numbers do not run in step: 3 uses panel 1, 4 uses
    // panel 3 and 5 uses panel 2. With a maximum of 0 all three panels are off.
    const Case cases[] = {{0, 0, 0, {}},
                          {3, 2, 1, {true, true, false}},
                          {4, 1, 3, {true, false, false, false}},
                          {5, 2, 2, {true, true, false, false, false}},
                          {5, 5, 2, {true, true, true, true, true}}};
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    // Listed in panel order, so panel number n is found at index n - 1.
    const engine::Ref<engine::SceneObject>* panels[] = {&form->m_starPanel1, &form->m_starPanel2, &form->m_starPanel3};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.starMax) + " " + std::to_string(c.star));
        Tiers({{100, c.star, c.starMax}});
        form->RefreshStar(1);
        for (int p = 0; p < 3; ++p) EXPECT_EQ(Shown(*panels[p]), p + 1 == c.panel) << p;
        if (c.panel == 0) continue;
        engine::Transform* panel = (*panels[c.panel - 1])->GetTransform();
        for (std::size_t i = 0; i < c.stars.size(); ++i) {
            engine::Transform* star = panel->Find("star" + std::to_string(i + 1));
            ASSERT_NE(star, nullptr);
            // Stars fill from the left: with 2 of 5, star1 and star2 are on and star3 to star5 are
            // off.
            EXPECT_EQ(star->Owner()->ActiveSelf(), c.stars[i]) << i;
        }
    }
    // Any other count leaves the panels as they were.
    Tiers({{100, 1, 7}});
    form->RefreshStar(1);
    // Panel 2 is still up from the last case in the table, whose maximum was 5, so this check
    // depends on the order of the cases.
    EXPECT_TRUE(Shown(form->m_starPanel2));
}

TEST_F(UIPVPWorldFormTest, TheTierRewardsShowUpToThreeIconsTheThirdTwinkling) {
    struct Case {
        const char* reward;
        std::size_t shown;
        const char* third;
    };
    // Each pair is a reward type and its amount: [0,100] is gold shown as "X100". A fourth pair is
    // ignored, and the shorter lists come after the full ones so that icons already shown have to
    // be hidden again.
    const Case cases[] = {{"[[0,100],[1,5],[28,1]]", 3, "X1"},
                          {"[[0,100],[1,5],[28,1],[2,9]]", 3, "X1"},
                          {"[[0,100]]", 1, nullptr},
                          {"[]", 0, nullptr}};
    // The twinkle material of the random common twinkle card.
    engine::AssetCatalog::Current().Register("Shader/camp_card_white", std::make_shared<engine::Material>());
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    const engine::Ref<engine::Image>* icons[] = {&form->rewardIcon1, &form->rewardIcon2, &form->rewardIcon3};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reward);
        Tiers({{100, 0, 0, c.reward}});
        form->RefreshReward();
        for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(OwnerShown(*icons[i]), i < c.shown) << i;
        if (c.shown >= 1) {
            EXPECT_EQ(form->rewardIcon1->sprite, UITool::GetRewardIcon(RewardType::Gold));
            EXPECT_EQ(TextOf(form->rewardText1), "X100");
        }
        if (c.third != nullptr) {
            EXPECT_EQ(TextOf(form->rewardText3), c.third);
            // Without this check the comparison below would also pass if both sides were null.
            ASSERT_NE(form->rewardIcon3->material, nullptr);
            EXPECT_EQ(form->rewardIcon3->material, UITool::getFlashCard(RewardType::RandomCommonTwinkleCard));
        }
    }
}

TEST_F(UIPVPWorldFormTest, TheRewardTableGroupsTheTiersByTypeInTheOrderTheBackwardWalkMeetsThem) {
    // The tiers are set before the form exists, because DicMap and the reward items are read below
    // without another refresh.
    Tiers({{100, 0, 0, "[]", 1}, {100, 0, 0, "[]", 1}, {100, 0, 0, "[]", 2}, {100, 0, 0, "[]", 2}});
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    std::vector<std::int32_t> keys;
    std::vector<std::vector<std::int32_t>> lists;
    for (const auto& pair : form->DicMap) {
        keys.push_back(pair.Key);
        lists.push_back(pair.Value);
    }
    // The walk meets tiers 4, 3, 2, 1. Tier 4 opens group 2 and tier 2 opens group 1, so the keys
    // read 2, 1 and the lists {4, 3} and {2, 1}. This relies on the map iterating in insertion
    // order.
    EXPECT_EQ(keys, (std::vector<std::int32_t>{2, 1}));
    EXPECT_EQ(lists, (std::vector<std::vector<std::int32_t>>{{4, 3}, {2, 1}}));
    engine::Transform* content = form->Content->GetTransform();
    ASSERT_EQ(content->ChildCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto* item = content->GetChild(i)->Owner()->GetComponent<PvpRewardItem>();
        ASSERT_NE(item, nullptr);
        // The items under Content have to follow the order of the map, one item for each group.
        EXPECT_EQ(item->tierIds, lists[static_cast<std::size_t>(i)]);
    }
}

TEST_F(UIPVPWorldFormTest, TheLobbyMakesTheFormOnceAndTheChampionRecordUnderItsCanvas) {
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    // Hiding must keep the object: the next request returns the same pointer, and the search finds
    // a single form.
    lobby->ShowPVPWorldForm(false);
    EXPECT_FALSE(lobby->isPVPWorldShow());
    EXPECT_EQ(Form(), form);
    EXPECT_TRUE(lobby->isPVPWorldShow());
    EXPECT_EQ(engine::SceneObject::FindComponents<UIPVPWorldForm>().size(), 1u);

    form->m_championRecordBtn->onClick.Invoke();
    engine::SceneObject* champion = lobby->m_PVPChampionForm.TryGet();
    ASSERT_NE(champion, nullptr);
    auto* record = champion->GetComponent<UIPVPChampionRecordForm>();
    ASSERT_NE(record, nullptr);
    EXPECT_TRUE(champion->ActiveSelf());
    EXPECT_NE(record->recordItem, nullptr);
    EXPECT_EQ(record->m_itemContent->GetTransform()->ChildCount(), 0) << "no record rows are filled";
    // A second press has to reuse the champion record screen that the first one made.
    form->m_championRecordBtn->onClick.Invoke();
    EXPECT_EQ(lobby->m_PVPChampionForm.TryGet(), champion);
}

TEST_F(UIPVPWorldFormTest, TheButtonsOpenTheRankListsThePvpLobbyAndTheTips) {
    UIPVPWorldForm* form = Form();
    ASSERT_NE(form, nullptr);
    // Emptied so that the order check sees only calls made from here on.
    CallLog::Clear();
    form->m_rankBtn->onClick.Invoke();
    EXPECT_TRUE(InOrder({"UIManager.Open RankListControl"}));
    ASSERT_NE(RankListControl::Instance.TryGet(), nullptr);
    EXPECT_EQ(RankListControl::Instance->curRankType, 1) << "the rank lists open on the ladder";
    EXPECT_FALSE(lobby->isPVPShow());
    form->m_closeBtn->onClick.Invoke();
    EXPECT_TRUE(lobby->isPVPShow()) << "the close button shows the PvP lobby";
    EXPECT_FALSE(lobby->isPVPWorldShow()) << "and leaves the world form, which would cover it";
    // The reward and lucky-race areas are the form's own buttons.
    const auto tap = [form](const char* area) {
        engine::Transform* t = form->Owner()->GetTransform()->Find(area);
        engine::Button* button = t != nullptr ? t->Owner()->GetComponent<engine::Button>() : nullptr;
        ASSERT_NE(button, nullptr) << area;
        button->onClick.Invoke();
    };
    EXPECT_FALSE(Shown(form->RewardTips));
    tap("Reward");
    EXPECT_TRUE(Shown(form->RewardTips));
    EXPECT_FALSE(Shown(form->RaceTips));
    tap("RaceObj");
    EXPECT_TRUE(Shown(form->RaceTips));
    EXPECT_EQ(TextOf(form->TipsAdd), "tip 20");
    // The help tip is switched on by hand, so the broadcast has something visible to close.
    form->HelpTipObj->SetActive(true);
    EventManager::Instance().Broadcast(UIEventDefine::CloseCurrentForm);
    EXPECT_FALSE(Shown(form->HelpTipObj));
}

}  // namespace UIPVPWorldForm_test
