// The campaign-map editor without its window: loads the campaign, map and stage tables of a content folder,
// opens one map page as the editor shows it, applies the edits asked for, and saves the two CSV files.
//   campaign-editor --data CONTENT --map ID --out FOLDER [--add-island KIND] [--line A B straight|curve] [--repair]
// CONTENT is a built content folder (the one holding StreamingAssets/ and Resources/). Exits 0 once both files
// are written, 1 when the tables cannot be read or the save is refused or fails, 2 on a bad option.

#include <charconv>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PveTables.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/Image.h"
#include "pve/editor/CurveBuilder.h"
#include "pve/editor/EditBattle.h"
#include "pve/editor/MapItem.h"
#include "pve/screens/PveTournament.h"
#include "ui/UiSetup.h"
#include "ui/hooks/CatalogAssetLoader.h"

namespace campaigneditor_main {

// What the command line asked for. The data folder, the output folder and the map are required; an
// unset addIsland, an empty line and a false repair each mean that the edit is skipped.
struct Options {
    std::string data;
    std::string out;
    std::int32_t map = 0;
    std::optional<std::int32_t> addIsland;
    std::vector<std::string> line;  // A, B, straight|curve
    bool repair = false;
};

// Accepts a text only when the whole of it is a number that fits 32 bits. "12x" stops before the
// end and gives none, as do an empty text, "+5" and 3000000000; "-3" is accepted.
std::optional<std::int32_t> Int(std::string_view text) {
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<Options> Parse(int argc, char** argv) {
    Options o;
    // Tells a missing --map from --map 0, as the field is 0 in both cases.
    bool haveMap = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        // Steps i forward, so a value is never read again as an option; null means that the
        // command line ended too early.
        const auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--data" || a == "--out" || a == "--map" || a == "--add-island") {
            const char* v = next();
            if (v == nullptr) return std::nullopt;
            if (a == "--data") o.data = v;
            if (a == "--out") o.out = v;
            if (a == "--map" || a == "--add-island") {
                const auto n = Int(v);
                if (!n) return std::nullopt;
                if (a == "--map") {
                    o.map = *n;
                    haveMap = true;
                } else {
                    o.addIsland = *n;
                }
            }
        } else if (a == "--line") {
            for (int k = 0; k < 3; ++k) {
                const char* v = next();
                if (v == nullptr) return std::nullopt;
                o.line.emplace_back(v);
            }
            // Run compares this word with "straight" alone and treats the rest as a curve, so a
            // misspelling has to be stopped here.
            if (o.line[2] != "straight" && o.line[2] != "curve") return std::nullopt;
        } else if (a == "--repair") {
            o.repair = true;
        } else {
            return std::nullopt;
        }
    }
    if (o.data.empty() || o.out.empty() || !haveMap) return std::nullopt;
    return o;
}

// Finds an island by the name of its scene object. References whose item is gone are skipped, the
// first match wins, and null means there is none.
MapItem* IslandNamed(const MapList& page, const std::string& name) {
    for (const auto& i : page.AllIslands) {
        if (MapItem* item = i.TryGet(); item != nullptr && item->Owner()->Name() == name) return item;
    }
    return nullptr;
}

