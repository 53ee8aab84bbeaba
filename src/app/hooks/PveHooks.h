#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

class NewWorldMap;
class Reward;
namespace engine {
class SceneObject;
}

// What the app core calls of the PvE layer: the world map's open, in the lobby scene, and what the lobby's
// world-map switch drives. The PvE layer's subclass drives its screens; the defaults record each call.
class PveHooks {
public:
    virtual ~PveHooks() = default;
    // UIManager.OpenAsync<NewWorldMap>(KNone, "Templates/UIWorldMap", callback): the PvE scene. The default
    // records the call and reports it opened.
    virtual void OpenWorldMap(std::function<void(bool)> callback);

    // NewWorldMap.Refresh and ShowSceneCamera on the lobby's world map.
    virtual void WorldMapRefresh(NewWorldMap* worldMap);
    virtual void ShowSceneCamera(NewWorldMap* worldMap, bool show);
    // UIWorldMapScene.IsShowCloseBtn on the host whose object is `host`.
    virtual void IsShowCloseBtn(engine::SceneObject* host, bool show);
    // UIManager.Open<UIWorldMapScene>(KNone, path): the campaign map host's object, or none. The default
    // records the call and opens nothing.
    virtual engine::SceneObject* LoadWorldMapHost(const std::string& path);
    // The object of UIWorldMapScene.Instance; none by default.
    virtual engine::SceneObject* WorldMapHostObject();
    // ScenePVE.Show(false): the current campaign map reopens with the PvE canvas; false without the PvE
    // screen. UIWorldMapScene.RefreshCopyMap: the dungeon map of page `campId`. The defaults record.
    virtual bool ScenePVEShow();
    virtual void RefreshCopyMap(std::int32_t campId, const std::string& relationBarrier);
    // ScenePVE.Instance exists.
    virtual bool ScenePveExists();
    // With the PvE screen up: its world-map scene object activated when inactive (then ShowSceneCamera(true)
    // on `worldMap`), the campaign map's object hidden and the PvE canvas activated when inactive. May
    // throw; the lobby logs it and goes on.
    virtual void ShowPveWorldMap(NewWorldMap* worldMap);
    // ScenePVE.CanvasPVE is active in the hierarchy.
    virtual bool IsCanvasPveActive();
    // Hides ScenePVE.Instance's object.
    virtual void HideScenePve();
    // Shows ScenePVE.Instance's object again, and ScenePVE.CanvasPVE; the defaults record.
    virtual void ShowScenePve();
    virtual void ShowCanvasPve();
    // WarMap.Instance exists and its object is active; the default: no campaign map.
    virtual bool WarMapActive() { return false; }
    // ScenePVE.BackHome, the PvE screen's back-key action; the default records.
    virtual void BackHome();
    // Hides WarMap.Instance when it is shown, and PveTournament.PveTourCanvas when that view exists; the
    // defaults record the call.
    virtual void HideWarMap();
    // ScenePVE.CanvasPVE hidden when it is shown; the campaign map host (UIWorldMapScene) hidden; the host's
    // back action (UIWorldMapScene.BackHome). The defaults record.
    virtual void HideCanvasPve();
    virtual void HideWorldMapHost();
    virtual void WorldMapHostBackHome();
    // WarMap.GrantReward on the campaign map: the stage reward popup after a campaign battle; the default
    // records the call.
    virtual void GrantReward(std::int32_t gold, std::int32_t rewardType,
                             const std::shared_ptr<std::vector<std::int32_t>>& cards);
    virtual void HidePveTourCanvas();
    // PveTournament.GoBattleCloseFace before a battle: hides the star-sea stage description when the view
    // exists and answers whether it did; the default records the call when the lobby's flag says the view
    // exists.
    virtual bool GoBattleCloseFace(bool standInExists);
    // PveTournament.Instance's PveTourCanvas is active; the default: no such screen.
    virtual bool PveTourCanvasActive() { return false; }
    // WarMap.m_mapID, the campaign map of the battle; OceanStarSystem.CurStarOceanDifficultyLevel. The
    // defaults hold the values here (tests set them).
    virtual std::int32_t m_mapID() { return mapID; }
    virtual std::int32_t CurStarOceanDifficultyLevel() { return starOceanDifficulty; }
    std::int32_t mapID = 0;
    std::int32_t starOceanDifficulty = 0;
    // The screen position of the world-map scene's "land_1", for the tutorial pointer; false without it.
    virtual bool Land1ScreenPosition(engine::Vector3& screen);
    // With the campaign map up (WarMap.Instance): WarMap.RefreshAchievement and RefreshGold.
    virtual void RefreshWarMapAchievement();
    // ScenePVE.ShowOrHideAchievement: the PvE screen's achievement red dot.
    virtual void ShowOrHideAchievement(bool show);
    // PVESystem.BalloonNum: the balloons waiting on the campaign map. The default keeps the count here.
    virtual std::int32_t BalloonNum() { return balloonNum; }
    virtual void BalloonNum(std::int32_t count) { balloonNum = count; }
    // WarMap.RefreshGold on WarMap.Instance: the campaign map's currency bar; the default drives the
    // stand-in map when it is up.
    virtual void RefreshGold();
    // ScenePVE.ShowWarMap: opens campaign map `map` of kind `type`; the default records the call.
    virtual void ShowWarMap(std::int32_t map, std::int32_t type);

    // The rewards the lobby's battle return shows and clears: PVESystem's GoldReward, CampaignRewardType and
    // CardRewards (none when the stage gave no cards) of the last won stage battle, and OceanStarSystem's
    // WinReward of the last won star-sea battle. The defaults keep them in the lobby neighbours' fields.
    virtual std::int32_t& GoldReward();
    virtual std::int32_t& CampaignRewardType();
    virtual std::shared_ptr<std::vector<std::int32_t>>& CardRewards();
    virtual std::vector<std::shared_ptr<Reward>>& OceanStarWinReward();

private:
    std::int32_t balloonNum = 0;
};
