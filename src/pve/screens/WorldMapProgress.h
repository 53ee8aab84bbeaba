#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"
#include "engine/ui/UiForward.h"
#include "pve/screens/WorldMapState.h"
#include "ui/tool/ChildComponent.h"

namespace pveview {

class UIBuyWorldMapForm;

// The widget over one campaign land: the campaign's name, and its state as a lock condition, a buy button
// or a progress percentage. Pressing the buy button opens the campaign's purchase form.
class WorldMapProgress : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "WorldMapProgress";
    static constexpr const char* kBuyFormTemplate = "UI/PVE/UIBuyWorldMapForm";
    static constexpr std::int32_t kSaleCampaign = 2;
    // The campaigns whose land opens with a function unlock, and the function of each (campaign 6 follows
    // function 43, campaign 7 function 42).
    static constexpr std::array<std::pair<std::int32_t, std::int32_t>, 6> kCampaignFunctions{{
        {3, 39}, {4, 40}, {5, 41}, {6, 43}, {7, 42}, {8, 44}}};
    // The function id of the campaign, or 0 for a campaign outside the table.
    static std::int32_t FunctionOf(std::int32_t campaign);

    static void RegisterTypes();

    SCREEN_PARTS(
        (engine::Text, m_mapName, "mapName")
        (engine::SceneObject, m_lockedPanel, "lockedPanel")
        (engine::Text, m_lockText, "lockedPanel/lockText")
        (engine::SceneObject, m_unlockPanel, "unlockPanel")
        (engine::Slider, m_progressImage, "unlockPanel/progressImage")
        (engine::Text, m_progressText, "unlockPanel/progressText")
        (engine::Button, goBuyMapBtn, "goBuyMapBtn"))
    engine::Ref<UIBuyWorldMapForm> buyMapForm;
    std::int32_t m_mapID = 0;
    WorldMapState warStatus = WorldMapState::WorldMapLocked;

    void OnCreated() override;

    void Refresh(std::int32_t id);
    void ProgressChange(std::int32_t id);
    void onEnterMap();
    void OpenBuyWorldMap();
    // Whether the buy button takes pointer hits (off while a purchase form is shown).
    void SetBuyButtonHits(bool on);
};

}  // namespace pveview
