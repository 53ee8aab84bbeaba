// The campaign map host over the PvE scene: the switch to a dungeon map, the three steps of its way back,
// the close button and the fade mask.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/CardHooks.h"
#include "app/hooks/ShopHooks.h"
#include "engine/animation/Animator.h"
#include "engine/input/InputDriver.h"
#include "engine/input/PointerHandlers.h"
#include "engine/input/UiInput.h"
#include "engine/runtime/Runtime.h"
#include "engine/prefs/Prefs.h"
#include "pve/screens/CopyMapScene.h"
#include "support/pve/screens/PveSceneTestFixture.h"
#include "pve/screens/ViewTools.h"
#include "ui/lang/LanguageTool.h"
#include "support/hooks/RecordingCardHooks.h"
#include "support/hooks/RecordingShopHooks.h"

namespace UIWorldMapScene_test {

using namespace pvescenetest;

// Every test here starts with campaign 1 open on page 0 and one frame already run.
class WorldMapHostTest : public ScenePveTest {
protected:
    void SetUp() override {
        ScenePveTest::SetUp();
        Scene().ShowWarMap(1, 0);
        Frames(1);
    }
    static UIWorldMapScene& Host() { return *UIWorldMapScene::Instance(); }
    // Gives an empty text when the campaign map has no title label, so a comparison fails instead
    // of reading through an empty reference.
    static std::string Title() { return Map().warName ? Map().warName->text : std::string(); }
    // Counts the host's direct children by name prefix, so an instance with a suffix after
    // "FadeMask" counts too. Masks already marked for destruction are left out, because they can
    // still hang under the host until the engine removes them.
    static std::size_t FadeMasks() {
        std::size_t n = 0;
        engine::Transform* t = Host().Owner()->GetTransform();
        for (int i = 0; i < t->ChildCount(); ++i) {
            engine::SceneObject* o = t->GetChild(i)->Owner();
            if (o->Name().rfind("FadeMask", 0) == 0 && !o->IsDestroyPending()) ++n;
        }
        return n;
    }
};

TEST_F(WorldMapHostTest, ADungeonMapReplacesThePageAreaAndTakesItsTitle) {
    ASSERT_EQ(Title(), LanguageTool::GetTextByKey("brul_camp1"));
    Host().RefreshCopyMap(102, "1_3");
    EXPECT_FALSE(UIWorldMapScene::NormalMap()->ActiveSelf());
    EXPECT_TRUE(UIWorldMapScene::DungeonMap()->ActiveSelf());
    // The campaign map's own object stays active under the dungeon map. BackHome needs this to
    // tell a dungeon step from the step to the lobby.
    EXPECT_TRUE(Map().Owner()->ActiveSelf());
    EXPECT_FALSE(pveviewtools::Shown(Map().titlePic));
    EXPECT_EQ(Title(), LanguageTool::GetTextByKey("brul_deep"));
    EXPECT_EQ(UIWorldMapScene::m_CopyMapScene()->mCampaignmapId, 102);
    EXPECT_EQ(UIWorldMapScene::m_CopyMapScene()->BattleID, "1_3");
    // The fade mask plays and goes a second later.
    EXPECT_EQ(FadeMasks(), 1u);
    ASSERT_NE(Host().anim.TryGet(), nullptr);
    EXPECT_TRUE(Host().anim->GetBool(UIWorldMapScene::kFadeParameter));
    Frames(27);  // 0.9 s of stepped frames
    EXPECT_EQ(FadeMasks(), 1u);
    // Together with the 27 frames before, 33 frames make 1.1 seconds, just past the mask's
    // one-second life.
    Frames(6);
    EXPECT_EQ(FadeMasks(), 0u);
}

// The page lookup fails after the views were switched, so only the title text and the page
// contents are left untouched.
TEST_F(WorldMapHostTest, AMissingDungeonPageKeepsTheTitleAndStillFades) {
    Host().RefreshCopyMap(999, "1_3");
    EXPECT_EQ(Title(), LanguageTool::GetTextByKey("brul_camp1"));
    EXPECT_TRUE(Logged("no dungeon page 999"));
    EXPECT_EQ(FadeMasks(), 1u);
}

TEST_F(WorldMapHostTest, BackWalksFromTheDungeonToTheCampaignToTheWorldMapToTheLobby) {
    Host().RefreshCopyMap(102, "1_3");
    Map().m_pageIndex = 0;
    // The stored page starts at 5 while the open page is 0. The value can then show the moment of
    // saving: it is still 5 after the first step back and becomes 0 on the second.
    engine::Prefs::SetInt(WarMap::PageKey(1), 5);

    Host().BackHome();  // the dungeon map back to its campaign map, with the campaign's title
    EXPECT_TRUE(UIWorldMapScene::NormalMap()->ActiveSelf());
    EXPECT_FALSE(UIWorldMapScene::DungeonMap()->ActiveSelf());
    EXPECT_TRUE(Map().Owner()->ActiveSelf());
    EXPECT_TRUE(pveviewtools::Shown(Map().titlePic));
    EXPECT_EQ(Title(), LanguageTool::GetTextByKey("brul_camp1"));
    EXPECT_EQ(engine::Prefs::GetInt(WarMap::PageKey(1), -1), 5);  // the page is not stored yet

    Host().BackHome();  // the campaign map back to the world map, the page stored
    EXPECT_FALSE(Map().Owner()->ActiveSelf());
    EXPECT_TRUE(Scene().worldMapScene->ActiveSelf());
    EXPECT_EQ(engine::Prefs::GetInt(WarMap::PageKey(1), -1), 0);
    // The PvE scene is still up on the world map; only the third step switches it off.
    EXPECT_TRUE(pve->Owner()->ActiveSelf());

    Host().BackHome();  // the world map back to the lobby
    EXPECT_FALSE(pve->Owner()->ActiveSelf());
    EXPECT_TRUE(lobby->m_mainGroup->ActiveSelf());
    EXPECT_FALSE(pveviewtools::Shown(Host().CloseBtn));
}

TEST_F(WorldMapHostTest, EveryStepBackReportsTheTapToTheTutorialForm) {
    Tutorial().formExists = true;
    // Steps recorded while the fixture opened the map are dropped, so the list holds only the two
    // taps.
    Tutorial().steps.clear();
    Host().BackHome();
    Host().BackHome();
    // The first step leaves the campaign map and the second the world map, and both report the
    // same tutorial step. The report needs only the tutorial form to exist, not a running guide.
    EXPECT_EQ(Tutorial().steps, (std::vector<std::string>{"17 0", "17 0"}));
}

TEST_F(WorldMapHostTest, TheCloseButtonFollowsTheSwitchAndTheDungeonMapCloses) {
    Host().RefreshCopyMap(102, "1_3");
    Host().IsShowCloseBtn(true);
    EXPECT_TRUE(pveviewtools::Shown(Host().CloseBtn));
    // Showing the close button also closes the dungeon map, even though the argument is true.
    EXPECT_FALSE(UIWorldMapScene::DungeonMap()->ActiveSelf());
    Host().IsShowCloseBtn(false);
    EXPECT_FALSE(pveviewtools::Shown(Host().CloseBtn));
}

TEST_F(WorldMapHostTest, TheLobbysWorldMapSwitchDrivesTheHostsCloseButton) {
    lobby->ShowWorldMapUI(true);
    EXPECT_TRUE(pveviewtools::Shown(Host().CloseBtn));
    lobby->ShowWorldMapUI(false);
    EXPECT_FALSE(pveviewtools::Shown(Host().CloseBtn));
    // The lobby's field and its accessor must both lead to the host's own object.
    EXPECT_EQ(lobby->m_UIWorldMapScene.TryGet(), Host().Owner());
    EXPECT_EQ(lobby->M_UIWorldMapScene(), Host().Owner());
}

// The campaign map's own buttons, each tapped by a finger where it stands on the shown map.
struct MapButtonCase {
    // The path is looked up from the campaign map's object, so it starts at goUI.
    const char* path;
    // May be empty; it runs once the map is shown and before the tap, for buttons that need a shop
    // or a card manager to exist.
    std::function<void(GameMain&)> prepare;
    std::function<void(GameMain&)> check;
};

// Compares whole log entries, so an expected count of 1 also fails when a tap opens its target
// twice.
std::size_t Recorded(const std::string& entry) {
    const auto& log = CallLog::Entries();
    return static_cast<std::size_t>(std::count(log.begin(), log.end(), entry));
}

class WarMapButtonTest : public WorldMapHostTest, public ::testing::WithParamInterface<MapButtonCase> {};

// Sends a real tap through hit testing instead of calling the button's handler, so a button that
// is hidden, off the screen or covered by another object fails here.
TEST_P(WarMapButtonTest, ATapOnTheButtonOpensWhereItLeads) {
    const MapButtonCase& c = GetParam();
    lobby->ShowWorldMapUI(true);
    Scene().ShowWarMap(1, 0);
    Frames(2);
    if (c.prepare) c.prepare(*lobby);
    engine::Transform* at = Map().Owner()->GetTransform()->Find(c.path);
    ASSERT_NE(at, nullptr);
    engine::SceneObject* button = at->Owner();
    ASSERT_TRUE(button->ActiveInHierarchy());
    const std::optional<engine::Vector2> point = engine::InputDriver::ScreenPointOf(button);
    ASSERT_TRUE(point.has_value());
    ASSERT_NE(engine::UiInput::Current(), nullptr);
    engine::SceneObject* hit = engine::UiInput::Current()->HitTestTop(*point).Object();
    ASSERT_NE(hit, nullptr);
    std::string front;
    // Builds the hit object's path from the root down, so that a failure names what lies in front
    // of the button.
    for (const engine::Transform* t = hit->GetTransform(); t != nullptr; t = t->Parent()) front = "/" + t->Owner()->Name() + front;
    // The topmost object may be a child of the button, such as its label, so the test compares the
    // object that would handle the click and not the one that was hit.
    ASSERT_EQ(engine::pointer::HandlerOf(hit, engine::PointerEventKind::Click), button) << "front: " << front;
    // Cleared after the preparation, so that only entries caused by the tap are counted.
    CallLog::Clear();
    engine::InputDriver finger(*engine::Runtime::Current());
    finger.Press(*point);
    finger.Release();
    c.check(*lobby);
}

// The shop and card package buttons expect the same log entry, since both open the shop with 0.
// The test runs once for each button.
INSTANTIATE_TEST_SUITE_P(
    CampaignMap, WarMapButtonTest,
    ::testing::Values(
        MapButtonCase{"goUI/ButtonEnterShop", [](GameMain&) { RecordingShopHooks::Current().shopExists = true; },
                      [](GameMain&) { EXPECT_EQ(Recorded("ShopControl.Show 0"), 1u); }},
        MapButtonCase{"goUI/ButtonCardPackage", [](GameMain&) { RecordingShopHooks::Current().shopExists = true; },
                      [](GameMain&) { EXPECT_EQ(Recorded("ShopControl.Show 0"), 1u); }},
        MapButtonCase{"goUI/ButtonAchivement", {},
                      [](GameMain& g) {
                          EXPECT_EQ(Recorded("UIManager.Open AchievementControl"), 1u);
                          // Opening the achievements also hides the lobby's main animation object.
                          EXPECT_FALSE(g.m_mainUIAnima->ActiveSelf());
                      }},
        MapButtonCase{"goUI/ButtonDeck",
                      [](GameMain& g) {
                          RecordingCardHooks& cards = RecordingCardHooks::InSlot();
                          cards.cardManagerObject = engine::SceneObject::CreateUi("UICardManagerForm");
                          cards.cardManagerObject->SetActive(false);
                          // The lobby lets go of any card manager it held, so that the load below
                          // starts with none. The stand-by object is created inactive, which makes
                          // its being active after the tap a real change.
                          g.m_UICardManager = nullptr;
                          g.LoadCardManagerUI();
                      },
                      [](GameMain&) {
                          RecordingCardHooks& cards = RecordingCardHooks::InSlot();
                          EXPECT_EQ(Recorded("CardControl.Show"), 1u);
                          EXPECT_TRUE(cards.cardManagerObject->ActiveSelf());
                          // The card manager comes back to the campaign map, which it covers meanwhile.
                          EXPECT_EQ(cards.shownLastCavas.TryGet(), WarMap::Instance()->Owner());
                          // The campaign map is hidden while the card manager covers it, and its
                          // object is kept as the one to return to.
                          EXPECT_FALSE(WarMap::Instance()->Owner()->ActiveSelf());
                      }},
        MapButtonCase{"goUI/ButtonBack", {},
                      [](GameMain&) {
                          // The campaign map back to the world map.
                          EXPECT_FALSE(WarMap::Instance()->Owner()->ActiveSelf());
                          EXPECT_TRUE(ScenePVE::Instance()->worldMapScene->ActiveSelf());
                      }}),
    [](const ::testing::TestParamInfo<MapButtonCase>& info) {
        // Test names may not contain a slash, so only the part after the last one is used:
        // "goUI/ButtonDeck" gives "ButtonDeck". The last parts must therefore differ between
        // cases.
        std::string name = info.param.path;
        return name.substr(name.rfind('/') + 1);
    });

}  // namespace UIWorldMapScene_test