// The order matters: runtime, asset and type registration, tables, scene, then the edits and the
// save. Each early return comes before SaveInfo, so a failed step saves nothing.
int Run(const Options& o) {
    engine::RuntimeConfig config;
    config.dataPath = o.data;
    config.streamingAssetsPath = (std::filesystem::path(o.data) / "StreamingAssets").string();
    config.resourcesPath = (std::filesystem::path(o.data) / "Resources").string();
    engine::Runtime runtime(config);
    // Hooked up before the tables load, so messages from loading are printed too. The flush shows
    // each one at once even when the output is piped.
    engine::Console::OnMessageThreaded([](const std::string& text, const std::string&, engine::LogKind) {
        std::printf("%s\n", text.c_str());
        std::fflush(stdout);
    });
    engine::AssetCatalog::Current().SetFolder(config.resourcesPath);
    // The editor reads the content folder as it lies, with no asset bundles to go through.
    AssetLoader::Set(std::make_shared<CatalogAssetLoader>());
    RegisterUiFrameworkTypes();
    pveview::PveTournament::RegisterTypes();
    RegisterCampaignEditorTypes();

    // The loader returns a value only on failure. The first bad table ends the run, because the
    // lists below are built from all three.
    for (const char* table : {"t_battle", "t_campaignmap", "t_pve"}) {
        if (const auto failure = SrcFactory::Instance().LoadAssetComplete("/StreamingAssets/Datas/", table, ".bytes")) {
            std::fprintf(stderr, "campaign-editor: table %s: %s\n", table, failure->reason.c_str());
            return 1;
        }
    }
    const auto maps = SrcFactory::t_campaignmapContainer;
    // May be null when the table has no such map. The stage list then uses the map ID divided by
    // 100 without remainder, so 1203 gives 12.
    const auto row = maps->GetBean(o.map);
    EditBattle::InitCampaignList(SrcFactory::t_battleContainer, nullptr);
    EditBattle::InitStageList(row ? row->RelationBattle() : o.map / 100, maps, SrcFactory::t_pveContainer);

    // The editor scene: the editor, its page with the path widget, the waypoint root and the segment node.
    engine::SceneObject* scene = engine::SceneObject::CreateUi("EditorScene");
    engine::SceneObject* pageObject = engine::SceneObject::CreateUi("StagePage");
    pageObject->GetTransform()->SetParent(scene->GetTransform(), false);
    pageObject->GetTransform()->AsUiRect()->SetSizeDelta({MapList::kPageWidth, 750});
    auto* curves = pageObject->AddComponent<CurveBuilder>();
    auto* page = pageObject->AddComponent<MapList>();
    // No scene file is loaded, so the references between page, path widget and editor are set by
    // hand here. They must be in place before the editor refreshes.
    page->curveBuilder = engine::Ref<CurveBuilder>(curves);
    engine::SceneObject* background = engine::SceneObject::CreateUi("Background");
    background->GetTransform()->SetParent(pageObject->GetTransform(), false);
    page->CampaignBackground = engine::Ref<engine::Image>(background->AddComponent<engine::Image>());
    engine::SceneObject* root = engine::SceneObject::Create("WaypointRoot");
    root->GetTransform()->SetParent(pageObject->GetTransform(), false);
    curves->WaypointRoot = engine::Ref<engine::SceneObject>(root);
    engine::SceneObject* segment = engine::SceneObject::Create("WaypointSegmentNode");
    segment->GetTransform()->SetParent(scene->GetTransform(), false);
    segment->SetActive(false);
    curves->WaypointSegmentNode = engine::Ref<engine::SceneObject>(segment);
    auto* editor = scene->AddComponent<EditBattle>();
    editor->StagePage = engine::Ref<engine::SceneObject>(pageObject);
    editor->SavePath = o.out;

    // Refresh takes no argument: the map goes through this shared state, so it is set first.
    CampaignEditorState::Current().mapID = o.map;
    editor->Refresh();
    // The edits run in this fixed order, whatever their order on the command line: island, line,
    // repair, save.
    if (o.addIsland) editor->AddNewIslands(*o.addIsland);
    if (!o.line.empty()) {
        MapItem* a = IslandNamed(*page, o.line[0]);
        MapItem* b = IslandNamed(*page, o.line[1]);
        // Both ends are checked before the path widget is touched. If both are missing, the
        // message names the first.
        if (a == nullptr || b == nullptr) {
            std::fprintf(stderr, "campaign-editor: no island %s on map %d\n", (a == nullptr ? o.line[0] : o.line[1]).c_str(), o.map);
            return 1;
        }
        curves->StartPoint = engine::Ref<engine::SceneObject>(a->Owner());
        curves->EndPoint = engine::Ref<engine::SceneObject>(b->Owner());
        // The builders read the two points set just above. A false result leaves with 1 before the
        // repair and the save.
        if (!(o.line[2] == "straight" ? curves->BuildStraightLine() : curves->BuildCurve())) return 1;
    }
    // Comes after the line, so the repair also covers a path built in this run.
    if (o.repair) editor->RepairWaypointLinks();
    return editor->SaveInfo() ? 0 : 1;
}

}  // namespace campaigneditor_main

int main(int argc, char** argv) {
    const auto options = campaigneditor_main::Parse(argc, argv);
    // Parse reports every kind of bad option as an empty result, so they share one usage text and
    // exit code 2.
    if (!options) {
        std::fprintf(stderr,
                     "usage: campaign-editor --data CONTENT --map ID --out FOLDER [--add-island KIND] "
                     "[--line A B straight|curve] [--repair]\n");
        return 2;
    }
    // Exceptions from loading, editing or saving end here with exit code 1, the same code as a
    // refused save.
    try {
        return campaigneditor_main::Run(*options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "campaign-editor: %s\n", e.what());
        return 1;
    }
}
