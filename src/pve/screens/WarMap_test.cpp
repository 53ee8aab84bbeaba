/*
 * Checks how WarMap builds its campaign pages from the stage and page tables and how the player
 * moves between them. Most tests load the tables first and then open the map, since the nodes and
 * the number of browsable pages come from those rows. They then call the paging handlers or drag
 * through the input driver, and compare the page index, node ids, positions and saved preference.
 * Some write m_pageIndex or m_mapID directly to start from a chosen state.
 */
#include "pve/screens/WarMap.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/input/InputDriver.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "pve/screens/ViewTools.h"
#include "pve/screens/WarMapDrag.h"
#include "support/pve/screens/WarMapTestFixture.h"
#include "ui/lang/LanguageTool.h"

namespace WarMap_test {

using pveview::WarMap;
using warmaptest::PageSpec;
using warmaptest::StageSpec;

class WarMapPagesTest : public warmaptest::WarMapTest {
protected:
    // Three pages of two stages; `openPage` (101..103) holds the one stage that starts unlocked.
    void ThreePages(std::int32_t openPage) {
        std::vector<StageSpec> stages;
        for (int page = 1; page <= 3; ++page) {
            for (int k = 1; k <= 2; ++k) {
                StageSpec s;
                // Ids run on across the pages: page 2 with k = 1 gives (2 - 1) * 2 + 1, so "1_3".
                s.id = "1_" + std::to_string((page - 1) * 2 + k);
                s.page = 100 + page;
                s.unlock = (100 + page == openPage && k == 1) ? 1 : 0;
                // The second stage of each page lands at x = 900, y = 120, which the placement
                // test below uses in its expected numbers.
                s.x = 700 + 100 * k;
                s.y = 60 * k;
                stages.push_back(s);
            }
        }
        Stages(stages);
        // Page 102 packs both its stages into one string with a semicolon while the other pages
        // use separate strings, so both forms of the list are covered.
        Pages({{101, 1, "[\"1_1\",\"1_2\"]"}, {102, 1, "[\"1_3;1_4\"]"}, {103, 1, "[\"1_5\",\"1_6\"]"}});
    }
};

// One page beyond the last open one can be browsed as a preview. With page 101 open that makes two
// pages; with 103 open there is no further page, so the count stays at three.
TEST_F(WarMapPagesTest, TheBrowsablePagesEndAtThePreviewOfTheLastOpenPage) {
    struct Case {
        std::int32_t openPage;
        std::int32_t browsable;
    };
    for (const Case c : {Case{101, 2}, Case{103, 3}}) {
        ThreePages(c.openPage);
        WarMap* map = Open();
        ASSERT_NE(map, nullptr);
        EXPECT_EQ(map->PageCount(), c.browsable) << c.openPage;
        // Four turns are more than any of these maps has pages, so the index has to stop at the
        // edge. The loop back down does the same at zero.
        for (int i = 0; i < 4; ++i) map->onPageUp();
        EXPECT_EQ(map->CurPageIndex(), c.browsable - 1) << c.openPage;
        EXPECT_FALSE(pveviewtools::Shown(map->rightBtn)) << c.openPage;
        EXPECT_TRUE(pveviewtools::Shown(map->leftBtn)) << c.openPage;
        for (int i = 0; i < 4; ++i) map->onPageDown();
        EXPECT_EQ(map->CurPageIndex(), 0);
        EXPECT_FALSE(pveviewtools::Shown(map->leftBtn));
        EXPECT_TRUE(pveviewtools::Shown(map->rightBtn));
    }
}

// Turns to the middle page because its stage list is the one that needs splitting.
TEST_F(WarMapPagesTest, APageShowsItsStagesSplitAtSemicolonsPlacedFromTheirTableCoordinates) {
    ThreePages(103);
    WarMap* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(NodeIds(*map), (std::vector<std::string>{"1_1", "1_2"}));
    map->onPageUp();
    ASSERT_EQ(NodeIds(*map), (std::vector<std::string>{"1_3", "1_4"}));
    pveview::BattleItem* node = Node(*map, "1_4");
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->Owner()->Name(), "1_4");
    const engine::Vector2 at = node->Owner()->GetTransform()->AsUiRect()->AnchoredPosition();
    // Table coordinates are shifted by -616 and +325 to become anchored positions: (900, 120) ends
    // up at (284, 445).
    EXPECT_FLOAT_EQ(at.x, 900 - 616);
    EXPECT_FLOAT_EQ(at.y, 120 + 325);
    pveview::WarMapItem* page = PageOf(*map);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->campaignMapID, 102);
    ASSERT_TRUE(page->ImageBG_2);
    ASSERT_NE(page->ImageBG_2->sprite, nullptr);
    EXPECT_EQ(page->ImageBG_2->sprite->Path(), "Sprites/UI/Textures/page102");
}

