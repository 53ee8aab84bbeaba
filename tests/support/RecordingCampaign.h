#pragma once

#include <cstdint>
#include <string>

#include "app/core/CallLog.h"
#include "engine/math/Vector3.h"
#include "tutorial/TutorialServices.h"

// The campaign map as the guide asks it in tests: the reads answer the fields, the steps on the screens
// are recorded in CallLog.
class RecordingCampaign : public TutorialServices {
public:
    bool IsWarMapShown() override { return shown; }
    bool HasScenePVE() override { return scene; }
    std::int32_t CurPageIndex() override { return page; }
    engine::Vector3 GetGuideBattleItemPos() override { return stage; }
    void ShowWarMap(std::int32_t mapID, std::int32_t flag) override {
        CallLog::Add("ScenePVE.ShowWarMap " + std::to_string(mapID) + " " + std::to_string(flag));
    }
    void CloseDesc() override { CallLog::Add("WarMap.CloseDesc"); }
    void EnterDeckManager() override { CallLog::Add("WarMap.EnterDeckManager"); }
    void EnterShop() override { CallLog::Add("WarMap.EnterShop"); }
    std::int32_t GetPVEPassCount(std::int32_t mapID, bool) override { return mapID == 1 ? winsOnMap1 : winsAll; }
    bool shown = true;
    bool scene = true;
    std::int32_t page = 0;
    engine::Vector3 stage{300, 200, 0};
    std::int32_t winsOnMap1 = 0;
    std::int32_t winsAll = 0;
};
