#pragma once

// Shared by the world map tests: the PvE scene opened as the client opens it, over the eight campaigns
// with their function rows, the world map shown through the lobby, and presses at the lands' screen points
// as the map's own camera projects them.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/PlayerTables.h"
#include "engine/device/Device.h"
#include "engine/input/InputDriver.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "pve/screens/NewWorldMap.h"
#include "pve/screens/ViewTools.h"
#include "pve/screens/WorldMapProgress.h"
#include "support/pve/screens/PveSceneTestFixture.h"

namespace worldmaptest {

// The PvE layer's world map (the lobby holds it by its base of the same name).
using PveWorldMap = pveview::NewWorldMap;
using pveview::WorldMapProgress;
using pveview::WorldMapState;

// The tutorial stand-in that keeps the screen points it is given.
class PointKeepingTutorial : public modestest::RecordingTutorial {
public:
    void AddPosPoint(std::int32_t kind, std::vector<engine::Vector3> positions) override {
        points.emplace_back(kind, std::move(positions));
    }
    std::vector<std::pair<std::int32_t, std::vector<engine::Vector3>>> points;
};

class WorldMapTest : public pvescenetest::ScenePveTest {
protected:
    // Function 40 and up need this much power; the player's power decides which are open.
    static constexpr std::int32_t kPowerNeeded = 1000;

    void SetUp() override {
        ScenePveTest::SetUp();
        std::vector<uitest::LangRow> language = modestest::FormattedKeys();
        language.push_back({.key = "brul_战役开放条件", .en = "opens at {0}"});
        language.push_back({.key = "brul_战役解锁提示", .en = "unlocked {0}"});
        language.push_back({.key = "brul_世外桃源", .en = "Arcadia"});
        uitest::LoadLanguageTable(language);
        LanguageTool::LoadingLanguage();
        // Campaigns 3 and 8 have one page of one stage each; campaigns 4 to 7 have none.
        Pages({{.id = 101, .campaign = 1, .stages = "[\"1_1\",\"1_2\",\"1_3\"]"},
               {.id = 102, .campaign = 1, .stages = "[\"1_11\"]", .dungeon = 1, .portal = "1_3", .name = "deep"},
               {.id = 201, .campaign = 2, .stages = "[\"2_1\"]"},
               {.id = 301, .campaign = 3, .stages = "[\"3_1\"]"},
               {.id = 801, .campaign = 8, .stages = "[\"8_1\"]"}});
        Stages({{.id = "1_1", .unlock = 1},
                {.id = "1_2", .relation = "[\"1_1\"]"},
                {.id = "1_3", .type = 3, .unlock = 1, .transfer = 102},
                {.id = "1_11", .page = 102, .unlock = 1},
                {.id = "2_1", .page = 201, .unlock = 1},
                {.id = "3_1", .page = 301, .unlock = 1, .clearance = 2},
                {.id = "8_1", .page = 801, .unlock = 1}});
        for (std::int32_t id = 3; id <= 8; ++id) Campaign(id, "camp" + std::to_string(id));
        std::vector<T_functionBean> functions;
        for (std::int32_t id = 39; id <= 44; ++id) {
            T_functionBean f;
            f.SetId(id);
            f.SetType(2);  // the player's highest power
            f.SetValue(kPowerNeeded + id);
            functions.push_back(f);
        }
        LoadTable(SrcFactory::t_functionContainer, functions);
        lobby->ShowWorldMapUI(true);
        ASSERT_TRUE(Map3D().Owner()->ActiveInHierarchy());
    }

    static PveWorldMap& Map3D() { return *PveWorldMap::Instance(); }
    static WorldMapProgress& Widget(std::int32_t land) { return *Map3D().Progress(land); }
    static engine::Camera& MapCamera() { return *Map3D().m_camera.TryGet(); }
    static float CameraX() { return MapCamera().Owner()->GetTransform()->LocalPosition().x; }

    // The land's centre on the screen, through the map's camera.
    static engine::Vector2 LandPoint(std::int32_t land) {
        const engine::Vector3 p = MapCamera().WorldToScreenPoint(Map3D().Land(land)->GetTransform()->Position());
        return {p.x, p.y};
    }
    static float Material(std::int32_t land, const char* property) {
        auto* r = Map3D().Land(land)->GetComponent<engine::Renderer>();
        return r->materials().front()->GetFloat(property);
    }

    void Bought(std::vector<std::int32_t> ids) {
        Campaigns().battleIdList = std::move(ids);
        Map3D().Refresh();
    }

    engine::InputDriver Driver() { return engine::InputDriver(Rt()); }
};

}  // namespace worldmaptest
