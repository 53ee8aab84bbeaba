#pragma once

// Shared by the tournament lobby's tests: the PvP kit with the treasury, magic-box and weekly systems in the
// hub, t_function rows for the events, the lobby opened by its own Instance from its template, and a star-sea
// hook that records what it was asked and answers a chosen ticket state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/GameCenter.h"
#include "app/hooks/AppHook.h"
#include "app/player/PlayerSaveData.h"
#include "config/tables/PlayerTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/WallClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "pvp/MagicBoxPVPSystem.h"
#include "support/pvp/PvpTestFixture.h"
#include "pvp/TreasuryPVPSystem.h"
#include "pvp/hooks/StarSeaHook.h"
#include "support/RecordingStarSea.h"
#include "pvp/screens/SceneTournament.h"
#include "support/ui/UiTestFixtures.h"

namespace tournamenttest {

inline std::string TextOf(const engine::Ref<engine::Text>& t) { return t ? t->GetText() : std::string("<none>"); }
inline bool Shown(const engine::Ref<engine::SceneObject>& o) { return o && o->ActiveInHierarchy(); }

using ::RecordingStarSea;

class TournamentTest : public pvptest::PVPSystemTest {
protected:
    void SetUp() override {
        PVPSystemTest::SetUp();
        LoadKeys({
            {.key = "brul_远征星海解锁提示", .en = "star sea at {0}"},
            {.key = "brul_金库争夺解锁提示", .en = "treasury at {0}"},
            {.key = "brul_远征星海描述", .en = "star sea opens at {0}"},
            {.key = "brul_星海新手祝福", .en = "newbie {0}"},
            {.key = "brul_下周开放时间", .en = "next {0} {1:D2}:{2:D2}-{3:D2}:{4:D2}"},
        });
        Player::EnsureSaveData();
        GameCenter::treasurePVPSystem = std::make_unique<TreasuryPVPSystem>();
        GameCenter::magicBoxSystem = std::make_unique<MagicBoxPVPSystem>();
        starSea = std::make_shared<RecordingStarSea>();
        AppHook<StarSeaHook>::Set(starSea);
        Functions(true, true, true);
        lobby = Lobby();
    }

    void TearDown() override {
        SceneTournament::ResetStatics();
        PVPSystemTest::TearDown();
    }

    TreasuryPVPSystem& Treasury() { return *CurrentTreasurySystem(); }

    // t_function rows 2, 9, 10 and 24 as newcomer-win thresholds: 0 unlocks, 2 locks while the player has none.
    void Functions(bool starSeaOpen, bool treasuryOpen, bool boxOpen) {
        const auto row = [](std::int32_t id, std::int32_t value) {
            T_functionBean b;
            b.SetId(id);
            b.SetType(31);
            b.SetValue(value);
            return b;
        };
        LoadTable(SrcFactory::t_functionContainer,
                  std::vector<T_functionBean>{row(2, 0), row(9, boxOpen ? 0 : 2), row(10, starSeaOpen ? 0 : 2),
                                              row(24, treasuryOpen ? 0 : 2)});
    }

    // The lobby as the main lobby's tournament entrance opens it, started.
    SceneTournament* Scene() {
        lobby->EnterTourments();
        Frames(1);
        SceneTournament* scene = SceneTournament::_instance.TryGet();
        EXPECT_NE(scene, nullptr);
        return scene;
    }

    std::shared_ptr<RecordingStarSea> starSea;
    GameMain* lobby = nullptr;
};

}  // namespace tournamenttest
