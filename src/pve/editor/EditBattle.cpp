/*
 * Drives the campaign-map editor from a single static state that holds the loaded tables, the
 * current map id and the stages that could not be placed. The table lists are filled first, then
 * mapID is set and Refresh rebuilds the page object, its islands and finally its paths from the
 * rows. Edits act on the live scene objects and leave the tables as they are. Saving goes the
 * other way: Page() const copies the scene into a plain CampaignMapPage, which the exporter writes
 * out together with the shared tables.
 */
#include "pve/editor/EditBattle.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "config/ListCell.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PveTables.h"
#include "engine/assets/AssetTypes.h"
#include "engine/json/BoundedJson.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/objects/UiRect.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "foundation/FLogger.h"
#include "pve/editor/CampaignMapExport.h"
#include "pve/editor/CurveBuilder.h"
#include "pve/editor/EditorTables.h"
#include "pve/editor/MapItem.h"
#include "ui/framework/CustomResources.h"
#include "ui/tool/UITool.h"

namespace editbattle_detail {

// A function-local static is built on first use, so callers need no start-up order. Every caller
// gets the same object.
CampaignEditorState& Storage() {
    static CampaignEditorState state;
    return state;
}

// Entries whose island is already gone yield null and are skipped. The list is cleared afterwards
// so that no entry refers to a destroyed object.
void DestroyIslands(std::vector<engine::Ref<MapItem>>& islands) {
    for (const auto& island : islands) {
        if (MapItem* item = island.TryGet()) engine::SceneObject::DestroyImmediate(item->Owner());
    }
    islands.clear();
}

// "a#b" split at its first "#"; a name without one has an empty second part.
std::pair<std::string, std::string> Parts(const std::string& name) {
    const std::size_t cut = name.find('#');
    if (cut == std::string::npos) return {name, std::string()};
    // "1_1#1_2" gives "1_1" and "1_2"; a further "#" would stay in the second part.
    return {name.substr(0, cut), name.substr(cut + 1)};
}

}  // namespace editbattle_detail

CampaignEditorState& CampaignEditorState::Current() { return editbattle_detail::Storage(); }

// Assigns a fresh state over the old one instead of replacing the object, so references taken from
// Current() stay valid but see empty lists, null tables and mapID 0.
void CampaignEditorState::Reset() { editbattle_detail::Storage() = CampaignEditorState{}; }

// ---- tables ----

void EditBattle::InitCampaignList(const std::shared_ptr<T_battleContainer>& battles,
                                  const std::shared_ptr<T_cardactionContainer>&) {
    CampaignEditorState& state = CampaignEditorState::Current();
    // Cleared before the null check, so a null table leaves an empty list and not the names of the
    // previous one.
    state.CampaignList.clear();
    if (battles) {
        for (const auto& row : battles->GetList()) {
            if (row) state.CampaignList.push_back(row->Name());
        }
    }
    state.battleContainer = battles;
}

void EditBattle::InitStageList(std::int32_t campaignId, const std::shared_ptr<T_campaignmapContainer>& maps,
                               const std::shared_ptr<T_pveContainer>& stages) {
    CampaignEditorState& state = CampaignEditorState::Current();
    state.StageList.clear();
    if (maps) {
        for (const auto& row : maps->GetList()) {
            // Only the maps of this campaign are listed, so a position in StageList is not a row
            // position in the table.
            if (row && row->RelationBattle() == campaignId) state.StageList.push_back(row->DungeonMapName());
        }
    }
    // The whole tables are kept, not just the filtered rows: Refresh looks maps and stages up here
    // by id, and SaveInfo hands the same containers to the exporter.
    state.campaignmap = maps;
    state.pve = stages;
}

std::vector<std::string> EditBattle::GetMapBattleList(std::int32_t mapId) {
    const auto& maps = CampaignEditorState::Current().campaignmap;
    // A null table, an unknown id and an empty cell all give an empty list without a log entry;
    // only a cell that parses to something other than an array is warned about.
    const auto row = maps ? FirstRow(*maps, mapId) : nullptr;
    if (!row || row->Map_list().empty()) return {};
    // The cell is normalised before parsing because stored lists may separate items with ";",
    // which JSON does not accept: ["1_1";"1_2"] has to yield two ids.
    const nlohmann::json list = engine::safejson::Read(NormalizeListCell(row->Map_list()), "map list cell");
    std::vector<std::string> elements;
    if (!list.is_array()) {
        FLogger::LogWarning("EditBattle: map " + std::to_string(mapId) + " map_list is not a list");
        return {};
    }
    for (const auto& e : list) {
        if (e.is_string()) elements.push_back(e.get<std::string>());
    }
    return SplitStageIds(elements);
}

// ---- the page ----

MapList* EditBattle::Page(bool load) {
    if (load && !TemplateBattleItem) TemplateBattleItem = CustomResources::GetTemplateByName(kIslandTemplate);
    if (!mapItem) {
        if (engine::SceneObject* page = StagePage.TryGet()) mapItem = engine::Ref<MapList>(page->GetComponent<MapList>());
    }
    return mapItem.TryGet();
}

