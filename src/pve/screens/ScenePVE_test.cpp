// The PvE scene controller on its scene template, with the lobby and the campaign map host opened as the
// client opens them: campaign openings, the first-visit description, the way back and the older link's
// red-dot message.

#include <gtest/gtest.h>

#include "engine/prefs/Prefs.h"
#include "support/pve/screens/PveSceneTestFixture.h"

namespace ScenePVE_test {

using namespace pvescenetest;

// The lobby's m_worldMap must be the very component under test, because the lobby reaches the
// scene through that reference and a second copy would leave it driving the wrong object.
TEST_F(ScenePveTest, TheSceneWaitsHiddenAndTheWorldMapStoresItselfInTheLobby) {
    EXPECT_FALSE(pve->Owner()->ActiveSelf());
    EXPECT_EQ(lobby->m_worldMap.TryGet(), pve);
    EXPECT_EQ(Scene().CanvasPVE->Name(), "Canvas");
    // The campaign map sits where the stage nodes look for it.
    pve->Owner()->SetActive(true);
    Map().Owner()->SetActive(true);
    EXPECT_EQ(engine::SceneObject::Find("ScenePVE/Canvas/goWarMap"), Map().Owner());
}

// One call is followed through all its effects: the lobby's main group gives way to the scene, the
// request carries the campaign number, and both index preferences and the first-visit flag are
// stored as 1 under keys that begin with the account.
TEST_F(ScenePveTest, AFirstKindOneOpeningShowsTheWorldMapSendsTheRequestAndShowsTheDescriptionOnce) {
    Scene().ShowWarMap(1, 1);
    EXPECT_TRUE(pve->Owner()->ActiveSelf());
    EXPECT_FALSE(lobby->m_mainGroup->ActiveSelf());
    EXPECT_EQ(FailTimesRequests(), std::vector<std::int32_t>{1});
    EXPECT_EQ(Player::curMapID, 1);
    EXPECT_EQ(Map().m_mapID, 1);
    // The fallback of -1 is a value no opening here stores, so a missing key fails the check
    // instead of passing by chance.
    EXPECT_EQ(engine::Prefs::GetInt("acc-9WarIndex", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("acc-9MapIndex", -1), 1);
    EXPECT_EQ(engine::Prefs::GetInt("acc-9isFirstWarIndex_1", -1), 1);
    EXPECT_TRUE(DescShown());
    EXPECT_TRUE(Map().Owner()->ActiveInHierarchy());
    EXPECT_TRUE(Scene().CanvasPVE->ActiveSelf());
    EXPECT_TRUE(UIWorldMapScene::NormalMap()->ActiveSelf());
    EXPECT_FALSE(UIWorldMapScene::DungeonMap()->ActiveSelf());
    // The canvas is shown but the world map object inside the scene is not: the campaign map takes
    // its place until BackHome or ShowWorldMap brings it back.
    EXPECT_FALSE(Scene().worldMapScene->ActiveSelf());
    EXPECT_EQ(NodeIds(Map()), (std::vector<std::string>{"1_1", "1_2", "1_3"}));
}

// The cases share one scene and run in order, each building on the preferences the earlier ones
// left, so reordering them changes what they prove.
TEST_F(ScenePveTest, TheDescriptionStaysClosedOnLaterKindZeroAndGuidedOpenings) {
    struct Case {
        const char* name;
        std::int32_t campaign;
        std::int32_t kind;
        bool guiding;
    };
    Scene().ShowWarMap(1, 1);  // campaign 1 seen
    // The first opening left the description up; it is closed here so that DescShown tells whether
    // a later opening raises it again.
    Map().CloseDesc();
    const Case cases[] = {
        {"a second kind-1 opening", 1, 1, false},
        {"a kind-0 first opening", 2, 0, false},
        {"a first opening while the tutorial guides", 2, 1, true},
    };
    for (const Case& c : cases) {
        Tutorial().Guiding(c.guiding);
        Scene().ShowWarMap(c.campaign, c.kind);
        EXPECT_FALSE(DescShown()) << c.name;
        EXPECT_EQ(Map().m_mapID, c.campaign) << c.name;
    }
    // Neither the kind-0 opening nor the guided one uses up campaign 2's first visit, so its flag
    // still reads 0 and the unguided kind-1 opening below shows the description.
    EXPECT_EQ(engine::Prefs::GetInt("acc-9isFirstWarIndex_2", 0), 0);
    Tutorial().Guiding(false);
    Scene().ShowWarMap(2, 1);
    EXPECT_TRUE(DescShown());
}

// Zero is replaced by 1 only for the map and the preference: the request still carries 0, and
// curMapID keeps the 5 set beforehand.
TEST_F(ScenePveTest, CampaignZeroOpensCampaignOneAndKeepsTheCurrentMap) {
    Player::curMapID = 5;
    Scene().ShowWarMap(0, 1);
    EXPECT_EQ(FailTimesRequests(), std::vector<std::int32_t>{0});
    EXPECT_EQ(Player::curMapID, 5);
    EXPECT_EQ(Map().m_mapID, 1);
    EXPECT_EQ(engine::Prefs::GetInt("acc-9WarIndex", -1), 1);
}

// Two separate choices are checked: the current record is picked by campaign number, while the
// entered mark goes to the first unentered record in list order. With the list as empty, campaign
// 2, campaign 1, opening campaign 1 makes list[2] current but marks list[1].
TEST_F(ScenePveTest, TheOpenedCampaignsRecordBecomesCurrentAndTheFirstUnenteredIsMarked) {
    Record(2, 1);
    Record(1, 1);
    auto& list = Player::PlayerData->CampaignLogList;
    list.insert(list.begin(), nullptr);  // an empty entry is skipped
    Scene().ShowWarMap(1, 0);
    ASSERT_NE(Player::CurrentCampaignRecord, nullptr);
    EXPECT_EQ(Player::CurrentCampaignRecord->CampaignId, 1);
    EXPECT_TRUE(list[1]->Entered);   // campaign 2's record comes first in the list
    EXPECT_FALSE(list[2]->Entered);
}

TEST_F(ScenePveTest, BackHomeWalksFromTheCampaignMapToTheWorldMapThenToTheLobby) {
    Record(1, 1).Wins = 1;  // page 1 would be browsable
    Scene().ShowWarMap(1, 0);
    Map().m_pageIndex = 0;
    // The stored 7 differs from the page index 0, so reading 0 after BackHome proves that the way
    // back wrote the page.
    engine::Prefs::SetInt(WarMap::PageKey(1), 7);
    CallLog::Clear();
    Scene().BackHome();
    EXPECT_FALSE(Map().Owner()->ActiveSelf());
    EXPECT_TRUE(Scene().worldMapScene->ActiveSelf());
    EXPECT_EQ(engine::Prefs::GetInt(WarMap::PageKey(1), -1), 0);
    EXPECT_TRUE(pve->Owner()->ActiveSelf());
    EXPECT_FALSE(lobby->m_mainGroup->ActiveSelf());

    // With the campaign map already hidden, the same call now leaves the scene and gives the lobby
    // its main group back.
    Scene().BackHome();
    EXPECT_FALSE(pve->Owner()->ActiveSelf());
    EXPECT_TRUE(lobby->m_mainGroup->ActiveSelf());
}

TEST_F(ScenePveTest, BackHomeReportsTheBackTapToTheTutorialForm) {
    Scene().ShowWarMap(1, 0);
    Tutorial().formExists = true;
    // Steps recorded during the opening are dropped, so the single expected entry can come only
    // from BackHome.
    Tutorial().steps.clear();
    Scene().BackHome();
    EXPECT_EQ(Tutorial().steps, std::vector<std::string>{"17 0"});
}

TEST_F(ScenePveTest, ShowWorldMapSendsTheRedDotMessageOnlyWhileACampaignRecordIsNotEntered) {
    Record(1, 1);
    Scene().ShowWarMap(1, 0);  // marks the only record entered
    // Anything the opening itself sent is dropped, so the checks below see only what ShowWorldMap
    // sends.
    olderLink->sent.clear();
    Scene().ShowWorldMap();
    EXPECT_TRUE(SentOldLink().empty());
    EXPECT_FALSE(Map().Owner()->ActiveSelf());
    EXPECT_TRUE(Scene().worldMapScene->ActiveSelf());
    EXPECT_TRUE(Scene().CanvasPVE->ActiveSelf());

    Record(2, 1);  // a new campaign record, not yet entered
    Scene().ShowWorldMap();
    EXPECT_EQ(SentOldLink(), (std::vector<std::pair<std::int32_t, std::int32_t>>{{10014, 1}}));
    Scene().ShowWorldMap();
    EXPECT_EQ(SentOldLink().size(), 1u);
}

TEST_F(ScenePveTest, TheBackKeyOfTheSceneRunsBackHome) {
    Scene().ShowWarMap(1, 0);
    Map().CloseDesc();
    // The back key must give the same result as the first BackHome step: the campaign map closes
    // and the world map object appears, without leaving the scene.
    Back();
    EXPECT_FALSE(Map().Owner()->ActiveSelf());
    EXPECT_TRUE(Scene().worldMapScene->ActiveSelf());
}

}  // namespace ScenePVE_test
