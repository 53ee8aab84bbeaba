/*
 * Checks UIRecommendContent by refreshing one entry, built from its template, with different rows
 * and owned counts, then reading back texts, colours, scales and stored states. The entry is
 * reused inside a test, so later steps also show that traces of earlier rows are undone. Badge
 * states carry over from refresh to refresh in the same way, which makes the sequence of calls
 * part of what is tested.
 */
#include "cards/screens/UIRecommendContent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"
#include "support/cards/screens/RecommendTestFixture.h"

namespace UIRecommendContent_test {

class UIRecommendContentTest : public recommendtest::RecommendTest {
protected:
    void SetUp() override {
        RecommendTest::SetUp();
        ASSERT_NE(Make(), nullptr);
        engine::SceneObject* list = engine::SceneObject::CreateUi("List");
        engine::SceneObject* made =
            UITool::CreateObject(CustomResources::GetTemplateByName(UIRecommendContent::kTemplate), list->GetTransform());
        // A failed ASSERT in SetUp keeps the test body from running, so the tests use entry
        // without a null check.
        ASSERT_NE(made, nullptr);
        entry = made->GetComponent<UIRecommendContent>();
        ASSERT_NE(entry, nullptr);
    }
    std::string Count() const { return entry->CardNum.TryGet()->GetText(); }
    UIRecommendContent* entry = nullptr;
};

TEST_F(UIRecommendContentTest, OwnedCountsColoursAndLock) {
    struct Case {
        int owned;
        const char* text;
        bool collectingBg;
        bool sign;
        bool locked;
    };
    // 19 and 20 lie on either side of this deck's unlock limit, and 30 starts the complete state.
    // At 20 the colour tag closes after the slash, at 30 after the total.
    const std::vector<Case> cases = {
        {5, "<Color=#FF0000FF>5</Color>/30", false, false, true},
        {19, "<Color=#FF0000FF>19</Color>/30", false, false, true},
        {20, "<Color=#00FF00FF>20/</Color>30", true, false, false},
        {25, "<Color=#00FF00FF>25/</Color>30", true, false, false},
        {30, "<Color=#00FF00FF>30/30</Color>", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        OwnOfEight(c.owned);
        entry->Refresh(CardSystem::RecommendRow(8));
        EXPECT_EQ(Count(), c.text);
        EXPECT_FLOAT_EQ(ScaleOf(entry->Collecting_BG), c.collectingBg ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(ScaleOf(entry->Collecting_sign), c.sign ? 1.0f : 0.0f);
        EXPECT_EQ(Active(entry->LockImage), c.locked);
        EXPECT_EQ(MaterialOf(entry->RecomIcon.TryGet()) != "none", c.locked) << "grey material while locked";
        EXPECT_EQ(engine::Color32(entry->mName.TryGet()->color),
                  c.locked ? UITool::GreyWhiteFont : engine::Color32(255, 255, 255, 255));
    }
    // 19 of 30 on a deck that row 61 opens: yellow.
    OwnOfEight(19);
    // Row 11 is open through the list, so the same 19 cards that leave row 8 red give yellow here.
    entry->Refresh(CardSystem::RecommendRow(11));
    EXPECT_EQ(Count(), "<Color=#FFFB65FF>19</Color>/30");
}

TEST_F(UIRecommendContentTest, RowSixtyOneDeckIsOpenWithoutCardsAndNeverNew) {
    OwnAndRefresh({});
    entry->Refresh(CardSystem::RecommendRow(7));
    EXPECT_FALSE(Active(entry->LockImage));
    EXPECT_EQ(Count(), "<Color=#FFFB65FF>0</Color>/4");
    EXPECT_EQ(RecomCardState(7), 1);
    // The state is already 1 by now; only the deck's place on the open list keeps the new badge
    // down.
    entry->Refresh(CardSystem::RecommendRow(7));
    EXPECT_FALSE(Active(entry->NewImage));
}

TEST_F(UIRecommendContentTest, BadgesMoveThroughTheirStatesAndPulseFromTheSecondDisplay) {
    auto row = CardSystem::RecommendRow(8);
    OwnOfEight(21);
    entry->Refresh(row);
    EXPECT_EQ(RecomCardState(8), 1) << "newly unlocked";
    EXPECT_TRUE(Active(entry->NewImage));
    EXPECT_FALSE(entry->UnLockSplash) << "the first display does not pulse yet";
    // This time the stored state is already 1 when Refresh tests it, so the fader is built, and
    // StartSplash sets FadeIn at once.
    entry->Refresh(row);
    ASSERT_TRUE(entry->UnLockSplash);
    EXPECT_EQ(entry->UnLockSplash->GetFadeStatus(), FadeStatus::FadeIn);

    Manager()->SetRecomCardState(8);  // the detail view was opened
    EXPECT_EQ(RecomCardState(8), 2);
    entry->Refresh(row);
    EXPECT_FALSE(Active(entry->NewImage));

    // Reaching 30 raises the collect state from 0 to 1 and shows the badge within one refresh,
    // since SetInitCollect runs before the state is read.
    OwnOfEight(30);
    entry->Refresh(row);
    EXPECT_EQ(CollectState(8), 1);
    EXPECT_TRUE(Active(entry->CollectImage));
    ASSERT_TRUE(entry->CollectSplash);
    Manager()->SetCollectCardState(8);
    EXPECT_EQ(CollectState(8), 2);

    // 25 is below 30 but still unlocked, so the collect state is what gets cleared; the 3 further
    // down locks the deck and clears the new-deck state.
    OwnOfEight(25);
    entry->Refresh(row);
    EXPECT_EQ(CollectState(8), 0) << "short again: the complete badge may show again";
    OwnOfEight(3);
    entry->Refresh(row);
    EXPECT_EQ(RecomCardState(8), 0) << "locked again: the new badge may show again";
}

TEST_F(UIRecommendContentTest, RacesClickAndTheDetailEventHideTheBadges) {
    entry->Refresh(CardSystem::RecommendRow(9));
    EXPECT_FALSE(Active(entry->Race_2));
    EXPECT_EQ(SpriteOf(entry->Race_1.TryGet()), "Sprites/UI/Common/btn_race_img2_L");
    // Row 9 has one race and switched Race_2 off; row 8, with races 0 and 2, must switch it back
    // on.
    entry->Refresh(CardSystem::RecommendRow(8));
    EXPECT_TRUE(Active(entry->Race_2));
    EXPECT_EQ(SpriteOf(entry->Race_1.TryGet()), "Sprites/UI/Common/btn_race_img0_L");
    EXPECT_EQ(SpriteOf(entry->Race_2.TryGet()), "Sprites/UI/Common/btn_race_img2_L");

    std::vector<std::int32_t> chosen;
    entry->SelectRecom = Callback<std::shared_ptr<T_cardRecommendResolve>>(
        [&chosen](std::shared_ptr<T_cardRecommendResolve> r) { chosen.push_back(r->Id()); });
    // Goes through the listener added in OnCreated, so the wiring from button to SelectRecom is
    // covered too.
    entry->clickBtn.TryGet()->onClick.Invoke();
    EXPECT_EQ(chosen, (std::vector<std::int32_t>{8}));

    // Switched on by hand, so that the broadcasts alone decide whether it goes off.
    entry->NewImage.TryGet()->Owner()->SetActive(true);
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshRecCard, CardSystem::RecommendRow(9));
    EXPECT_TRUE(Active(entry->NewImage)) << "another deck's detail leaves the badge";
    EventManager::Instance().Broadcast(UIEventDefine::UIRefreshRecCard, entry->mcfg);
    EXPECT_FALSE(Active(entry->NewImage));
}

}  // namespace UIRecommendContent_test
