#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/ui/UiForward.h"

class NewWorldMap;
class Reward;
// What the app core calls of the PvE layer: the world map's open, in the lobby scene, and what the lobby's
// world-map switch drives. The PvE layer implements it on its screens and systems.
class PveHooks {
public:
    virtual ~PveHooks() = default;
    // UIManager.OpenAsync<NewWorldMap>(KNone, "Templates/UIWorldMap", callback): the PvE scene.
    virtual void OpenWorldMap(std::function<void(bool)> callback) = 0;

    // NewWorldMap.Refresh and ShowSceneCamera on the lobby's world map.
    virtual void WorldMapRefresh(NewWorldMap* worldMap) = 0;
    virtual void ShowSceneCamera(NewWorldMap* worldMap, bool show) = 0;
    // UIWorldMapScene.IsShowCloseBtn on the host whose object is `host`.
    virtual void IsShowCloseBtn(engine::SceneObject* host, bool show) = 0;
    // UIManager.Open<UIWorldMapScene>(KNone, path): the campaign map host's object, or none.
    virtual engine::SceneObject* LoadWorldMapHost(const std::string& path) = 0;
    // The object of UIWorldMapScene.Instance; none without the host.
    virtual engine::SceneObject* WorldMapHostObject() = 0;
    // ScenePVE.Show(false): the current campaign map reopens with the PvE canvas; false without the PvE
    // screen. UIWorldMapScene.RefreshCopyMap: the dungeon map of page `campId`.
    virtual bool ScenePVEShow() = 0;
    virtual void RefreshCopyMap(std::int32_t campId, const std::string& relationBarrier) = 0;
    // ScenePVE.Instance exists.
    virtual bool ScenePveExists() = 0;
    // With the PvE screen up: its world-map scene object activated when inactive (then ShowSceneCamera(true)
    // on `worldMap`), the campaign map's object hidden and the PvE canvas activated when inactive. May
    // throw; the lobby logs it and goes on.
    virtual void ShowPveWorldMap(NewWorldMap* worldMap) = 0;
    // ScenePVE.CanvasPVE is active in the hierarchy.
    virtual bool IsCanvasPveActive() = 0;
    // Hides ScenePVE.Instance's object.
    virtual void HideScenePve() = 0;
    // Shows ScenePVE.Instance's object again, and ScenePVE.CanvasPVE.
    virtual void ShowScenePve() = 0;
    virtual void ShowCanvasPve() = 0;
    // WarMap.Instance exists and its object is active.
    virtual bool WarMapActive() = 0;
    // ScenePVE.BackHome, the PvE screen's back-key action.
    virtual void BackHome() = 0;
    // Hides WarMap.Instance when it is shown, and PveTournament.PveTourCanvas when that view exists.
    virtual void HideWarMap() = 0;
    // ScenePVE.CanvasPVE hidden when it is shown; the campaign map host (UIWorldMapScene) hidden; the host's
    // back action (UIWorldMapScene.BackHome).
    virtual void HideCanvasPve() = 0;
    virtual void HideWorldMapHost() = 0;
    virtual void WorldMapHostBackHome() = 0;
    // WarMap.GrantReward on the campaign map: the stage reward popup after a campaign battle.
    virtual void GrantReward(std::int32_t gold, std::int32_t rewardType,
                             const std::shared_ptr<std::vector<std::int32_t>>& cards) = 0;
    virtual void HidePveTourCanvas() = 0;
    // PveTournament.GoBattleCloseFace before a battle: hides the star-sea stage description when the view
    // exists and answers whether it did; `standInExists` is the lobby's own flag for the view.
    virtual bool GoBattleCloseFace(bool standInExists) = 0;
    // PveTournament.Instance's PveTourCanvas is active.
    virtual bool PveTourCanvasActive() = 0;
    // WarMap.m_mapID, the campaign map of the battle; OceanStarSystem.CurStarOceanDifficultyLevel.
    virtual std::int32_t m_mapID() = 0;
    virtual std::int32_t CurStarOceanDifficultyLevel() = 0;
    // The screen position of the world-map scene's "land_1", for the tutorial pointer; false without it.
    virtual bool Land1ScreenPosition(engine::Vector3& screen) = 0;
    // With the campaign map up (WarMap.Instance): WarMap.RefreshAchievement and RefreshGold.
    virtual void RefreshWarMapAchievement() = 0;
    // ScenePVE.ShowOrHideAchievement: the PvE screen's achievement red dot.
    virtual void ShowOrHideAchievement(bool show) = 0;
    // PVESystem.BalloonNum: the balloons waiting on the campaign map.
    virtual std::int32_t BalloonNum() = 0;
    virtual void BalloonNum(std::int32_t count) = 0;
    // WarMap.RefreshGold on WarMap.Instance: the campaign map's currency bar.
    virtual void RefreshGold() = 0;
    // ScenePVE.ShowWarMap: opens campaign map `map` of kind `type`.
    virtual void ShowWarMap(std::int32_t map, std::int32_t type) = 0;

    // The rewards the lobby's battle return shows and clears: PVESystem's GoldReward, CampaignRewardType and
    // CardRewards (none when the stage gave no cards) of the last won stage battle, and OceanStarSystem's
    // WinReward of the last won star-sea battle.
    virtual std::int32_t& GoldReward() = 0;
    virtual std::int32_t& CampaignRewardType() = 0;
    virtual std::shared_ptr<std::vector<std::int32_t>>& CardRewards() = 0;
    virtual std::vector<std::shared_ptr<Reward>>& OceanStarWinReward() = 0;
};
