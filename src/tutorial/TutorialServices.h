#pragma once

#include <cstdint>

#include "engine/math/Vector3.h"
#include "foundation/HookSlot.h"

// What the guide uses of the campaign screens (ScenePVE and WarMap), which link below the tutorial: the
// tutorial's start-up installs its implementer over the live campaign screens (HookSlot<TutorialServices>);
// tests register a recording double.
class TutorialServices {
public:
    virtual ~TutorialServices() = default;

    // The campaign map (WarMap.Instance) is live and shown.
    virtual bool IsWarMapShown() = 0;
    // ScenePVE.Instance exists.
    virtual bool HasScenePVE() = 0;
    // WarMap.CurPageIndex.
    virtual std::int32_t CurPageIndex() = 0;
    // WarMap.GetGuideBattleItemPos: the screen point of the stage to suggest, (0, 0, 0) when none is left.
    virtual engine::Vector3 GetGuideBattleItemPos() = 0;
    virtual void ShowWarMap(std::int32_t mapID, std::int32_t flag) = 0;
    virtual void CloseDesc() = 0;
    virtual void EnterDeckManager() = 0;
    virtual void EnterShop() = 0;
    // Player.GetPVEPassCount: counted stage wins on a map (0: all maps).
    virtual std::int32_t GetPVEPassCount(std::int32_t mapID, bool isAddBoss) = 0;
};
