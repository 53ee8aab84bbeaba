/*
 * Replaces the PvE layer with log entries, fixed answers for screens that are not there, and a few
 * values a test can set. Queries about scenes and canvases answer false or null whatever was shown
 * before, because the show and hide calls only write to CallLog. The reward accessors differ: they
 * hand out references into the current LobbyNeighbours, so app code and test work on the same
 * reward data.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/CallLog.h"
#include "app/hooks/AppHook.h"
#include "app/hooks/PveHooks.h"
#include "app/lobby/LobbyNeighbours.h"
#include "engine/math/Vector3.h"

// A declaration is enough here, since the double only compares the pointer with null and never
// reads through it.
class NewWorldMap;
namespace engine {
class SceneObject;
}

// The PvE layer as a test stands it in: each call recorded in CallLog, the screens absent, the values
// in plain fields the test sets, and the battle rewards kept in the lobby neighbours' fields.
class RecordingPveHooks : public PveHooks {
public:
    // The double in the slot: the one installed, or a fresh one installed now.
    static RecordingPveHooks& InSlot() {
        // A foreign PveHooks in the slot counts as no double: the cast gives null and a fresh
        // double takes its place.
        if (auto* installed = dynamic_cast<RecordingPveHooks*>(AppHook<PveHooks>::Installed())) return *installed;
        auto made = std::make_shared<RecordingPveHooks>();
        AppHook<PveHooks>::Set(made);
        return *made;
    }

    void OpenWorldMap(std::function<void(bool)> callback) override {
        CallLog::Add("UIManager.OpenAsync NewWorldMap");
        // Runs before OpenWorldMap returns, so the caller must be ready for its callback during
        // the call itself. True reports success although no map object exists; an empty callback
        // is skipped, since calling one would throw.
        if (callback) callback(true);
    }
    void WorldMapRefresh(NewWorldMap* worldMap) override {
        if (worldMap != nullptr) CallLog::Add("NewWorldMap.Refresh");
    }
    void ShowSceneCamera(NewWorldMap* worldMap, bool show) override {
        // Without a map there is no entry, so a logged camera switch proves that the caller had a
        // map to pass.
        if (worldMap == nullptr) return;
        CallLog::Add(show ? "NewWorldMap.ShowSceneCamera true" : "NewWorldMap.ShowSceneCamera false");
    }
    void IsShowCloseBtn(engine::SceneObject* host, bool show) override {
        if (host != nullptr) CallLog::Add(show ? "UIWorldMapScene.IsShowCloseBtn true" : "UIWorldMapScene.IsShowCloseBtn false");
    }
    engine::SceneObject* LoadWorldMapHost(const std::string& path) override {
        CallLog::Add("UIManager.Open UIWorldMapScene " + path);
        // The entry shows that the host was asked for, while null sends the caller down its path
        // without a host.
        return nullptr;
    }
    engine::SceneObject* WorldMapHostObject() override { return nullptr; }
    bool ScenePVEShow() override {
        CallLog::Add("ScenePVE.Show false");
        return false;
    }
    void RefreshCopyMap(std::int32_t campId, const std::string& relationBarrier) override {
        CallLog::Add("UIWorldMapScene.RefreshCopyMap " + std::to_string(campId) + " " + relationBarrier);
    }
    bool ScenePveExists() override { return false; }
    void ShowPveWorldMap(NewWorldMap*) override { CallLog::Add("ScenePVE.ShowPveWorldMap"); }
    bool IsCanvasPveActive() override { return false; }
    void HideScenePve() override { CallLog::Add("ScenePVE.Hide"); }
    void ShowScenePve() override { CallLog::Add("ScenePVE.Show"); }
    void ShowCanvasPve() override { CallLog::Add("ScenePVE.CanvasPVE.Show"); }
    bool WarMapActive() override { return false; }
    void BackHome() override { CallLog::Add("ScenePVE.BackHome"); }
    void HideWarMap() override { CallLog::Add("WarMap.Hide"); }
    void HideCanvasPve() override { CallLog::Add("ScenePVE.CanvasPVE.Hide"); }
    void HideWorldMapHost() override { CallLog::Add("UIWorldMapScene.Hide"); }
    void WorldMapHostBackHome() override { CallLog::Add("UIWorldMapScene.BackHome"); }
    void GrantReward(std::int32_t gold, std::int32_t rewardType,
                     const std::shared_ptr<std::vector<std::int32_t>>& cards) override {
        // Logs the number of cards, not their ids, and counts a null list as 0. Gold 50, type 2
        // and three cards give "WarMap.GrantReward 50 2 3". The reward fields of the lobby
        // neighbours stay as they were.
        CallLog::Add("WarMap.GrantReward " + std::to_string(gold) + " " + std::to_string(rewardType) + " " +
                     std::to_string(cards ? cards->size() : 0));
    }
    void HidePveTourCanvas() override { CallLog::Add("PveTournament.PveTourCanvas.Hide"); }
    // Records the call when the lobby's flag says the view exists.
    bool GoBattleCloseFace(bool standInExists) override {
        if (standInExists) CallLog::Add("PveTournament.GoBattleCloseFace");
        return standInExists;
    }
    bool PveTourCanvasActive() override { return false; }
    std::int32_t m_mapID() override { return mapID; }
    std::int32_t CurStarOceanDifficultyLevel() override { return starOceanDifficulty; }
    // False tells the caller that there is no position; the vector passed in is not written.
    bool Land1ScreenPosition(engine::Vector3&) override { return false; }
    void RefreshWarMapAchievement() override {
        CallLog::Add("WarMap.RefreshAchievement");
        // The same text as RefreshGold() writes, so a test counting that entry also counts each
        // achievement refresh.
        CallLog::Add("WarMap.RefreshGold");
    }
    void ShowOrHideAchievement(bool show) override {
        CallLog::Add(show ? "ScenePVE.ShowOrHideAchievement true" : "ScenePVE.ShowOrHideAchievement false");
    }
    std::int32_t BalloonNum() override { return balloonNum; }
    // Not logged: a test checks the new count through balloonNum or the getter.
    void BalloonNum(std::int32_t count) override { balloonNum = count; }
    void RefreshGold() override { CallLog::Add("WarMap.RefreshGold"); }
    void ShowWarMap(std::int32_t map, std::int32_t type) override {
        CallLog::Add("ScenePVE.ShowWarMap " + std::to_string(map) + " " + std::to_string(type));
    }
    // A reference, so an assignment through it changes the neighbours' own field. The value
    // belongs to LobbyNeighbours and not to this double, so installing a new double does not reset
    // it.
    std::int32_t& GoldReward() override { return AppHook<LobbyNeighbours>::Current().GoldReward; }
    std::int32_t& CampaignRewardType() override { return AppHook<LobbyNeighbours>::Current().CampaignRewardType; }
    // Refers to the pointer itself, so a caller can swap in another list or set it to null, as
    // well as change the cards in it.
    std::shared_ptr<std::vector<std::int32_t>>& CardRewards() override {
        return AppHook<LobbyNeighbours>::Current().CardRewards;
    }
    std::vector<std::shared_ptr<Reward>>& OceanStarWinReward() override {
        return AppHook<LobbyNeighbours>::Current().OceanStarWinReward;
    }

    // The campaign map and star-sea difficulty of the battle, as a test sets them.
    std::int32_t mapID = 0;
    std::int32_t starOceanDifficulty = 0;
    std::int32_t balloonNum = 0;
};
