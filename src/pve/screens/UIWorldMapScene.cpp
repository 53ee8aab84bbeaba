/*
 * Moves the player between the campaign map, the dungeon map, the world map and the lobby by
 * switching objects that belong to other scripts on and off. RefreshCopyMap goes forward into a
 * dungeon page, and BackHome takes one step back, chosen from which maps are active at that
 * moment, so no separate record of the position is kept. BindWarMap is tried again from several
 * entry points until the campaign map exists. Steps in both directions end with PlayFadeMask.
 */
#include "pve/screens/UIWorldMapScene.h"

#include "app/hooks/AppHook.h"
#include "app/hooks/GuideTypes.h"
#include "app/hooks/PveHooks.h"
#include "app/hooks/TutorialHooks.h"
#include "app/lobby/LobbyView.h"
#include "app/lobby/NewWorldMap.h"
#include "config/SrcFactory.h"
#include "config/tables/PveTables.h"
#include "engine/animation/Animator.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/TemplateFields.h"
#include "foundation/FLogger.h"
#include "pve/screens/CopyMapScene.h"
#include "pve/screens/PveRows.h"
#include "pve/screens/ScenePVE.h"
#include "pve/screens/ViewTools.h"
#include "pve/screens/WarMap.h"
#include "ui/framework/CustomResources.h"
#include "ui/framework/UIManagement.h"
#include "ui/framework/UIManagementOf.h"
#include "ui/tool/UITool.h"