// The preference key is built from the player id and the campaign, so players on one device keep
// separate positions.
TEST_F(WarMapPagesTest, TheStoredPageIsClampedToTheBrowsablePagesAndSavedOnLeaving) {
    ThreePages(101);
    Player::PlayerData->PlayerId = 77;
    EXPECT_EQ(WarMap::PageKey(1), "77War_1_MapPosition");
    // Far beyond the two browsable pages, so opening has to bring it down to index 1. Saving then
    // replaces the 5 with that index.
    engine::Prefs::SetInt("77War_1_MapPosition", 5);
    WarMap* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->CurPageIndex(), 1);
    EXPECT_EQ(NodeIds(*map), (std::vector<std::string>{"1_3", "1_4"}));
    map->SavePosition();
    EXPECT_EQ(engine::Prefs::GetInt("77War_1_MapPosition", -1), 1);
}

TEST_F(WarMapPagesTest, APageRowWithoutStagesOrAMissingRowStillGivesNodesWithoutABackground) {
    // The first stage of page 101 has no t_pve row: no background, the nodes are still built.
    Stages({{.id = "1_2", .unlock = 1}});
    Pages({{101, 1, "[\"1_9\",\"1_2\"]"}});
    WarMap* map = Open();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(NodeIds(*map), (std::vector<std::string>{"1_9", "1_2"}));
    pveview::WarMapItem* page = PageOf(*map);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(pveviewtools::Shown(page->ImageBG_2));
    // A stage without a row counts as not open, even beside a stage that starts unlocked.
    EXPECT_EQ(Node(*map, "1_9")->mBattleType, pveview::BattleType::BattleUnOpen);
}

// The page keeps at least 1334 x 750 and grows along one axis to match the screen.
TEST_F(WarMapPagesTest, ThePageSizeFollowsTheScreensAspect) {
    struct Case {
        int width, height;
        float x, y;
    };
    ThreePages(101);
    // 2436 x 1125 is wider than 1334 x 750, so the height stays 750 and the width becomes 2436 *
    // 750 / 1125 = 1624. 2048 x 1536 is narrower, so the width stays 1334 and the height becomes
    // 1334 * 1536 / 2048 = 1000.5. The last row has the base size and stays as it is.
    for (const Case c : {Case{2436, 1125, 1624, 750}, Case{2048, 1536, 1334, 1000.5f}, Case{1334, 750, 1334, 750}}) {
        // The old map has to be gone at once, because Open() follows in the same frame and must
        // build a new one for the new resolution.
        if (WarMap* old = WarMap::Instance()) engine::SceneObject::DestroyImmediate(old->Owner());
        engine::Screen::SetResolution(c.width, c.height);
        WarMap* map = Open();
        ASSERT_NE(map, nullptr);
        EXPECT_NEAR(map->Screen_X, c.x, 0.01) << c.width;
        EXPECT_NEAR(map->Screen_Y, c.y, 0.01) << c.width;
        EXPECT_NEAR(map->goMap->GetTransform()->AsUiRect()->SizeDelta().y, c.y, 0.01);
    }
}