void EditBattle::DeleteMapItem() {
    MapList* page = Page(false);
    if (page == nullptr) return;
    editbattle_detail::DestroyIslands(page->AllIslands);
    if (CurveBuilder* curves = page->curveBuilder.TryGet()) curves->AllClearNodes();
}

// Removes one island if it belongs to this page; any other object is left alone. Its paths stay
// until DeleteInvalidPath is called.
void EditBattle::DeleteMapItem(engine::SceneObject* island) {
    MapList* page = Page(false);
    if (page == nullptr || island == nullptr) return;
    auto& islands = page->AllIslands;
    const auto it = std::find_if(islands.begin(), islands.end(), [island](const engine::Ref<MapItem>& i) {
        return i.TryGet() != nullptr && i.TryGet()->Owner() == island;
    });
    if (it == islands.end()) return;
    // The entry leaves the list before the object is destroyed, so the page never lists a
    // destroyed island.
    islands.erase(it);
    engine::SceneObject::DestroyImmediate(island);
}

void EditBattle::AddNewMap(const std::shared_ptr<T_campaignmapBean>& record) {
    // The old islands and path nodes go first, because the new page starts without any.
    DeleteMapItem();
    CampaignEditorState& state = CampaignEditorState::Current();
    state.mapID = record ? record->Id() : 0;
    // An empty page has no unplaced stages, so the mark that blocks saving is lifted here.
    state.missingStages.clear();
    if (MapList* page = Page(true)) page->Refresh(record);
}

void EditBattle::AddNewMapItem(const std::string& stageId) {
    MapList* page = Page(true);
    const auto& stages = CampaignEditorState::Current().pve;
    const auto row = stages ? FirstRow(*stages, stageId) : nullptr;
    if (page == nullptr || !row) {
        FLogger::LogError("=====    ID号为 [" + stageId + "] 的岛屿在PVE表中未找到    =====");
        return;
    }
    page->AddNewMapItem(*row, TemplateBattleItem);
}

void EditBattle::AddNewIslands(std::int32_t kind) {
    if (MapList* page = Page(true)) page->AddNewIslands(kind, TemplateBattleItem);
}

void EditBattle::CreateIslandsLine(const std::string& islandID, engine::SceneObject* obj, std::int32_t lineType) {
    if (MapList* page = Page(false)) page->CreateIslandsLine(islandID, obj, lineType);
}

// Rebuilds the page for state.mapID, which must be set beforehand. Unsaved changes to islands are
// lost, as everything is read again from the tables.
void EditBattle::Refresh() {
    MapList* page = Page(true);
    if (page == nullptr) return;
    CampaignEditorState& state = CampaignEditorState::Current();
    editbattle_detail::DestroyIslands(page->AllIslands);
    // Link islands are kept in a list of their own and have to be destroyed as well, or each
    // rebuild would leave the previous ones standing.
    editbattle_detail::DestroyIslands(page->LinkHelperIslands);
    if (state.campaignmap) {
        page->Refresh(*state.campaignmap, state.mapID);
    } else {
        page->Refresh(nullptr);
    }
    // Starts empty on each rebuild, so it names only the stages that this pass fails to find.
    state.missingStages.clear();
    for (const std::string& id : GetMapBattleList(state.mapID)) {
        const auto row = state.pve ? FirstRow(*state.pve, id) : nullptr;
        if (!row) {
            // The other islands are placed; the page is marked so that a save cannot drop this one.
            FLogger::LogError("=====    ID号为 [" + id + "] 的岛屿在PVE表中未找到    =====");
            state.missingStages.push_back(id);
            continue;
        }
        if (!TemplateBattleItem) break;
        engine::SceneObject* island = UITool::CreateObject(TemplateBattleItem, page->Owner()->GetTransform());
        MapItem* item = island != nullptr ? island->GetComponent<MapItem>() : nullptr;
        if (item == nullptr) continue;
        // The object name carries the stage id; RepairWaypointLinks compares it with the two
        // halves of a path node's name.
        island->SetName(id);
        if (engine::UiRect* rect = island->GetTransform()->AsUiRect()) {
            rect->SetAnchoredPosition({static_cast<float>(row->Pos_x()), static_cast<float>(row->Pos_y())});
        }
        island->GetTransform()->SetLocalScale({1, 1, 1});
        item->Refresh(*row);
        page->AllIslands.emplace_back(item);
    }
    // Paths come after the islands, because a segment's end points are the island objects
    // themselves.
    if (CurveBuilder* curves = page->curveBuilder.TryGet()) {
        curves->CreatePathNode(state.campaignmap ? FirstRow(*state.campaignmap, state.mapID) : nullptr);
    }
}

void EditBattle::DeleteInvalidPath() {
    MapList* page = Page(false);
    if (CurveBuilder* curves = page != nullptr ? page->curveBuilder.TryGet() : nullptr) curves->DeleteInvalidPath();
}

