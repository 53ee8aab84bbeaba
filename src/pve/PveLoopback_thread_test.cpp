// The PvE layer on a real main link: the local game server plays the PvE family's script, and its sign-in
// batch and a stage result reach the campaign and PvE systems through the protocol's handlers.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "app/core/GameMainSystem.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "net/MessageCatalogue.h"
#include "protocol/Protocol.h"
#include "protocol/login/LoginMessages.h"
#include "protocol/player/PlayerHandlers.h"
#include "support/FamilyScriptClasses.h"
#include "support/LocalGameServer.h"
#include "support/LoopbackLink.h"
#include "support/pve/PveTestFixture.h"

namespace PveLoopback_thread_test {

using namespace pvetest;

class PveLoopbackTest : public PveTest {
protected:
    void SetUp() override {
        PveTest::SetUp();
        // The stages of the script's campaigns; 1_2 is a portal stage.
        StageTable({{"1_1"}, {"1_2", 1}, {.id = "3_12", .gold1 = "[[1,500]]", .cards1 = "[]"}});
        protocol::RegisterAll(catalogue);
        AddFamilyScriptClasses(classes);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        std::ifstream script(std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/pve.json");
        server->LoadScript(nlohmann::json::parse(script), classes);
        ASSERT_TRUE(link.Connect(*server, catalogue));
    }

    void TearDown() override {
        link.Close();
        server.reset();
        PveTest::TearDown();
    }

    MessageCatalogue catalogue;
    ScriptCatalogue classes;
    std::unique_ptr<LocalGameServer> server;
    loopbacklink::LoopbackLink link;
};

TEST_F(PveLoopbackTest, TheSignInsCampaignsAndVitalityThenAStageWinArriveOverTheLink) {
    link.net.SendMessage(ReqLoginUserForSDKMessage(), ReqLoginUserForSDKMessage::ID);
    ASSERT_TRUE(link.Pump([] { return Player::GetStageRecord(1, 2) != nullptr && Player::PlayerData->Vitality != 0; }));

    // The script's two campaigns, in its order: 3 first, then 1.
    EXPECT_EQ(Campaigns().battleIdList, (std::vector<std::int32_t>{3, 1}));
    EXPECT_EQ(WinsOf(3, 12), "1");
    EXPECT_EQ(WinsOf(1, 1), "3");
    EXPECT_EQ(WinsOf(1, 2), "1");
    EXPECT_EQ(Player::GetStageRecord(1, 2)->StageType, 1);
    // The base information sets the total to its fixed start; the campaigns add their challenges.
    EXPECT_EQ(Data().PVE_TotalNum, ResPlayerBaseInfoHandler::kPveTotalNum + 2 + 4 + 1);
    EXPECT_EQ(Data().PVE_SuccessNum, 1 + 3 + 1);
    EXPECT_EQ(Data().Vitality, 60);

    ReqChallengeBattleMessage challenge;
    challenge.BattleId(3);
    challenge.BarrierId("3_12");
    challenge.CardGroupId(5);
    link.net.SendMessage(challenge, ReqChallengeBattleMessage::ID);
    ASSERT_TRUE(link.Pump([] { return Player::GetStageRecord(3, 12)->Wins == 2; }));
    const auto stage = Player::GetStageRecord(3, 12);
    EXPECT_EQ(stage->Challenges, 3);
    EXPECT_TRUE(Pve().BattleResult);
    EXPECT_EQ(GameCenter::gameMainSystem->PreBattlePage, PreBattlePageKind::PVE);
    EXPECT_EQ(Player::curMapID, 3);
    EXPECT_EQ(Player::curBattleID, 12);
    // A second win: the table's second-win gold, read by the lobby's battle return.
    EXPECT_EQ(AppHook<PveHooks>::Current().GoldReward(), 40);
}

}  // namespace PveLoopback_thread_test
