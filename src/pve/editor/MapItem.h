#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "pve/editor/Checkpoint.h"
#include "ui/tool/ChildComponent.h"

class CurveBuilder;
class T_campaignmapBean;
class T_campaignmapContainer;
class T_pveBean;

// One island of the campaign-map editor's page: shows its stage as the campaign map would and holds the
// stage record. The island object's name is its stage id.
class MapItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MapItem";

    SCREEN_PARTS(
        (engine::Image, imageIcon, "imageIcon")
        (engine::Image, resIcon, "ResImage/resIcon")
        (engine::Image, imageProgressBG, "imageProgressBG")
        (engine::Text, CompletionCount, "imageProgressBG/CompletionCount")
        (engine::Image, imageFlag, "imageFlag")
        (engine::Image, imageBoss, "imageBoss")
        (engine::SceneObject, HPRoot, "HPRoot")
        (engine::Text, StageIdText, "StageIdText"))
    engine::Ref<engine::UiRect> ResImage;
    std::string m_battleID;
    std::vector<engine::Ref<engine::Image>> hpImage;
    Checkpoint Stage;

    void OnCreated() override;
    // A new island: default pictures and a blank stage record of the editor's current map.
    void AddMapItem(const std::string& id);
    // Shows the stage row and copies it into the stage record.
    void Refresh(const T_pveBean& row);

private:
    void Bind();
    bool bound_ = false;
};

// The campaign-map editor's page: the map's t_campaignmap fields, its islands and link islands, and its
// path widget on the same object.
class MapList : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "MapList";
    // The page is this wide; an island's anchored x of 667 is its middle.
    static constexpr float kPageWidth = 1334.0f;
    static constexpr float kPageMiddle = 667.0f;

    engine::Ref<engine::Image> CampaignBackground;
    engine::Ref<CurveBuilder> curveBuilder;
    std::int32_t ChapterId = 0;
    std::int32_t OwnerCampaignId = 0;
    std::string OwnerStage;
    bool IsDungeonMap = false;
    std::string MapName;
    std::vector<engine::Ref<MapItem>> AllIslands;
    std::vector<engine::Ref<MapItem>> LinkHelperIslands;
    std::int32_t ChallengeTimes = 0;
    std::string DungeonDescription;
    // The background name the page was loaded with: saved when the catalogue lacks its sprite, so that a
    // missing picture does not empty the column.
    std::string BackgroundResource;

    void OnCreated() override;
    // A new page, from a map record or none.
    void Refresh(const std::shared_ptr<T_campaignmapBean>& row);
    // A stored page's fields.
    void Refresh(const T_campaignmapContainer& campaignmap, std::int32_t mapID);
    void AddNewMapItem(const T_pveBean& row, const std::shared_ptr<engine::Template>& itemTemplate);
    // A new island numbered within its band: 0 below 1000, 1 from 1000, 2 from 2000, 3 from 2100. None when
    // the kind is unknown or the band is full.
    MapItem* AddNewIslands(std::int32_t itemType, const std::shared_ptr<engine::Template>& itemTemplate);
    void CreateIslandsLine(const std::string& islandID, engine::SceneObject* obj, std::int32_t lineType);

private:
    engine::SceneObject* NewIsland(const std::shared_ptr<engine::Template>& itemTemplate, const std::string& name);
};

void RegisterCampaignEditorTypes();
