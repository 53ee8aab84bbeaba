#pragma once

// Shared by the PvE scene tests: the campaign map's test kit with the lobby, the PvE scene and the campaign
// map host opened as the client opens them, over two small campaigns.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ClientSetting.h"
#include "app/lobby/GameMain.h"
#include "app/lobby/NewWorldMap.h"
#include "protocol/pve/PveMessages.h"
#include "pve/screens/ScenePVE.h"
#include "pve/screens/UIWorldMapScene.h"
#include "support/pve/screens/WarMapTestFixture.h"
#include "ui/framework/UIManager.h"

namespace pvescenetest {

using pveview::ScenePVE;
using pveview::UIWorldMapScene;
using pveview::WarMap;

class ScenePveTest : public warmaptest::WarMapTest {
protected:
    void SetUp() override {
        WarMapTest::SetUp();
        Campaign(2, "camp2");
        // Campaign 1 has a dungeon page (102) behind its portal stage 1_3.
        Pages({{.id = 101, .campaign = 1, .stages = "[\"1_1\",\"1_2\",\"1_3\"]"},
               {.id = 102, .campaign = 1, .stages = "[\"1_11\"]", .dungeon = 1, .portal = "1_3", .name = "deep"},
               {.id = 201, .campaign = 2, .stages = "[\"2_1\"]"}});
        Stages({{.id = "1_1", .unlock = 1},
                {.id = "1_2", .relation = "[\"1_1\"]"},
                {.id = "1_3", .type = 3, .unlock = 1, .transfer = 102},
                {.id = "1_11", .page = 102, .unlock = 1},
                {.id = "2_1", .page = 201, .unlock = 1}});
        ClientSetting::Account = "acc-9";
        Player::PlayerData->PlayerId = 42;
        lobby = lobbytest::LobbyTest::Open();
        ASSERT_NE(lobby, nullptr);
        Frames(1);  // the lobby starts and opens the campaign map host
        pve = UIManager::Instance().Open<NewWorldMap>(UILevelDefine::KNone, NewWorldMap::kTemplate);
        ASSERT_NE(pve, nullptr);
        Frames(1);
        ASSERT_NE(ScenePVE::Instance(), nullptr);
        ASSERT_NE(UIWorldMapScene::Instance(), nullptr);
        ASSERT_NE(WarMap::Instance(), nullptr);
        requests->sent.clear();
    }

    static ScenePVE& Scene() { return *ScenePVE::Instance(); }
    static WarMap& Map() { return *WarMap::Instance(); }
    bool DescShown() { return Map().goDesc && Map().goDesc->ActiveSelf(); }
    std::vector<std::int32_t> FailTimesRequests() {
        std::vector<std::int32_t> ids;
        for (const auto& sent : SentOf(ReqDungoenFailTimesMessage::ID)) {
            if (const auto* m = sent.As<ReqDungoenFailTimesMessage>()) ids.push_back(m->BattleId());
        }
        return ids;
    }

    GameMain* lobby = nullptr;
    NewWorldMap* pve = nullptr;
};

}  // namespace pvescenetest
