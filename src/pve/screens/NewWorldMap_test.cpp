// The world map over the PvE scene as the lobby shows it: the lands' states and looks, taps and drags
// driven at the lands' screen points, the camera's bounds, the tutorial's hold on scrolling and its
// pointer target, and the campaign counts.

#include <gtest/gtest.h>

#include "app/core/CallLog.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Particles.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/engine/ui/UiTestSupport.h"
#include "support/pve/screens/WorldMapTestFixture.h"

namespace NewWorldMap_test {

using namespace worldmaptest;

// Adds one check to the shared fixture. The expected look is a row of kLandLooks itself, so the
// tests prove that the screen applies the row for a state; a changed value in the table moves the
// expectation along with it.
class NewWorldMapTest : public WorldMapTest {
protected:
    // Whether the land looks as its state's row says: colliders, "_gray", particles and animators.
    static void ExpectLook(std::int32_t land, const PveWorldMap::LandLook& look) {
        // The three component loops run over whatever the land has below it, so a land without,
        // say, particles passes that part with nothing compared. The "_gray" check runs once for
        // every land.
        engine::SceneObject* o = Map3D().Land(land);
        for (engine::Collider* c : o->GetComponentsInChildren<engine::Collider>(true))
            EXPECT_EQ(c->Enabled(), look.colliders) << "land " << land;
        EXPECT_EQ(Material(land, "_gray"), look.gray) << "land " << land;
        for (engine::Particles* p : o->GetComponentsInChildren<engine::Particles>(true))
            EXPECT_EQ(p->IsPlaying(), look.particlesPlaying) << "land " << land;
        for (engine::Animator* a : o->GetComponentsInChildren<engine::Animator>(true))
            EXPECT_EQ(a->Enabled(), look.animators) << "land " << land;
    }
};

TEST_F(NewWorldMapTest, EachLandTakesTheStateOfItsPurchaseAndFunctionAndTheLookOfThatState) {
    using S = WorldMapState;
    // The power stands for the opened functions: a function opens at kPowerNeeded plus its number,
    // so kPowerNeeded + 42 opens 42 and leaves 43 shut.
    struct Case {
        const char* name;
        std::int32_t power;
        std::vector<std::int32_t> bought;
        std::array<S, 8> states;
    };
    // Land 1 is unlocked in all four rows and land 2 is at least for sale, whatever the power. The
    // other lands go from locked to for sale with their function, and a purchase overrides both.
    const Case cases[] = {
        {"nothing open", 0, {},
         {S::WorldMapUnlock, S::WorldMapUnBuy, S::WorldMapLocked, S::WorldMapLocked, S::WorldMapLocked,
          S::WorldMapLocked, S::WorldMapLocked, S::WorldMapLocked}},
        // Functions 39 to 42 are open: campaign 7 follows 42 and is for sale, campaign 6 follows 43.
        {"functions up to 42", kPowerNeeded + 42, {},
         {S::WorldMapUnlock, S::WorldMapUnBuy, S::WorldMapUnBuy, S::WorldMapUnBuy, S::WorldMapUnBuy,
          S::WorldMapLocked, S::WorldMapUnBuy, S::WorldMapLocked}},
        {"every function", kPowerNeeded + 44, {},
         {S::WorldMapUnlock, S::WorldMapUnBuy, S::WorldMapUnBuy, S::WorldMapUnBuy, S::WorldMapUnBuy,
          S::WorldMapUnBuy, S::WorldMapUnBuy, S::WorldMapUnBuy}},
        // A bought campaign is open, locked function or not.
        {"campaigns 2 and 3 bought", 0, {2, 3},
         {S::WorldMapUnlock, S::WorldMapBuyde, S::WorldMapBuyde, S::WorldMapLocked, S::WorldMapLocked,
          S::WorldMapLocked, S::WorldMapLocked, S::WorldMapLocked}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The power is set before Bought because no Refresh follows in this loop: the states are
        // read straight after it.
        Data().MaxPower = c.power;
        Bought(c.bought);
        for (std::int32_t land = 1; land <= 8; ++land) {
            EXPECT_EQ(Widget(land).warStatus, c.states[land - 1]) << "land " << land;
            // LandLookOf gives null for a state without a row, the finished one. No case here
            // expects it, so a null would mean a missing row.
            const PveWorldMap::LandLook* look = PveWorldMap::LandLookOf(c.states[land - 1]);
            ASSERT_NE(look, nullptr);
            ExpectLook(land, *look);
            // Two states count as open, the free one and the bought one, and both show the unlock
            // panel. The buy button belongs to the for-sale state alone, so a locked land must
            // show neither.
            const bool open = c.states[land - 1] == S::WorldMapUnlock || c.states[land - 1] == S::WorldMapBuyde;
            EXPECT_EQ(pveviewtools::Shown(Widget(land).m_unlockPanel), open) << "land " << land;
            EXPECT_EQ(pveviewtools::Shown(Widget(land).goBuyMapBtn), c.states[land - 1] == S::WorldMapUnBuy)
                << "land " << land;
        }
    }
}

// Lands 6 and 7 are the telling pair, since their functions run against the land order: land 6
// waits for 43 and land 7 for 42. A value counted up from the land number would swap the two
// texts.
TEST_F(NewWorldMapTest, ALockedLandNamesTheValueOfItsOwnFunction) {
    Data().MaxPower = 0;
    Map3D().Refresh();
    EXPECT_TRUE(pveviewtools::Shown(Widget(6).m_lockedPanel));
    EXPECT_EQ(Widget(6).m_lockText->GetText(), "opens at " + std::to_string(kPowerNeeded + 43));
    EXPECT_EQ(Widget(7).m_lockText->GetText(), "opens at " + std::to_string(kPowerNeeded + 42));
    EXPECT_EQ(Widget(3).m_mapName->GetText(), "brul_camp3");
}

TEST_F(NewWorldMapTest, AFinishedLandKeepsTheLookItHad) {
    // Campaign 2 is for sale (no colliders, paused particles), then bought with every win counted.
    Map3D().Refresh();
    // Copied before the purchase, so the same row serves as the expectation on both sides of the
    // state change.
    const PveWorldMap::LandLook forSale = *PveWorldMap::LandLookOf(WorldMapState::WorldMapUnBuy);
    ExpectLook(2, forSale);
    Record(2, 1).Wins = 3;
    Bought({2});
    EXPECT_EQ(Widget(2).warStatus, WorldMapState::WorldMapFinished);
    // The row of a bought land has colliders on and particles playing. Still matching the for-sale
    // row therefore shows that no row was applied on finishing, while the panels below did follow
    // the new state.
    ExpectLook(2, forSale);
    EXPECT_TRUE(pveviewtools::Shown(Widget(2).m_unlockPanel));
}

TEST_F(NewWorldMapTest, ThePercentageIsNotCappedAndACampaignWithoutStagesShowsZero) {
    // The portal stage 1_3 counts as a pass but not towards the total of 9 (1_1, 1_2 and the dungeon's 1_11).
    for (std::int32_t n : {1, 2, 3, 11}) Record(1, n).Wins = 3;
    // Both counts are asserted first, so that a change in the fixture's stages fails here and not
    // as a puzzling percentage.
    ASSERT_EQ(PveWorldMap::getMaxFightCount(1), 9);
    ASSERT_EQ(Player::GetPVEPassCount(1, true), 12);
    // Campaign 4 has no pages at all.
    Bought({4});
    EXPECT_EQ(Widget(1).m_progressText->GetText(), "133%");
    // The text runs past 100% but the bar reads full at 1.0. The land is finished as well, so the
    // finish test has to accept a count above the total, not just an equal one.
    EXPECT_FLOAT_EQ(Widget(1).m_progressImage->GetValue(), 1.0f);
    EXPECT_EQ(Widget(1).warStatus, WorldMapState::WorldMapFinished);
    // The total is 0 here, so this also covers the division: the result has to be a plain zero.
    EXPECT_EQ(Widget(4).m_progressText->GetText(), "0%");
    EXPECT_FLOAT_EQ(Widget(4).m_progressImage->GetValue(), 0.0f);
    // Campaign 3 has a total of 2, so one win is 1 / 2 = 50%, and below the total the land stays
    // merely bought.
    Record(3, 1).Wins = 1;
    Bought({3});
    EXPECT_EQ(Widget(3).m_progressText->GetText(), "50%");
    EXPECT_FLOAT_EQ(Widget(3).m_progressImage->GetValue(), 0.5f);
    EXPECT_EQ(Widget(3).warStatus, WorldMapState::WorldMapBuyde);
}

TEST_F(NewWorldMapTest, APressAndReleaseOnABoughtLandEntersItsCampaign) {
    Bought({3});
    // Setting up may log sounds too; clearing here lets the count of click sounds below cover this
    // one tap.
    CallLog::Clear();
    engine::InputDriver driver = Driver();
    driver.Press(LandPoint(3));
    // The highlight lasts only while the pointer is down: 0.5 after the press and 0 again after
    // the release.
    EXPECT_EQ(Material(3, "_selected"), 0.5f);
    driver.Release();
    EXPECT_EQ(Material(3, "_selected"), 0.0f);
    EXPECT_EQ(std::count(CallLog::Entries().begin(), CallLog::Entries().end(), "AudioPlayer.PlayUI ButtonClickLight2"), 1);
    EXPECT_EQ(engine::Prefs::GetInt("camp3", 0), 1);
    // The land's own request and the scene controller's.
    EXPECT_EQ(FailTimesRequests(), (std::vector<std::int32_t>{3, 3}));
    EXPECT_EQ(Map().m_mapID, 3);
    EXPECT_EQ(Player::curMapID, 3);
    EXPECT_TRUE(Map().Owner()->ActiveInHierarchy());
}

// Entering a campaign shows up as the two fail-times requests of the test above, so each case
// expects either 2 requests or none.
TEST_F(NewWorldMapTest, OnlyAPressAndReleaseOnTheSameOpenLandWithinTheTapDistanceEnters) {
    struct Case {
        const char* name;
        std::vector<std::int32_t> bought;
        std::int32_t press;
        // Pixels moved left and back before the release, and the land released over (0: where pressed).
        float wander;
        std::int32_t release;
        bool overUi;
        bool enters;
    };
    // The canvas scale makes a pixel a hundredth of a world unit.
    const Case cases[] = {
        {"a still tap", {3}, 3, 0, 0, false, true},
        {"a wobble of 0.05 units", {3}, 3, 5, 0, false, true},
        {"a drag of 0.15 units and back", {3}, 3, 15, 0, false, false},
        {"a release over another land", {3}, 3, 0, 1, false, false},
        {"a locked land lets the ray pass", {}, 3, 0, 0, false, false},
        {"a land for sale lets the ray pass", {}, 2, 0, 0, false, false},
        {"a press over a UI element", {3}, 3, 0, 0, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Back on the world map after the previous case's campaign.
        lobby->ShowWorldMapUI(true);
        Bought(c.bought);
        // Requests of the setup and of the previous case are dropped, so the count at the end
        // belongs to this tap.
        requests->sent.clear();
        engine::Image* cover = nullptr;
        if (c.overUi) {
            const engine::Vector2 at = LandPoint(c.press);
            // The image is laid over the press point itself, so the land below is open and would
            // be entered but for the UI element in front of it.
            cover = engine::uitest::MakeImage(canvas->Owner(), "cover", {at.x - 400, at.y - 300}, {60, 60});
        }
        engine::InputDriver driver = Driver();
        const engine::Vector2 start = LandPoint(c.press);
        driver.Press(start);
        // The pointer ends where it started, so the distance between press and release is zero in
        // both wander cases. Only the movement in between can tell them apart: 5 pixels are 0.05
        // units and still a tap, 15 pixels are 0.15 units and a drag.
        if (c.wander > 0) {
            driver.MoveTo({start.x - c.wander, start.y});
            driver.MoveTo(start);
        }
        if (c.release != 0) driver.MoveTo(LandPoint(c.release));
        driver.Release();
        EXPECT_EQ(FailTimesRequests().size(), c.enters ? 2u : 0u);
        if (cover != nullptr) engine::SceneObject::Destroy(cover->Owner());
        Frames(1);
    }
}

TEST_F(NewWorldMapTest, ALandWithOnlyAMeshColliderIsTappedToo) {
    // Land 8's template gives it a flat mesh face and no box.
    ASSERT_EQ(Map3D().Land(8)->GetComponent<engine::BoxCollider>(), nullptr);
    const engine::MeshCollider* mesh = Map3D().Land(8)->GetComponent<engine::MeshCollider>();
    ASSERT_NE(mesh, nullptr);
    // Four corners and six indices are two triangles, one flat quad, which is enough for a ray to
    // hit.
    ASSERT_EQ(mesh->vertices.size(), 4u);
    ASSERT_EQ(mesh->triangles.size(), 6u);
    Bought({8});
    engine::Transform* camera = MapCamera().Owner()->GetTransform();
    // The camera goes to its right bound to bring the last land into view before its screen point
    // is taken; height and depth stay as they were.
    camera->SetLocalPosition({Map3D().MaxCameraX(), camera->LocalPosition().y, camera->LocalPosition().z});
    engine::InputDriver driver = Driver();
    driver.Press(LandPoint(8));
    driver.Release();
    EXPECT_EQ(FailTimesRequests(), (std::vector<std::int32_t>{8, 8}));
}

// The bounds follow from the aspect ratio. At 2436 x 1125 half the view width is 4.5 * 2436 / 1125
// = 9.744, so with the shift of 0.7 the left bound is 9.744 + 0.7 = 10.444 and the right one 34 -
// 9.744 + 0.7 = 24.956. At 2048 x 1536 the half width is 6, which gives 6.7 and 28.7.
TEST_F(NewWorldMapTest, TheCameraStaysWithinTheSceneAndStartsAtItsLeftBound) {
    struct Case {
        int width;
        int height;
        float min;
        float max;
    };
    const Case cases[] = {{2436, 1125, 10.444f, 24.956f}, {2048, 1536, 6.7f, 28.7f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::Screen::SetResolution(c.width, c.height);
        // Called after the resolution changes, because the left bound depends on the new width.
        Map3D().AwakeCameraPos();
        EXPECT_NEAR(CameraX(), c.min, 0.001f);
        engine::InputDriver driver = Driver();
        const engine::Vector2 middle{c.width / 2.0f, c.height / 2.0f};
        // Pointer left: the camera goes right, up to the bound.
        driver.Drag(middle, engine::Vector2{middle.x - 4000, middle.y});
        EXPECT_NEAR(CameraX(), c.max, 0.001f);
        driver.Drag(engine::Vector2{middle.x - 100, middle.y}, middle);
        EXPECT_NEAR(CameraX(), c.max - 1.0f, 0.001f);
        driver.Drag(middle, engine::Vector2{middle.x + 4000, middle.y});
        EXPECT_NEAR(CameraX(), c.min, 0.001f);
    }
}

TEST_F(NewWorldMapTest, TheTutorialHoldsTheMapStillUntilItsStep28) {
    Tutorial().Guiding(true);
    for (std::int32_t guide : {27, 28}) {
        SCOPED_TRACE(guide);
        Data().GuideId = guide;
        // Each round starts at the left bound, where a pointer moving left has room to scroll; at
        // the right bound the camera would stand still with or without the hold.
        Map3D().AwakeCameraPos();
        const float before = CameraX();
        Driver().Drag(engine::Vector2{400, 300}, engine::Vector2{200, 300});
        // Step 28 itself already scrolls: the comparison is inclusive, and 27 is the last step
        // that holds the map.
        EXPECT_EQ(CameraX() != before, guide >= PveWorldMap::kScrollGuideId);
    }
}

TEST_F(NewWorldMapTest, WhileTheTutorialRunsLand1IsItsPointerTarget) {
    auto points = std::make_shared<PointKeepingTutorial>();
    points->Guiding(true);
    // The hook has to be in place before the map is shown, since the target is handed to the
    // tutorial during that call.
    AppHook<TutorialHooks>::Set(points);
    lobby->ShowWorldMapUI(true);
    ASSERT_EQ(points->points.size(), 1u);
    EXPECT_EQ(points->points[0].first, 22);
    ASSERT_EQ(points->points[0].second.size(), 1u);
    // The expected point is taken through the map's camera after the showing, so it matches only
    // if the target was computed with the camera where it came to rest.
    const engine::Vector2 land1 = LandPoint(1);
    EXPECT_FLOAT_EQ(points->points[0].second[0].x, land1.x);
    EXPECT_FLOAT_EQ(points->points[0].second[0].y, land1.y);
}

TEST_F(NewWorldMapTest, CampaignCountsReadThePagesAndStages) {
    // The page lists the portal stage 1_3, which the total leaves out, and not the dungeon's 1_11,
    // which the total includes. The list and the total must not be derived from each other.
    EXPECT_EQ(PveWorldMap::getMapBattleList(1), (std::vector<std::vector<std::string>>{{"1_1", "1_2", "1_3"}}));
    EXPECT_EQ(PveWorldMap::getMaxFightCount(3), 2);
    EXPECT_EQ(PveWorldMap::getMaxFightCount(5), 0);
    EXPECT_EQ(PveWorldMap::StringToList("[3, 7, 9]"), (std::vector<std::int32_t>{3, 7, 9}));
    // Text that is empty or cannot be parsed gives an empty list, so callers need no error path.
    EXPECT_TRUE(PveWorldMap::StringToList("").empty());
    EXPECT_TRUE(PveWorldMap::StringToList("not json").empty());
    EXPECT_EQ(PveWorldMap::getUnlockMapCount(4), 1);
}

TEST(NewWorldMapLandNumber, TheTextAfterTheFirstUnderscoreIsTheLandNumber) {
    struct Case {
        const char* name;
        std::optional<std::int32_t> number;
    };
    // The whole tail must be a number, so "land_3a" gives none instead of 3. In "a_b_2" the tail
    // starts after the first underscore and is "b_2", hence none as well.
    const Case cases[] = {{"land_3", 3}, {"land_12", 12}, {"land_", std::nullopt}, {"land", std::nullopt},
                          {"land_3a", std::nullopt}, {"land_x", std::nullopt}, {"a_b_2", std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(PveWorldMap::LandNumber(c.name), c.number) << c.name;
}

}  // namespace NewWorldMap_test
