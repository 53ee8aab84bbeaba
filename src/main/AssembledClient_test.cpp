// The client as the start-up assembles it: each case builds its screens with the test kits of their
// layers, then runs the launch's install sequence, so every hook answers with the owner the client runs
// with, never a test's double.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/GameMain.h"
#include "app/core/GameMainSystem.h"
#include "app/lobby/LobbyNeighbours.h"
#include "support/app/lobby/LobbyTestFixture.h"
#include "app/player/Player.h"
#include "assets/loading/AssetManager.h"
#include "battle_view/screens/BattleUI_Sys.h"
#include "engine/input/InputDriver.h"
#include "engine/input/UiInput.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Selectable.h"
#include "foundation/DateTime.h"
#include "main/HookSlots.h"
#include "net/hooks/SdkHook.h"
#include "net/older/Network.h"
#include "support/pve/screens/PveSceneTestFixture.h"
#include "pvp/screens/PvpControl.h"
#include "rewards/signin/UISignWeekRewardForm.h"
#include "support/sdk/SdkTestSupport.h"
#include "shop/recharge/NewPlayerPeck.h"
#include "support/shop/recharge/RechargeTestSupport.h"
#include "shop/stores/ShopControl.h"
#include "ui/framework/UIManager.h"
#include "support/OlderLinkPeer.h"

namespace AssembledClient_test {

// The launch's install sequence, and the asset layer's manager that its first scene makes before any
// template loads.
void AssembleClient() {
    cardclient::InstallClientLayers();
    if (!AssetManager::HasInstance()) AssetManager::Create();
}

// ---- the lobby's older link ----

class AssembledLobbyTest : public lobbytest::LobbyTest {
protected:
    void SetUp() override {
        LobbyTest::SetUp();
        AssembleClient();
    }
};

TEST_F(AssembledLobbyTest, TheLobbyKeepAliveReachesTheFacadesOlderLink) {
    LobbyNeighbours* installed = AppHook<LobbyNeighbours>::Installed();
    ASSERT_NE(installed, nullptr);
    EXPECT_EQ(dynamic_cast<lobbytest::RecordingNeighbours*>(installed), nullptr) << "the fixture's double is replaced";
    olderpeer::OlderLinkPeer peer;
    Network::serverIP = "127.0.0.1";
    Network::serverPort = peer.Port();
    Network::linkLingerSeconds = 0.2;
    Network::Instance().Connect();
    ASSERT_NE(Network::Instance().GSLink(), nullptr);
    ASSERT_TRUE(peer.WaitForClient());

    GameMain* lobby = Open();
    ASSERT_NE(lobby, nullptr);
    lobby->HeartbeatTime = DateTime::Now();
    clock->Advance(30.001);
    lobby->SendHeartbeat();
    ASSERT_TRUE(peer.WaitForFrames(1));
    const std::vector<olderpeer::PeerFrame> frames = peer.Frames();
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].type, GameMain::C2S_HeartbeatReply);
    EXPECT_EQ(frames[0].type, 10011);
    Network::ResetStatics();
    EXPECT_TRUE(peer.WaitForClientClose());
}

// ---- the regional price list ----

class AssembledSdkTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        AssembleClient();
        // The UI root the hub opens under, as the UI manager's system makes it at start-up.
        UIManager::Initialize();
    }
};

TEST_F(AssembledSdkTest, ARegionalAccountAsksThePlatformForItsAreasPriceList) {
    // The login reply's area, as its handler hands it on.
    std::shared_ptr<SdkHook> sdk = Hook<SdkHook>::Require("the login reply");
    ASSERT_NE(sdk, nullptr);
    sdk->Area("泰国");
    EXPECT_EQ(Sdk().Area, "泰国");
    EXPECT_EQ(AppHook<SdkHooks>::Current().Area(), "泰国");
    host->ClearCalls();
    // The shop hub asks once for the platform's price lists as it is made.
    ASSERT_NE(ShopControl::Instance(), nullptr);
    Frames(1);
    const std::vector<sdktest::Sent> sent = SentCalls();
    EXPECT_NE(std::find(sent.begin(), sent.end(), sdktest::Func("ReqPayList", {"THB"})), sent.end());
}

// ---- the newbie offer's card ----

class AssembledRechargeTest : public rechargetest::RechargeTest {
protected:
    void SetUp() override {
        RechargeTest::SetUp();
        AssembleClient();
    }
};

