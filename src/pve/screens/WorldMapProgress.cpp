/*
 * Drives one campaign's entry on the world map: its name, its progress, whether it is locked, for
 * sale or open, and the ways into it. OnCreated() finds the widgets and wires the purchase button,
 * so it has to run before Refresh() can show anything. Refresh() stores the campaign id and works
 * out warStatus, with ProgressChange() able to raise it to finished, and then sets the panels to
 * match. The stored id is what onEnterMap() and OpenBuyWorldMap() act on later.
 */
#include "pve/screens/WorldMapProgress.h"

#include <string>

#include "app/hooks/AppHook.h"
#include "app/hooks/AssetsHooks.h"
#include "app/player/Player.h"
#include "config/SrcFactory.h"
#include "config/tables/BattleTables.h"
#include "config/tables/PlayerTables.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/prefs/Prefs.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "foundation/Callback.h"
#include "foundation/FLogger.h"
#include "net/Networker.h"
#include "protocol/pve/PveMessages.h"
#include "pve/CampaignSystem.h"
#include "pve/screens/NewWorldMap.h"
#include "pve/screens/PveRows.h"
#include "pve/screens/ScenePVE.h"
#include "pve/screens/UIBuyWorldMapForm.h"
#include "pve/screens/ViewTools.h"
#include "ui/framework/CustomResources.h"
#include "ui/lang/LanguageTool.h"
#include "ui/tool/UITool.h"

