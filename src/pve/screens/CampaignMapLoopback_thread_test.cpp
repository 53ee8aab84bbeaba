// The campaign map on the hub's real link to the local game server: the PvE scene opened as the client
// opens it, a stage challenged from its node and description, the server's start and first-win answers,
// and the lobby's battle return reopening the map with the stage's gold reward.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "app/core/GameCenter.h"
#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/NewWorldMap.h"
#include "config/DeckRecord.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/pve/PveMessages.h"
#include "protocol/records/RewardRecords.h"
#include "pve/screens/BattleItem.h"
#include "pve/screens/ScenePVE.h"
#include "pve/screens/UIWorldMapScene.h"
#include "pve/screens/ViewTools.h"
#include "support/pve/screens/WarMapTestFixture.h"
#include "support/LocalGameServer.h"
#include "ui/framework/UIManager.h"
#include "support/WaitBounds.h"

namespace CampaignMapLoopback_thread_test {

using namespace warmaptest;
using pveview::ScenePVE;
using pveview::UIWorldMapScene;
using pveview::WarMap;

// The deck is given this id and the server's copy of the request is compared with it, which shows
// that the chosen deck travels through the message.
constexpr std::int64_t kGroupId = 7001;

// Replaces the kit's recorded link with a real socket to a server in the same process. SetUp
// prepares rows, player and deck, starts the server, connects, and only then opens the lobby and
// the PvE scene, so whatever those send already goes over the real link.
class CampaignMapLoopbackTest : public WarMapTest {
protected:
    void SetUp() override {
        WarMapTest::SetUp();
        Pages({{.id = 101, .campaign = 1, .stages = "[\"1_1\",\"1_2\"]"}});
        Stages({{.id = "1_1", .unlock = 1, .cost = 1, .gold1 = "[[0,500]]"}, {.id = "1_2", .relation = "[\"1_1\"]"}});
        EnergyRows();
        Player::PlayerData->PlayerId = 10001;
        Player::PlayerData->Vitality = 10;
        auto deck = std::make_shared<DeckRecord>();
        for (int i = 0; i < 30; ++i) deck->Deck.push_back(1001);
        deck->GroupId = kGroupId;
        Player::PlayerData->DeckList = {deck};
        Player::CurrentDeckNumber(0);

        // The server decodes requests with this catalogue, so the messages are registered before
        // it is built.
        protocol::RegisterAll(catalogue);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        // The stage challenge: the start answer, then the result of a won battle with 500 gold.
        server->On(ReqChallengeBattleMessage::ID, [](LocalGameServer::Connection& c, const ServerRequest& r) {
            // A request of another type gives null here, and the answer then falls back to zero
            // and empty values instead of dereferencing it.
            const auto* asked = dynamic_cast<const ReqChallengeBattleMessage*>(r.message.get());
            ResChallengeBattleMessage start;
            start.BattleId(asked != nullptr ? asked->BattleId() : 0);
            start.BarrierId(asked != nullptr ? asked->BarrierId() : "");
            start.CardGroupId(asked != nullptr ? asked->CardGroupId() : 0);
            start.Result(0);
            // The start answer is sent before the result on the same connection, so the client
            // receives the two in that order.
            c.Send(start);
            ResChallengeBattleResultMessage result;
            result.BattleId(start.BattleId());
            result.BarrierId(asked != nullptr ? asked->BarrierId() : "");
            result.Winner(0);
            result.Result(0);
            auto gold = std::make_shared<Reward>();
            gold->RewardType(static_cast<::RewardType>(0));
            gold->RewardNumber(500);
            result.Rewards({gold});
            c.Send(result);
        });

        // The kit recorded the requests; the hub's link goes back to a real socket to the server.
        Networker& net = *GameCenter::networker;
        net.Initialize();
        net.IP = "127.0.0.1";
        // The port is read from the running server, so it has to exist by now.
        net.Port = server->Port();
        // 0 means no answer yet, 1 connected, 2 refused. The callback holds its own share of the
        // counter, so it may still fire after the wait has timed out and SetUp has returned.
        auto connected = std::make_shared<std::atomic<int>>(0);
        net.Connect([connected](bool ok, const std::string&) { connected->store(ok ? 1 : 2); });
        ASSERT_TRUE(Pump([&] { return connected->load() != 0; }, "the connect"));
        ASSERT_EQ(connected->load(), 1);
        net.StartThread();

        lobby = lobbytest::LobbyTest::Open();
        ASSERT_NE(lobby, nullptr);
        AppHook<PveHooks>::Current().OpenWorldMap(nullptr);
        ASSERT_TRUE(Pump([] { return ScenePVE::Instance() != nullptr && UIWorldMapScene::Instance() != nullptr; },
                         "the PvE scene and the campaign map host"));
    }

