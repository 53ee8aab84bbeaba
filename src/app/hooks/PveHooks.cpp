/*
 * Answers the PvE calls without driving a screen. Actions write a line to CallLog, while the
 * existence and active queries answer false and object lookups return null. The pending rewards
 * are not held here: their accessors reach into the current LobbyNeighbours, so the lobby and its
 * callers share one set of values.
 */
#include "app/hooks/PveHooks.h"

#include <string>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/lobby/LobbyNeighbours.h"
#include "app/lobby/NewWorldMap.h"
#include "engine/objects/SceneObject.h"

void PveHooks::OpenWorldMap(std::function<void(bool)> callback) {
    CallLog::Add("UIManager.OpenAsync NewWorldMap");
    // The callback runs before this method returns, so the caller's state must be ready
    // beforehand. The test matters because calling an empty std::function throws.
    if (callback) callback(true);
}

void PveHooks::WorldMapRefresh(NewWorldMap* worldMap) {
    // A null map leaves no log line, so a logged refresh means a map was passed.
    if (worldMap != nullptr) CallLog::Add("NewWorldMap.Refresh");
}

void PveHooks::ShowSceneCamera(NewWorldMap* worldMap, bool show) {
    if (worldMap == nullptr) return;
    CallLog::Add(show ? "NewWorldMap.ShowSceneCamera true" : "NewWorldMap.ShowSceneCamera false");
}

void PveHooks::IsShowCloseBtn(engine::SceneObject* host, bool show) {
    if (host != nullptr) CallLog::Add(show ? "UIWorldMapScene.IsShowCloseBtn true" : "UIWorldMapScene.IsShowCloseBtn false");
}

engine::SceneObject* PveHooks::LoadWorldMapHost(const std::string& path) {
    CallLog::Add("UIManager.Open UIWorldMapScene " + path);
    // The open is logged even though no host results, so callers must handle null.
    return nullptr;
}

engine::SceneObject* PveHooks::WorldMapHostObject() { return nullptr; }

bool PveHooks::ScenePVEShow() {
    CallLog::Add("ScenePVE.Show false");
    // False tells the caller there is no PvE screen to reopen.
    return false;
}

void PveHooks::RefreshCopyMap(std::int32_t campId, const std::string& relationBarrier) {
    CallLog::Add("UIWorldMapScene.RefreshCopyMap " + std::to_string(campId) + " " + relationBarrier);
}

bool PveHooks::ScenePveExists() { return false; }

void PveHooks::ShowPveWorldMap(NewWorldMap*) { CallLog::Add("ScenePVE.ShowPveWorldMap"); }

bool PveHooks::IsCanvasPveActive() { return false; }

void PveHooks::ShowWarMap(std::int32_t map, std::int32_t type) {
    CallLog::Add("ScenePVE.ShowWarMap " + std::to_string(map) + " " + std::to_string(type));
}

void PveHooks::HideWarMap() { CallLog::Add("WarMap.Hide"); }

void PveHooks::HidePveTourCanvas() { CallLog::Add("PveTournament.PveTourCanvas.Hide"); }
bool PveHooks::GoBattleCloseFace(bool standInExists) {
    // The caller's flag stands for the view, deciding both whether the call is logged and what is
    // answered.
    if (standInExists) CallLog::Add("PveTournament.GoBattleCloseFace");
    return standInExists;
}

void PveHooks::HideScenePve() { CallLog::Add("ScenePVE.Hide"); }
void PveHooks::ShowScenePve() { CallLog::Add("ScenePVE.Show"); }
void PveHooks::ShowCanvasPve() { CallLog::Add("ScenePVE.CanvasPVE.Show"); }
void PveHooks::BackHome() { CallLog::Add("ScenePVE.BackHome"); }

// The output vector is left untouched, so its value means nothing after false.
bool PveHooks::Land1ScreenPosition(engine::Vector3&) { return false; }

void PveHooks::RefreshWarMapAchievement() {
    CallLog::Add("WarMap.RefreshAchievement");
    // Same text as RefreshGold writes, so one achievement refresh adds two lines and the log alone
    // cannot tell the second from a separate gold refresh.
    CallLog::Add("WarMap.RefreshGold");
}

void PveHooks::ShowOrHideAchievement(bool show) {
    CallLog::Add(show ? "ScenePVE.ShowOrHideAchievement true" : "ScenePVE.ShowOrHideAchievement false");
}

void PveHooks::RefreshGold() { CallLog::Add("WarMap.RefreshGold"); }

void PveHooks::HideCanvasPve() { CallLog::Add("ScenePVE.CanvasPVE.Hide"); }

void PveHooks::HideWorldMapHost() { CallLog::Add("UIWorldMapScene.Hide"); }

void PveHooks::WorldMapHostBackHome() { CallLog::Add("UIWorldMapScene.BackHome"); }

void PveHooks::GrantReward(std::int32_t gold, std::int32_t rewardType,
                           const std::shared_ptr<std::vector<std::int32_t>>& cards) {
    // Logs the number of cards, not their ids; a null list counts as 0, so it reads the same as an
    // empty one.
    CallLog::Add("WarMap.GrantReward " + std::to_string(gold) + " " + std::to_string(rewardType) + " " +
                 std::to_string(cards ? cards->size() : 0));
}

// This and the next three return references into LobbyNeighbours, so assigning or clearing through
// them changes the lobby's own fields.
std::int32_t& PveHooks::GoldReward() { return AppHook<LobbyNeighbours>::Current().GoldReward; }
std::int32_t& PveHooks::CampaignRewardType() { return AppHook<LobbyNeighbours>::Current().CampaignRewardType; }
std::shared_ptr<std::vector<std::int32_t>>& PveHooks::CardRewards() {
    return AppHook<LobbyNeighbours>::Current().CardRewards;
}
std::vector<std::shared_ptr<Reward>>& PveHooks::OceanStarWinReward() {
    return AppHook<LobbyNeighbours>::Current().OceanStarWinReward;
}