namespace pveview {

using namespace pveviewtools;

namespace worldmapprogressdetail {

// Without a campaign system nothing counts as bought.
bool Bought(std::int32_t id) {
    CampaignSystem* campaigns = CurrentCampaignSystem();
    if (campaigns == nullptr) return false;
    const auto& list = campaigns->battleIdList;
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace worldmapprogressdetail

using namespace worldmapprogressdetail;

// 0 means that no function gates the campaign. Refresh() relies on this, so 0 cannot serve as a
// real function id in the table.
std::int32_t WorldMapProgress::FunctionOf(std::int32_t campaign) {
    for (const auto& [c, function] : kCampaignFunctions) {
        if (c == campaign) return function;
    }
    return 0;
}

void WorldMapProgress::OnCreated() {
    FindParts(Owner());
    if (engine::Button* b = goBuyMapBtn.TryGet())
        Own(b->onClick.AddListener(Callback<>(engine::Ref<WorldMapProgress>(this), &WorldMapProgress::OpenBuyWorldMap)));
}

// Works in three passes whose order matters: a first status from the kind of campaign, then
// ownership, which overrides it, then panel visibility from the final status. An id that fits no
// branch and is not bought keeps the warStatus it had.
void WorldMapProgress::Refresh(std::int32_t id) {
    m_mapID = id;
    const auto row = CampaignRow(id);
    if (row) SetText(m_mapName, LanguageTool::GetTextByKey("brul_" + row->Name()));
    // Campaign 1 is open from the start and needs no purchase or function.
    if (id == 1) {
        warStatus = WorldMapState::WorldMapUnlock;
        Show(goBuyMapBtn, false);
        ProgressChange(id);
    } else if (id == kSaleCampaign) {
        warStatus = WorldMapState::WorldMapUnBuy;
        Show(m_unlockPanel, false);
        Show(goBuyMapBtn, true);
    } else if (const std::int32_t function = FunctionOf(id); function != 0) {
        if (Player::IsFunctionUnlocked(function)) {
            warStatus = WorldMapState::WorldMapUnBuy;
            Show(goBuyMapBtn, true);
            Show(m_lockedPanel, false);
        } else {
            warStatus = WorldMapState::WorldMapLocked;
            Show(goBuyMapBtn, false);
            const auto functionRow = SrcFactory::t_functionContainer ? SrcFactory::t_functionContainer->GetBean(function) : nullptr;
            // Without a function row the condition text shows 0.
            SetText(m_lockText, LanguageTool::GetTextByKey("brul_战役开放条件", functionRow ? functionRow->Value() : 0));
            Show(m_lockedPanel, true);
        }
    }
    if (Bought(id)) {
        // Set before ProgressChange(), which may replace it with finished. In the other order a
        // completed campaign would fall back to bought.
        warStatus = WorldMapState::WorldMapBuyde;
        Show(goBuyMapBtn, false);
        ProgressChange(id);
    }
    switch (warStatus) {
        case WorldMapState::WorldMapUnlock:
        case WorldMapState::WorldMapFinished:
        case WorldMapState::WorldMapBuyde:
            Show(m_unlockPanel, true);
            Show(goBuyMapBtn, false);
            break;
        case WorldMapState::WorldMapLocked:
        // The purchase button is left alone here because the branches above have already set it
        // differently for these two states.
        case WorldMapState::WorldMapUnBuy:
            Show(m_unlockPanel, false);
            break;
    }
}

// Writes the share of passed stages as text and as a slider value: 1 of 3 gives "33%", since the
// integer division cuts off the rest, and about 0.333 on the slider.
void WorldMapProgress::ProgressChange(std::int32_t id) {
    const std::int32_t passes = Player::GetPVEPassCount(id, true);
    const std::int32_t total = NewWorldMap::getMaxFightCount(id);
    // A campaign without countable stages has no share to show: it reads as none done.
    const std::int64_t percent = total > 0 ? static_cast<std::int64_t>(passes) * 100 / total : 0;
    SetText(m_progressText, std::to_string(percent) + "%");
    if (engine::Slider* slider = m_progressImage.TryGet())
        slider->SetValue(total > 0 ? static_cast<float>(passes) / static_cast<float>(total) : 0.0f);
    // Overwrites whatever status the caller set, so callers assign theirs before calling.
    if (passes >= total) warStatus = WorldMapState::WorldMapFinished;
}

void WorldMapProgress::onEnterMap() {
    AppHook<AssetsHooks>::Current().PlayUI("ButtonClickLight2");
    warStatus = WorldMapState::WorldMapUnlock;
    if (const auto row = CampaignRow(m_mapID)) {
        // Marks the campaign as entered, under its table name. The value is written only while it
        // is still 0, so later visits leave it alone.
        if (engine::Prefs::GetInt(row->Name(), 0) == 0) engine::Prefs::SetInt(row->Name(), 1);
    }
    // Sent before the scene is looked up, so the request goes out even when there is no scene to
    // open the map in.
    ReqDungoenFailTimesMessage failTimes;
    failTimes.BattleId(m_mapID);
    Networker::Instance().SendMessage(failTimes, failTimes.GetId());
    if (ScenePVE* pve = ScenePVE::Instance()) {
        pve->ShowWarMap(m_mapID, 1);
    } else {
        FLogger::LogWarning("WorldMapProgress: no PvE scene to open campaign " + std::to_string(m_mapID));
    }
}

// Creates the form on first use and reuses it afterwards; if it has been destroyed, the empty
// reference leads to a new one.
void WorldMapProgress::OpenBuyWorldMap() {
    if (!buyMapForm.TryGet()) {
        ScenePVE* pve = ScenePVE::Instance();
        // A missing scene or canvas ends up as a null form, so one check below covers these cases
        // and a failed creation.
        engine::SceneObject* canvas = pve != nullptr ? pve->CanvasPVE.TryGet() : nullptr;
        engine::SceneObject* form =
            canvas != nullptr ? UITool::CreateObject(CustomResources::GetTemplateByName(kBuyFormTemplate), canvas->GetTransform())
                              : nullptr;
        if (form == nullptr) {
            FLogger::LogWarning("WorldMapProgress: no purchase form for campaign " + std::to_string(m_mapID));
            return;
        }
        buyMapForm = engine::Ref<UIBuyWorldMapForm>(form->GetComponent<UIBuyWorldMapForm>());
    }
    UIBuyWorldMapForm* form = buyMapForm.TryGet();
    // The created object may lack the form component, which leaves the reference empty even after
    // a successful creation.
    if (form == nullptr) return;
    // A reused form may have been hidden since its last use, so it is switched on again before
    // being filled for this campaign.
    form->Owner()->SetActive(true);
    form->Refresh(m_mapID);
}

// Turns pointer hits on or off without hiding the button. Only graphics on the button's own object
// are changed, not those on its children.
void WorldMapProgress::SetBuyButtonHits(bool on) {
    engine::Button* b = goBuyMapBtn.TryGet();
    if (b == nullptr) return;
    for (engine::Graphic* g : b->Owner()->GetComponents<engine::Graphic>()) g->raycastTarget = on;
}

void WorldMapProgress::RegisterTypes() {
    SCREEN_TYPE(WorldMapProgress)
        SCREEN_METHODS(WorldMapProgress, OpenBuyWorldMap, onEnterMap);
}

}  // namespace pveview