TEST_F(WarMapPagesTest, DragsPastATenthOfTheScreenTurnThePage) {
    ThreePages(103);
    WarMap* map = Open();
    ASSERT_NE(map, nullptr);
    engine::Screen::SetResolution(805, 600);  // a tenth is 80 in whole pixels
    engine::InputDriver driver(*engine::Runtime::Current());
    const engine::Vector2 from = engine::uitest::ScreenOf({0, -100});
    struct Case {
        float dx;
        std::int32_t page;
    };
    // The rows share one map, so each starts on the page where the last one ended. Exactly 80
    // pixels turns nothing and 81 does; a drag to the left goes forward and one to the right goes
    // back.
    for (const Case c : {Case{-80, 0}, Case{-81, 1}, Case{-81, 2}, Case{80, 2}, Case{81, 1}, Case{0, 1}}) {
        driver.Drag(from, from + engine::Vector2{c.dx, 0}, 4);
        Frames(1);
        EXPECT_EQ(map->CurPageIndex(), c.page) << c.dx;
    }
}

// Two things count: the guide step and the number of counted wins. In these rows going back needs
// either guide 55 or seven wins, and going forward needs both.
TEST_F(WarMapPagesTest, TheTutorialLocksPagingUntilEnoughStagesAreCleared) {
    ThreePages(103);
    WarMap* map = Open();
    ASSERT_NE(map, nullptr);
    Tutorial().Guiding(true);
    struct Case {
        std::int32_t guide;
        std::int32_t cleared;  // counted stage wins of campaign 1
        bool forward;
        bool backward;
    };
    for (const Case c : {Case{45, 6, false, false}, Case{45, 2, false, false}, Case{55, 6, false, true},
                         Case{55, 7, true, true}, Case{45, 7, false, true}}) {
        // Without this, wins recorded for an earlier row would add to the count of the next.
        Player::PlayerData->CampaignLogList.clear();
        // Wins count up to each stage's clearance of 3.
        for (int i = 1, left = c.cleared; left > 0; ++i, left -= 3) Record(1, i).Wins = std::min(left, 3);
        Player::PlayerData->GuideId = c.guide;
        // Put on the middle of three pages before each attempt, so both directions have a page to
        // go to and only the lock can stop the turn.
        map->m_pageIndex = 1;
        map->onPageUp();
        EXPECT_EQ(map->CurPageIndex(), c.forward ? 2 : 1) << c.guide << " " << c.cleared;
        map->m_pageIndex = 1;
        map->onPageDown();
        EXPECT_EQ(map->CurPageIndex(), c.backward ? 0 : 1) << c.guide << " " << c.cleared;
    }
    EXPECT_TRUE(Has("UIGuideManagerForm.HideFinger"));
}

TEST_F(WarMapPagesTest, PathDotsArePlacedAtTheirStoredPoints) {
    Stages({{.id = "1_1", .unlock = 1}});
    // Group names and point lists pair up by position: "a" gets two points and "b" gets one.
    Pages({{101, 1, "[\"1_1\"]", 0, "", 3, "[\"a\",\"b\"]", "[[[10,20],[30,-40]],[[5,6]]]"}});
    WarMap* map = Open();
    ASSERT_NE(map, nullptr);
    pveview::WarMapItem* page = PageOf(*map);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->m_Points.size(), 2u);
    // Each group is flattened into its name followed by its points, such as "a 10,20 30,-40", so
    // one comparison covers names, order and coordinates.
    std::vector<std::string> seen;
    for (const auto& ref : page->m_Points) {
        pveview::WarMapPointsList* group = ref.TryGet();
        ASSERT_NE(group, nullptr);
        std::string line = group->Owner()->Name();
        for (engine::Transform* dot : group->Owner()->GetTransform()->Children()) {
            // Inactive children are left out, so only dots that are switched on count.
            if (!dot->Owner()->ActiveSelf()) continue;
            const engine::Vector2 p = dot->AsUiRect()->AnchoredPosition();
            line += " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
            auto* image = dot->Owner()->GetComponent<engine::Image>();
            ASSERT_NE(image, nullptr);
            ASSERT_NE(image->sprite, nullptr);
            EXPECT_EQ(image->sprite->Path(), "Sprites/UI/Common/camp_dian_samll");
            EXPECT_FLOAT_EQ(dot->AsUiRect()->SizeDelta().x, 12);
        }
        seen.push_back(line);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a 10,20 30,-40", "b 5,6"}));
}

