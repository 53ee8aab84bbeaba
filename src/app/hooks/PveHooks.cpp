#include "app/hooks/PveHooks.h"

#include <string>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/NewWorldMap.h"
#include "app/lobby/UIWorldMapScene.h"
#include "app/lobby/standins/PveScreens.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "ui/framework/UIManager.h"
#include "ui/tool/UITool.h"

void PveHooks::OpenWorldMap(std::function<void(bool)> callback) {
    CallLog::Add("UIManager.OpenAsync NewWorldMap");
    UIManager::Instance().OpenAsync<NewWorldMap>(
        UILevelDefine::KNone, NewWorldMap::kTemplate,
        UIManager::OpenCallback([cb = std::move(callback)](bool ok, engine::SceneObject*) {
            if (cb) cb(ok);
        }));
}

void PveHooks::WorldMapRefresh(NewWorldMap* worldMap) {
    if (worldMap != nullptr) CallLog::Add("NewWorldMap.Refresh");
}

void PveHooks::ShowSceneCamera(NewWorldMap* worldMap, bool show) {
    if (worldMap == nullptr) return;
    CallLog::Add(show ? "NewWorldMap.ShowSceneCamera true" : "NewWorldMap.ShowSceneCamera false");
}

void PveHooks::IsShowCloseBtn(UIWorldMapScene* scene, bool show) {
    if (scene != nullptr) scene->IsShowCloseBtn(show);
}

bool PveHooks::ScenePveExists() { return static_cast<bool>(ScenePVE::Instance); }

void PveHooks::ShowPveWorldMap(NewWorldMap* worldMap) {
    ScenePVE* pve = ScenePVE::Instance.TryGet();
    if (pve == nullptr) return;
    if (engine::SceneObject* scene = pve->worldMapScene.TryGet(); scene != nullptr && !scene->ActiveSelf()) {
        scene->SetActive(true);
        ShowSceneCamera(worldMap, true);
    }
    HideWarMap();
    if (engine::SceneObject* canvas = pve->CanvasPVE.TryGet(); canvas != nullptr && !canvas->ActiveInHierarchy()) {
        canvas->SetActive(true);
    }
    pve->Record("Show world map");
}

bool PveHooks::IsCanvasPveActive() {
    ScenePVE* pve = ScenePVE::Instance.TryGet();
    engine::SceneObject* canvas = pve != nullptr ? pve->CanvasPVE.TryGet() : nullptr;
    return canvas != nullptr && canvas->ActiveInHierarchy();
}

void PveHooks::ShowWarMap(std::int32_t map, std::int32_t type) {
    CallLog::Add("ScenePVE.ShowWarMap " + std::to_string(map) + " " + std::to_string(type));
}

void PveHooks::HideWarMap() { CallLog::Add("WarMap.Hide"); }

void PveHooks::HidePveTourCanvas() { CallLog::Add("PveTournament.PveTourCanvas.Hide"); }

void PveHooks::HideScenePve() {
    if (ScenePVE* pve = ScenePVE::Instance.TryGet()) pve->Owner()->SetActive(false);
}

bool PveHooks::Land1ScreenPosition(engine::Vector3& screen) {
    ScenePVE* pve = ScenePVE::Instance.TryGet();
    engine::SceneObject* scene = pve != nullptr ? pve->worldMapScene.TryGet() : nullptr;
    engine::Transform* land = scene != nullptr ? scene->GetTransform()->Find("land_1") : nullptr;
    if (land == nullptr) return false;
    screen = UITool::CalcPos(land->Position());
    return true;
}

void PveHooks::RefreshWarMapAchievement() {
    CallLog::Add("WarMap.RefreshAchievement");
    CallLog::Add("WarMap.RefreshGold");
}

void PveHooks::ShowOrHideAchievement(bool show) {
    CallLog::Add(show ? "ScenePVE.ShowOrHideAchievement true" : "ScenePVE.ShowOrHideAchievement false");
}

void PveHooks::RefreshGold() { CallLog::Add("WarMap.RefreshGold"); }

void PveHooks::HideCanvasPve() {
    ScenePVE* pve = ScenePVE::Instance.TryGet();
    engine::SceneObject* canvas = pve != nullptr ? pve->CanvasPVE.TryGet() : nullptr;
    if (canvas != nullptr && canvas->ActiveSelf()) canvas->SetActive(false);
    CallLog::Add("ScenePVE.CanvasPVE.Hide");
}

void PveHooks::HideWorldMapHost() {
    if (UIWorldMapScene* host = UIWorldMapScene::Instance.TryGet()) host->Owner()->SetActive(false);
    CallLog::Add("UIWorldMapScene.Hide");
}

void PveHooks::WorldMapHostBackHome() { CallLog::Add("UIWorldMapScene.BackHome"); }

void PveHooks::GrantReward(std::int32_t gold, std::int32_t rewardType,
                           const std::shared_ptr<std::vector<std::int32_t>>& cards) {
    CallLog::Add("WarMap.GrantReward " + std::to_string(gold) + " " + std::to_string(rewardType) + " " +
                 std::to_string(cards ? cards->size() : 0));
}

std::int32_t& PveHooks::GoldReward() { return AppHook<LobbyNeighbours>::Current().GoldReward; }
std::int32_t& PveHooks::CampaignRewardType() { return AppHook<LobbyNeighbours>::Current().CampaignRewardType; }
std::shared_ptr<std::vector<std::int32_t>>& PveHooks::CardRewards() {
    return AppHook<LobbyNeighbours>::Current().CardRewards;
}
std::vector<std::shared_ptr<Reward>>& PveHooks::OceanStarWinReward() {
    return AppHook<LobbyNeighbours>::Current().OceanStarWinReward;
}
