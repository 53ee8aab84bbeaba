// The star-sea road on the hub's real link to the local game server playing the PvE family's script: the
// tournament lobby's star-sea entry asks for the entry info, the ticket popup opens and buys the ticket,
// the lobby enters the star sea, and the run's answer opens the expedition view on the normal map.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/core/GameCenter.h"
#include "config/tables/PlayerTables.h"
#include "config/tables/PveTables.h"
#include "net/MessageCatalogue.h"
#include "net/Networker.h"
#include "protocol/Protocol.h"
#include "protocol/xinghai/XinghaiMessages.h"
#include "pve/OceanStarSystem.h"
#include "pve/PveSetup.h"
#include "pve/screens/PveTournament.h"
#include "pve/screens/Purchase.h"
#include "support/pvp/screens/TournamentTestFixture.h"
#include "support/FamilyScriptClasses.h"
#include "support/LocalGameServer.h"
#include "support/WaitBounds.h"

namespace StarSeaLoopback_thread_test {

using pveview::PveTournament;

class StarSeaLoopbackTest : public tournamenttest::TournamentTest {
protected:
    void SetUp() override {
        TournamentTest::SetUp();
        InstallPve();
        GameCenter::oceanStarSystem = std::make_unique<OceanStarSystem>();
        // The script's run: stages 1101 to 1109 of library 11, the normal difficulty.
        T_oceanBean ocean;
        ocean.SetId(1);
        ocean.SetDifficulty(0);
        ocean.SetLibrary(11);
        LoadTable(SrcFactory::t_oceanContainer, std::vector<T_oceanBean>{ocean});
        std::vector<T_oceanlibraryBean> stages;
        for (int k = 1; k <= 9; ++k) {
            T_oceanlibraryBean row;
            row.SetId(std::to_string(1100 + k));
            row.SetLibrary_id(11);
            row.SetIcon("star_isle");
            row.SetPicture("[]");
            row.SetReward("[[0,100]]");
            stages.push_back(row);
        }
        LoadTable(SrcFactory::t_oceanlibraryContainer, stages);
        T_globalBean prices;
        prices.SetId(Purchase::kPriceRow);
        prices.SetStringValue("[[0,100];[13,20];[13,40]]");
        LoadTable(SrcFactory::t_globalContainer, std::vector<T_globalBean>{prices});
        Player::PlayerData->Diamonds = 50;

        protocol::RegisterAll(catalogue);
        AddFamilyScriptClasses(classes);
        LocalGameServer::Options options;
        options.catalogue = &catalogue;
        server = std::make_unique<LocalGameServer>(options);
        std::ifstream script(std::string(CARDCLIENT_SERVER_SCRIPTS_DIR) + "/pve.json");
        server->LoadScript(nlohmann::json::parse(script), classes);

        // The kit recorded the requests; the hub's link goes back to a real socket to the server.
        Networker& net = *GameCenter::networker;
        net.Initialize();
        net.IP = "127.0.0.1";
        net.Port = server->Port();
        auto connected = std::make_shared<std::atomic<int>>(0);
        net.Connect([connected](bool ok, const std::string&) { connected->store(ok ? 1 : 2); });
        ASSERT_TRUE(Pump([&] { return connected->load() != 0; }, "the connect"));
        ASSERT_EQ(connected->load(), 1);
        net.StartThread();
        scene = Scene();
        ASSERT_NE(scene, nullptr);
    }

    void TearDown() override {
        if (GameCenter::networker) GameCenter::networker->Uninitialize();
        server.reset();
        TournamentTest::TearDown();
    }

    // Runs frames and the hub's steps (which dispatch the link's answers) until `done` holds.
    bool Pump(const std::function<bool()>& done, const std::string& what) {
        const auto end = std::chrono::steady_clock::now() + testsupport::WaitBound(std::chrono::seconds(10));
        while (std::chrono::steady_clock::now() < end) {
            GameCenter::FixedUpdate(1.0f / 30);
            GameCenter::Update(1.0f / 30);
            Frames(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ADD_FAILURE() << "timed out waiting for " << what;
        return false;
    }

    MessageCatalogue catalogue;
    ScriptCatalogue classes;
    std::unique_ptr<LocalGameServer> server;
    SceneTournament* scene = nullptr;
};

TEST_F(StarSeaLoopbackTest, TheEntryTicketAndEnterAnswersOpenTheViewOnTheNormalMap) {
    // The star-sea entry asks for the day's entry info; without a ticket the popup opens.
    scene->ShowTournament(TournamentType::StarSeaExpedition);
    ASSERT_TRUE(server->WaitForRequest(ReqXinghaiEnterInfoMessage::ID).has_value());
    Purchase* popup = nullptr;
    ASSERT_TRUE(Pump(
        [&] {
            popup = scene->purchasePanle->GetComponent<Purchase>();
            return popup != nullptr && scene->purchasePanle->ActiveSelf();
        },
        "the ticket popup"));
    EXPECT_EQ(popup->HaveTicket, 0);
    EXPECT_EQ(popup->CurrencyType, 13);
    EXPECT_EQ(popup->CurrencyCount, 20);

    // Buying: the server sells the ticket, and its answer makes the lobby enter the star sea.
    popup->OnBuy();
    ASSERT_TRUE(server->WaitForRequest(ReqBuyXinghaiTicketMessage::ID).has_value());
    ASSERT_TRUE(Pump([] { return PveTournament::Instance() != nullptr && PveTournament::Instance()->CanvasShown(); },
                     "the star-sea view"));
    EXPECT_TRUE(server->WaitForRequest(ReqEnterXinghaiMessage::ID).has_value());

    PveTournament& view = *PveTournament::Instance();
    const OceanStarSystem& ocean = *CurrentOceanStarSystem();
    ASSERT_EQ(ocean.CurStarOceanLevelMap.size(), 9u);
    EXPECT_EQ(ocean.CurStarOceanDifficultyLevel, StarOceanDifficultyLevelEnum::StarOceanDifficultyLevel_Normal);
    EXPECT_TRUE(view.NormalMap->ActiveSelf());
    EXPECT_FALSE(view.NightmareMap->ActiveSelf());
    EXPECT_FALSE(view.HellMap->ActiveSelf());
    EXPECT_FALSE(tournamenttest::Shown(scene->imageTournamentList));
    for (std::size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(view.mapList[i]->m_starOceanID, std::to_string(1101 + i)) << i;
    }
    EXPECT_EQ(view.mapList[9]->m_starOceanID, "") << "the nightmare map is not drawn";
    EXPECT_FALSE(view.mapList[0]->isLock);
    EXPECT_TRUE(view.mapList[1]->isLock) << "no stage beaten yet";
}

}  // namespace StarSeaLoopback_thread_test