// Create() runs again on a map that is already built. With campaign 0 or the unknown 9 it has to
// leave the existing nodes alone instead of clearing them.
TEST_F(WarMapPagesTest, ACampaignWithoutItsRowOrIdZeroLeavesTheViewAsItWas) {
    ThreePages(101);
    WarMap* map = Open();
    ASSERT_NE(map, nullptr);
    for (std::int32_t campaign : {0, 9}) {
        map->m_mapID = campaign;
        map->Create();
        EXPECT_EQ(NodeIds(*map), (std::vector<std::string>{"1_1", "1_2"})) << campaign;
    }
}

TEST_F(WarMapPagesTest, TheCampaignDescriptionNamesTheRaceCondition) {
    // The name is part of the key of the description text, and the last two values decide the
    // condition: 3 selects the race name and 4 is passed into the sentence.
    Campaign(1, "camp1", 3, 4);
    ThreePages(101);
    WarMap* map = Open();
    ASSERT_NE(map, nullptr);
    map->ShowWarDesc();
    EXPECT_TRUE(pveviewtools::Shown(map->goDesc));
    EXPECT_EQ(map->descCondition->text,
              LanguageTool::GetTextByKey("brul_参战条件_有", LanguageTool::GetTextByKey("brul_WinterGod"), 4));
    EXPECT_EQ(map->descText->text, LanguageTool::GetTextByKey("brul_camp1描述"));
    // Closing the description is expected to report a tutorial step, "3 0", once the guide form
    // exists.
    Tutorial().formExists = true;
    map->CloseDesc();
    EXPECT_FALSE(pveviewtools::Shown(map->goDesc));
    EXPECT_EQ(Tutorial().steps.back(), "3 0");
}

TEST_F(WarMapPagesTest, TheTutorialTargetIsTheFirstStageWhoseRelatedStageWasWon) {
    std::vector<StageSpec> stages;
    for (int i = 1; i <= 8; ++i) {
        StageSpec s;
        s.id = "1_" + std::to_string(i);
        // Forms a chain: stage 1 relates to nothing and each later stage to the one before it.
        s.relation = i == 1 ? "[]" : "[\"1_" + std::to_string(i - 1) + "\"]";
        s.unlock = i == 1;
        stages.push_back(s);
    }
    Stages(stages);
    // Stage 8 is in the stage table but on no page, so it never gets a node or a reported
    // position.
    Pages({{101, 1, "[\"1_1\",\"1_2\",\"1_3\",\"1_4\",\"1_5\",\"1_6\",\"1_7\"]"}});
    Tutorial().Guiding(true);
    WarMap* map = Open();
    ASSERT_NE(map, nullptr);
    // The nodes report their positions a second after they are first shown.
    Frames(35);
    EXPECT_EQ(map->GuideBattleTranVec.size(), 7u);
    EXPECT_NE(std::find(Tutorial().steps.begin(), Tutorial().steps.end(), "34 0"), Tutorial().steps.end());
    Record(1, 1).Wins = 1;
    Record(1, 2).Wins = 2;
    // Stages 1_2 and 1_3 both follow a won stage, but 1_2 is already won itself, so the target is
    // 1_3.
    const engine::Vector3 target = map->GetGuideBattleItemPos();
    EXPECT_EQ(map->shouldGuideItem, "1_3");
    EXPECT_EQ(target.x, map->GuideBattleTranVec["1_3"].x);
    // Stage 8 was never shown: its won neighbour makes it the target, which has no position.
    Record(1, 7).Wins = 1;
    // 1_3 still qualifies here, yet 1_8 is chosen, so the later candidate wins. The zero vector is
    // the answer for a target without a position.
    const engine::Vector3 none = map->GetGuideBattleItemPos();
    EXPECT_EQ(map->shouldGuideItem, "1_8");
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.y, 0);
}

}  // namespace WarMap_test