TEST_F(AssembledRechargeTest, TheNewbieOffersCardTapOpensTheCardChoiceFormWithItsCards) {
    auto row = Special(RechargeGoods::Special::Balloon, "ballon", 6);
    row->SetLimit(0);
    row->SetRewardList({{23, 1, 1001, 1002}, {13, 100}});
    ShopControl* hub = ShopControl::Instance();
    ASSERT_NE(hub, nullptr);
    hub->Show(6);
    Frames(1);
    ASSERT_TRUE(NewPlayerPeck::Instance);
    NewPlayerPeck& offer = *NewPlayerPeck::Instance.Get();
    ASSERT_FALSE(offer.ItemBtns.empty());
    EXPECT_EQ(engine::SceneObject::FindComponent<UISignWeekRewardForm>(), nullptr);

    offer.ItemBtns[0]->Press();
    UISignWeekRewardForm* form = engine::SceneObject::FindComponent<UISignWeekRewardForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->Owner()->ActiveInHierarchy());
    // One preview cell per candidate card of the offer's range entry.
    EXPECT_EQ(form->items.size(), 2u);
}

// ---- back from a campaign battle ----

class AssembledCampaignTest : public pvescenetest::ScenePveTest {
protected:
    void SetUp() override {
        ScenePveTest::SetUp();
        AssembleClient();
    }
};

TEST_F(AssembledCampaignTest, LeavingACampaignBattleReturnsToTheCampaignMap) {
    Scene().ShowWarMap(1, 0);
    ASSERT_TRUE(Map().Owner()->ActiveSelf());
    // The battle took the screen: the campaign map and the PvE canvas went out of sight.
    Map().Owner()->SetActive(false);
    Scene().CanvasPVE->SetActive(false);
    Player::curMapID = 1;
    ASSERT_NE(GameCenter::gameMainSystem, nullptr);
    GameCenter::gameMainSystem->PreBattlePage = PreBattlePageKind::PVE;

    lobby->ExitBattle();
    ASSERT_NE(pveview::WarMap::Instance(), nullptr);
    EXPECT_TRUE(Map().Owner()->ActiveSelf());
    EXPECT_EQ(Map().m_mapID, 1);
    EXPECT_TRUE(Scene().CanvasPVE->ActiveSelf());
}

// A lost campaign battle left through one of its leave buttons goes back through the PvE screen's way
// home: the campaign map gives way to the world map.
TEST_F(AssembledCampaignTest, LeavingALostCampaignBattleGoesBackThroughThePveHome) {
    Scene().ShowWarMap(1, 0);
    ASSERT_TRUE(Map().Owner()->ActiveSelf());
    ASSERT_TRUE(Scene().CanvasPVE->ActiveInHierarchy());
    BattleUI_Sys* battle = engine::SceneObject::Create("BattleUI_Sys")->AddComponent<BattleUI_Sys>();
    battle->CloseAllFace();
    EXPECT_FALSE(Map().Owner()->ActiveSelf());
    EXPECT_TRUE(Scene().worldMapScene->ActiveSelf());
}

// ---- the lobby's entrances after a screen is left ----

// Leaving the shop gives the lobby back whole: its main group, which holds the PvP entrance, stays up, and
// a finger on the entrance opens the PvP lobby.
TEST_F(AssembledCampaignTest, LeavingTheShopKeepsThePvpEntranceOpeningThePvpLobby) {
    ASSERT_NE(lobby->m_worldMap.TryGet(), nullptr) << "the lobby holds its world map";
    Frames(2);
    lobby->ShowMainUIAnima(true);
    ASSERT_NE(lobby->PvpBtn.TryGet(), nullptr);
    engine::SceneObject* entrance = lobby->PvpBtn->Owner();
    ASSERT_TRUE(entrance->ActiveInHierarchy());

    ShopControl* hub = ShopControl::Instance();
    ASSERT_NE(hub, nullptr);
    hub->Show(0);
    Frames(1);
    hub->BackOnClick();
    Frames(1);
    std::string hidden;
    for (engine::Transform* t = entrance->GetTransform(); t != nullptr; t = t->Parent()) {
        if (!t->Owner()->ActiveSelf()) hidden += " " + t->Owner()->Name();
    }
    ASSERT_TRUE(entrance->ActiveInHierarchy()) << "switched off:" << hidden;

    if (engine::UiInput::Current() == nullptr) engine::SceneObject::Create("EventSystem")->AddComponent<engine::UiInput>();
    const std::optional<engine::Vector2> at = engine::InputDriver::ScreenPointOf(entrance);
    ASSERT_TRUE(at.has_value());
    const engine::SceneObject* top = engine::UiInput::Current()->HitTestTop(*at).Object();
    ASSERT_EQ(top, entrance) << "in front: " << (top ? top->Name() : "nothing");
    engine::InputDriver finger(Rt());
    finger.Press(*at);
    finger.Release();
    PvpControl* pvp = PvpControl::Instance.TryGet();
    ASSERT_NE(pvp, nullptr) << "the tap opened no PvP lobby";
    EXPECT_TRUE(pvp->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(lobby->isPVPShow());
}

}  // namespace AssembledClient_test