    void TearDown() override {
        // The client's link is closed first, then the server, then the base fixture, so the link
        // is not left running against a server that is gone. The link is tested for null because a
        // failed SetUp also ends here.
        if (GameCenter::networker) GameCenter::networker->Uninitialize();
        server.reset();
        WarMapTest::TearDown();
    }

    // Runs frames and the hub's fixed step (which dispatches the link's answers) until `done` holds.
    bool Pump(const std::function<bool()>& done, const std::string& what) {
        // The deadline uses the steady clock, so changes of the system time do not shorten or
        // stretch the wait. The condition is tested after a round of updates, so even one that
        // already holds costs a frame.
        const auto end = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
        while (std::chrono::steady_clock::now() < end) {
            GameCenter::FixedUpdate(1.0f / 30);
            GameCenter::Update(1.0f / 30);
            Frames(1);
            if (done()) return true;
            // The short sleep lets the socket and server threads run between rounds.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "timed out waiting for " << what;
        // The failure is already recorded; false lets the caller stop with an assertion instead of
        // going on without the awaited state.
        return false;
    }

    // Declared before the server, which keeps a pointer to it: members are destroyed in reverse
    // order, so the catalogue outlives its user.
    MessageCatalogue catalogue;
    std::unique_ptr<LocalGameServer> server;
    GameMain* lobby = nullptr;
};

TEST_F(CampaignMapLoopbackTest, AStageChallengedFromItsNodeReachesTheServerAndTheBattleReturnShowsTheGold) {
    ScenePVE::Instance()->ShowWarMap(1, 1);
    Frames(2);  // the nodes start and find their map
    WarMap* map = WarMap::Instance();
    ASSERT_NE(map, nullptr);
    // Any open description is closed first, so the one expected below can only come from the tap.
    map->CloseDesc();
    pveview::BattleItem* node = Node(*map, "1_1");
    ASSERT_NE(node, nullptr);
    node->OnClick();
    Frames(1);
    ASSERT_TRUE(pveviewtools::Shown(map->goBattleDesc));
    clock->Advance(3.0);
    map->ChallengeBattle();

    // This waits for the server's side of the link; the client's side needs Pump, because answers
    // are dispatched in the hub's fixed step.
    const auto request = server->WaitForRequest(ReqChallengeBattleMessage::ID);
    ASSERT_TRUE(request.has_value());
    const auto* challenge = dynamic_cast<const ReqChallengeBattleMessage*>(request->message.get());
    ASSERT_NE(challenge, nullptr);
    EXPECT_EQ(challenge->BattleId(), 1);
    // The barrier is the full stage id, while the battle id is only the campaign number in front
    // of the underscore.
    EXPECT_EQ(challenge->BarrierId(), "1_1");
    EXPECT_EQ(challenge->CardGroupId(), kGroupId);
    ASSERT_TRUE(Pump([] { return Player::GetStageRecord(1, 1) != nullptr && Player::GetStageRecord(1, 1)->Wins == 1; },
                     "the first win"));
    // The battle hides the map host, the canvas and the description but does not destroy them,
    // which is why the map pointer is used again after the return.
    EXPECT_FALSE(UIWorldMapScene::Instance()->Owner()->ActiveSelf());
    EXPECT_FALSE(ScenePVE::Instance()->CanvasPVE->ActiveSelf());
    EXPECT_FALSE(pveviewtools::Shown(map->goBattleDesc));
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::PVE);
    // The gold waits in the hook until the lobby's return shows it, and closing the bonus panel
    // sets it back to 0.
    EXPECT_EQ(AppHook<PveHooks>::Current().GoldReward(), 500);

    lobby->ExitBattle();
    EXPECT_TRUE(UIWorldMapScene::Instance()->Owner()->ActiveSelf());
    EXPECT_TRUE(ScenePVE::Instance()->CanvasPVE->ActiveSelf());
    EXPECT_TRUE(map->Owner()->ActiveInHierarchy());
    EXPECT_TRUE(pveviewtools::Shown(map->goBattleBonus));
    EXPECT_NE(map->textFinalBonus->text.find("500"), std::string::npos) << map->textFinalBonus->text;
    map->CloseBattleBonus();
    EXPECT_FALSE(pveviewtools::Shown(map->goBattleBonus));
    EXPECT_EQ(AppHook<PveHooks>::Current().GoldReward(), 0);
}

}  // namespace CampaignMapLoopback_thread_test
