#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"

class MapList;
class T_battleContainer;
class T_campaignmapBean;
class T_campaignmapContainer;
class T_cardactionContainer;
class T_pveContainer;
struct CampaignMapPage;

// The editor-wide state of the campaign-map editor, shared by the page, its islands and its paths: one
// copy, reset with the layer's statics.
struct CampaignEditorState {
    bool bLoaded = false;
    std::vector<std::string> CampaignList;
    std::vector<std::string> StageList;
    std::int32_t warIndex = 0;
    std::int32_t checkpointIndex = 0;
    std::int32_t mapID = 0;
    std::shared_ptr<T_battleContainer> battleContainer;
    std::shared_ptr<T_campaignmapContainer> campaignmap;
    std::shared_ptr<T_pveContainer> pve;
    // Stages the last Refresh could not place: the page may not be saved until it is rebuilt.
    std::vector<std::string> missingStages;

    static CampaignEditorState& Current();
    static void Reset();
};

// The campaign-map editor: loads the campaign, map and stage tables, shows one map page with its islands
// and paths as the campaign map would, places, moves and deletes islands, repairs the stage links the paths
// imply, and saves the page as the designers' CSV files. A designers' tool: nothing in the game makes one.
class EditBattle : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "EditBattle";
    // The island template, by its catalogue name under "Templates/".
    static constexpr const char* kIslandTemplate = "MapItme";

    engine::Ref<engine::SceneObject> StageListNode;
    engine::Ref<engine::SceneObject> StagePage;
    std::string SavePath;
    std::shared_ptr<engine::Template> TemplateBattleItem;
    engine::Ref<MapList> mapItem;

    static void InitCampaignList(const std::shared_ptr<T_battleContainer>& battles,
                                 const std::shared_ptr<T_cardactionContainer>& actions);
    static void InitStageList(std::int32_t campaignId, const std::shared_ptr<T_campaignmapContainer>& maps,
                              const std::shared_ptr<T_pveContainer>& stages);
    static std::vector<std::string> GetMapBattleList(std::int32_t mapId);

    void AddNewMap(const std::shared_ptr<T_campaignmapBean>& record);
    void DeleteMapItem();
    void DeleteMapItem(engine::SceneObject* island);
    void AddNewMapItem(const std::string& stageId);
    void AddNewIslands(std::int32_t kind);
    void CreateIslandsLine(const std::string& islandID, engine::SceneObject* obj, std::int32_t lineType);
    void Refresh();
    void DeleteInvalidPath();
    void RepairWaypointLinks();
    // Both CSV files into SavePath; false when the page is refused or a file cannot be written.
    bool SaveInfo(const std::string& lineEnd = "");

    // What the export reads of the page now.
    CampaignMapPage Page() const;

    static void RegisterTypes();

private:
    MapList* Page(bool load);
};