void EditBattle::RepairWaypointLinks() {
    MapList* page = Page(false);
    CurveBuilder* curves = page != nullptr ? page->curveBuilder.TryGet() : nullptr;
    if (curves == nullptr) return;
    // Links are rebuilt from nothing, so an island that no path touches ends with none, and stale
    // ids disappear.
    for (const auto& island : page->AllIslands) {
        if (MapItem* item = island.TryGet()) item->Stage.LinkedStageIds.clear();
    }
    for (const auto& segment : curves->Segments) {
        engine::SceneObject* start = segment.StartPoint.TryGet();
        engine::SceneObject* end = segment.EndPoint.TryGet();
        MapItem* from = start != nullptr ? start->GetComponent<MapItem>() : nullptr;
        MapItem* to = end != nullptr ? end->GetComponent<MapItem>() : nullptr;
        // A node named "1_1#1_2" on a segment from 1_1 to 1_2 gives 1_1 the link 1_2, and 1_2 the
        // link 1_1. All nodes are tried for each segment, so the same pair can match repeatedly;
        // LinkOnce keeps it single.
        for (const auto& node : curves->PathNodes) {
            const engine::SceneObject* n = node.TryGet();
            if (n == nullptr) continue;
            const auto [a, b] = editbattle_detail::Parts(n->Name());
            if (from != nullptr && a == start->Name() && !b.empty()) from->Stage.LinkOnce(b);
            if (to != nullptr && b == end->Name() && !a.empty()) to->Stage.LinkOnce(a);
        }
    }
}

// ---- saving ----

CampaignMapPage EditBattle::Page() const {
    CampaignMapPage out;
    const MapList* page = mapItem.TryGet();
    if (page == nullptr) return out;
    out.ChapterId = page->ChapterId;
    out.OwnerCampaignId = page->OwnerCampaignId;
    out.OwnerStage = page->OwnerStage;
    out.IsDungeonMap = page->IsDungeonMap;
    out.MapName = page->MapName;
    const engine::Image* background = page->CampaignBackground.TryGet();
    // The sprite's name without its catalogue folder, as the background column names it.
    if (background != nullptr && background->sprite) {
        const std::string& path = background->sprite->Path();
        // Without a "/" rfind returns npos, and npos + 1 wraps to 0, so the whole path is kept.
        out.Background = path.substr(path.rfind('/') + 1);
    } else {
        out.Background = page->BackgroundResource;
    }
    for (const auto& island : page->AllIslands) {
        const MapItem* item = island.TryGet();
        if (item == nullptr) continue;
        CampaignMapPage::Island i;
        i.battleID = item->m_battleID;
        i.stage = item->Stage;
        const engine::UiRect* rect = item->Owner()->GetTransform()->AsUiRect();
        const engine::Vector2 at = rect != nullptr ? rect->AnchoredPosition() : engine::Vector2{};
        i.x = at.x;
        i.y = at.y;
        const engine::Image* boss = item->imageBoss.TryGet();
        // Only x is read, so the boss picture is taken to be scaled evenly; an island without the
        // picture counts as 1.
        i.bossScale = boss != nullptr ? boss->Owner()->GetTransform()->LocalScale().x : 1.0f;
        out.islands.push_back(std::move(i));
    }
    if (const CurveBuilder* curves = page->curveBuilder.TryGet()) {
        for (const auto& segment : curves->Segments) {
            CampaignMapPage::Segment s;
            const engine::SceneObject* node = segment.PathNode.TryGet();
            // A segment whose node is gone is still exported, with an empty name.
            s.node = node != nullptr ? node->Name() : std::string();
            for (const auto& dot : segment.PathPoints) {
                if (const engine::SceneObject* d = dot.TryGet()) {
                    const engine::Vector3 p = d->GetTransform()->LocalPosition();
                    s.dots.emplace_back(p.x, p.y);
                }
            }
            out.segments.push_back(std::move(s));
        }
    }
    out.ChallengeTimes = page->ChallengeTimes;
    out.DungeonDescription = page->DungeonDescription;
    // Carried along so that the exporter can refuse a page with unplaced stages.
    out.missingStages = CampaignEditorState::Current().missingStages;
    return out;
}

bool EditBattle::SaveInfo(const std::string& lineEnd) {
    CampaignEditorState& state = CampaignEditorState::Current();
    // Empty tables are created in the shared state, not locally, so what the exporter merges into
    // them is there for the next Refresh.
    if (!state.campaignmap) state.campaignmap = std::make_shared<T_campaignmapContainer>();
    if (!state.pve) state.pve = std::make_shared<T_pveContainer>();
    CampaignMapExport exporter;
    // An empty argument keeps the exporter's own line end.
    if (!lineEnd.empty()) exporter.lineEnd = lineEnd;
    return exporter.SaveInfo(SavePath, Page(), *state.campaignmap, *state.pve);
}

void EditBattle::RegisterTypes() {
    SCREEN_TYPE(EditBattle);
    engine::StaticResets::Register("pve.editor", &CampaignEditorState::Reset);
}
