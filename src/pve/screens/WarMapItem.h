#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/CfgVector2.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "pve/screens/BattleItem.h"
#include "ui/tool/ChildComponent.h"

namespace pveview {

// One dot group of a page's path: a copy of its dot image per stored point.
class WarMapPointsList : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "WarMapPointsList";
    static constexpr const char* kTemplate = "UI/PVE/WarMapPointsTemplate";

    SCREEN_PARTS(
        (engine::Image, mImag, "mImag"))

    static void RegisterTypes();
    void OnCreated() override;
    void Refresh(const std::vector<CfgVector2>& points);
};

// The page object of a campaign map: the background, the path dots and one node per stage id. The view
// builds one and reuses it for every page; nodes are kept while the page row stays the same.
class WarMapItem : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "WarMapItem";
    static constexpr const char* kTemplate = "UI/PVE/TemplateWarMapItem";

    std::optional<std::vector<std::string>> m_battleIDList;
    std::int32_t m_subMapID = 0;
    std::int32_t campaignMapID = 0;
    std::vector<engine::Ref<BattleItem>> listBattleItems;
    std::vector<engine::Ref<WarMapPointsList>> m_Points;

    SCREEN_PARTS(
        (engine::Image, ImageBG_2, "ImageBG_2")
        (engine::SceneObject, battleNode, "battleNode")
        (engine::SceneObject, MapNodeList, "MapNodeList")
        (engine::SceneObject, m_lockedPanel, "lockedPanel"))
    std::shared_ptr<engine::Template> TemplateBattleItem;
    std::shared_ptr<engine::Template> mWarMapPointsTemplate;

    static void RegisterTypes();
    void OnCreated() override;

    // None keeps the stored list; a subMapID of 0 keeps the stored one.
    void Refresh(const std::optional<std::vector<std::string>>& battleList, std::int32_t subMapID);
    static BattleType UnLockBattleItem(const std::string& stageId);
    void unlockMap(bool isLocked);
    bool isLockMap() const;
    void ClearWarMapPointsList();
    void InstancePoints(std::int32_t pageId);
    void PlayUnlockEffect(float delay);
};

}  // namespace pveview
