#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/core/CallLog.h"
#include "app/player/Player.h"
#include "engine/math/Vector3.h"

// What the guide uses of the campaign screens (ScenePVE and WarMap), which link below the tutorial and
// register their own at start-up. The default records each call, answers that no campaign map is shown,
// and has no stage to suggest.
class TutorialServices {
public:
    virtual ~TutorialServices() = default;

    // The campaign map (WarMap.Instance) is live and shown.
    virtual bool IsWarMapShown() { return false; }
    // ScenePVE.Instance exists.
    virtual bool HasScenePVE() { return false; }
    // WarMap.CurPageIndex.
    virtual std::int32_t CurPageIndex() { return 0; }
    // WarMap.GetGuideBattleItemPos: the screen point of the stage to suggest, (0, 0, 0) when none is left.
    virtual engine::Vector3 GetGuideBattleItemPos() { return {}; }
    virtual void ShowWarMap(std::int32_t mapID, std::int32_t flag) {
        CallLog::Add("ScenePVE.ShowWarMap " + std::to_string(mapID) + " " + std::to_string(flag));
    }
    virtual void CloseDesc() { CallLog::Add("WarMap.CloseDesc"); }
    virtual void EnterDeckManager() { CallLog::Add("WarMap.EnterDeckManager"); }
    virtual void EnterShop() { CallLog::Add("WarMap.EnterShop"); }
    // Player.GetPVEPassCount: counted stage wins on a map (0: all maps).
    virtual std::int32_t GetPVEPassCount(std::int32_t mapID, bool isAddBoss) {
        return Player::GetPVEPassCount(mapID, isAddBoss);
    }

    static TutorialServices& Current();
    // None puts the default back; returns the one replaced.
    static std::shared_ptr<TutorialServices> Set(std::shared_ptr<TutorialServices> services);
    static void Reset();
    // What the start-up installed, without making the default; none while the slot is empty.
    static TutorialServices* Installed();
};