namespace pveview {

using namespace pveviewtools;

namespace worldmapscenedetail {

TutorialHooks& HostGuide() { return AppHook<TutorialHooks>::Current(); }

void ShowHostCanvasPve() {
    ScenePVE* pve = ScenePVE::Instance();
    engine::SceneObject* canvas = pve != nullptr ? pve->CanvasPVE.TryGet() : nullptr;
    if (canvas != nullptr && !canvas->ActiveSelf()) canvas->SetActive(true);
}

}  // namespace worldmapscenedetail

using namespace worldmapscenedetail;

WarMap* UIWorldMapScene::m_WarMap() { return WarMap::Instance(); }

// Only the page area inside the campaign map, not the whole view: hiding it leaves the WarMap
// object active, which BackHome relies on. DungeonMap, in contrast, is the dungeon view's whole
// object.
engine::SceneObject* UIWorldMapScene::NormalMap() {
    WarMap* map = WarMap::Instance();
    return map != nullptr ? map->goMap.TryGet() : nullptr;
}

CopyMapScene* UIWorldMapScene::m_CopyMapScene() { return CopyMapScene::Instance(); }

engine::SceneObject* UIWorldMapScene::DungeonMap() {
    CopyMapScene* dungeon = CopyMapScene::Instance();
    return dungeon != nullptr ? dungeon->Owner() : nullptr;
}

void UIWorldMapScene::OnCreated() {
    s_instance = engine::Ref<UIWorldMapScene>(this);
    FindParts(Owner());
    BindWarMap();
    if (CopyMapScene* dungeon = m_CopyMapScene()) dungeon->ShowCopyMap(true);
    Show(bg, false);
}

// The flag is set only after the view was found, so earlier calls cost nothing and later ones try
// again. Once bound, Init is not run from here a second time, and the view's window-stack entry,
// if it has one, calls BackHome.
void UIWorldMapScene::BindWarMap() {
    if (warMapBound_) return;
    WarMap* map = m_WarMap();
    if (map == nullptr) return;
    map->Init();
    UIManagement* entry = UIManagementOf(map->Owner());
    if (entry != nullptr) entry->callback = Callback<>(engine::Ref<UIWorldMapScene>(this), &UIWorldMapScene::BackHome);
    warMapBound_ = true;
}

void UIWorldMapScene::OnEnabled() {
    BindWarMap();
    // Only the first enabling shows the dungeon map; later ones leave it as it was.
    if (!shownOnce_) {
        shownOnce_ = true;
        if (CopyMapScene* dungeon = m_CopyMapScene()) dungeon->ShowCopyMap(true);
    }
    if (HostGuide().HasTutorialForm() && HostGuide().isGuide()) HostGuide().DoGuideUI(GuideValue(UIGuide::OpenCampaignMap), 0);
}

void UIWorldMapScene::OnDestroyed() {
    // A newer host may already have taken the slot, and it must stay registered.
    if (s_instance.TryGet() == this) s_instance = {};
}

void UIWorldMapScene::EndCallback() {
    FLogger::LogError("EndCallback");
    Show(bg, false);
}

// The argument drives the close button alone; the dungeon map is hidden for true and false alike.
void UIWorldMapScene::IsShowCloseBtn(bool isShow) {
    Show(CloseBtn, isShow);
    if (CopyMapScene* dungeon = m_CopyMapScene()) dungeon->ShowCopyMap(false);
}

// The views are switched before the page is looked up. With an unknown id the dungeon map is
// therefore shown, the title text stays as it was, and the fade still plays.
void UIWorldMapScene::RefreshCopyMap(std::int32_t mapID, const std::string& battleID) {
    BindWarMap();
    if (engine::SceneObject* normal = NormalMap()) normal->SetActive(false);
    CopyMapScene* dungeon = m_CopyMapScene();
    if (dungeon != nullptr) dungeon->ShowCopyMap(true);
    WarMap* map = m_WarMap();
    if (map != nullptr) Show(map->titlePic, false);
    const auto row = PageRow(mapID);
    if (row) {
        if (dungeon != nullptr) dungeon->RefreshMap(*row, battleID);
        if (map != nullptr) map->RefreshWarName(row->DungeonMapName());
    } else {
        FLogger::LogWarning("UIWorldMapScene: no dungeon page " + std::to_string(mapID));
    }
    PlayFadeMask();
}

void UIWorldMapScene::BackHome() {
    BindWarMap();
    ShowHostCanvasPve();
    WarMap* map = m_WarMap();
    CopyMapScene* dungeon = m_CopyMapScene();
    // The campaign map's own object is tested first. After RefreshCopyMap both maps are active, so
    // the first call closes the dungeon, the second hides the campaign map, and the third finds it
    // inactive and leaves for the lobby.
    if (map == nullptr || !map->Owner()->ActiveSelf()) {
        PveHooks& pve = AppHook<PveHooks>::Current();
        if (LobbyView* lobby = LobbyView::Current()) {
            if (ScenePVE* scene = ScenePVE::Instance()) pve.ShowSceneCamera(scene->worldMap.TryGet(), false);
            lobby->ShowWorldMapUI(false);
            IsShowCloseBtn(false);
            lobby->OnUnlockFunction();
        } else {
            FLogger::LogWarning("UIWorldMapScene: no lobby to go back to");
        }
    } else if (dungeon != nullptr && dungeon->Owner()->ActiveSelf()) {
        map->Owner()->SetActive(true);
        if (engine::SceneObject* normal = NormalMap()) normal->SetActive(true);
        map->RefreshWarName("");
        dungeon->ShowCopyMap(false);
        Show(map->titlePic, true);
    } else {
        map->Owner()->SetActive(false);
        if (ScenePVE* scene = ScenePVE::Instance()) {
            Show(scene->worldMapScene, true);
            AppHook<PveHooks>::Current().ShowSceneCamera(scene->worldMap.TryGet(), true);
        }
        // The page is stored only on this step, not when a dungeon map closes.
        map->SavePosition();
    }
    if (HostGuide().HasTutorialForm()) HostGuide().DoGuideUI(GuideValue(UIGuide::TapCampaignBack), 0);
    PlayFadeMask();
}

void UIWorldMapScene::PlayFadeMask() {
    auto mask = CustomResources::GetTemplateByName(kFadeMask);
    // A missing template and a failed creation both end as null and share the warning below.
    engine::SceneObject* o = mask ? UITool::CreateObject(mask, Owner()->GetTransform()) : nullptr;
    if (o == nullptr) {
        FLogger::LogWarning("UIWorldMapScene: no fade mask");
        return;
    }
    o->GetTransform()->SetLocalPosition({0, 0, 0});
    fadeMask = engine::Ref<engine::SceneObject>(o);
    anim = engine::Ref<engine::Animator>(o->GetComponent<engine::Animator>());
    if (engine::Animator* a = anim.TryGet()) a->SetBool(kFadeParameter, true);
    // Each mask carries its own one-second timer. A second call within that time points fadeMask
    // and anim at the new mask, and the older one still goes by itself.
    engine::SceneObject::Destroy(o, 1.0f);
}

void UIWorldMapScene::RegisterTypes() {
    SCREEN_TYPE(UIWorldMapScene)
        SCREEN_METHODS(UIWorldMapScene, BackHome, EndCallback);
}

}  // namespace pveview
