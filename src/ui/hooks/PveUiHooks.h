#pragma once

#include <cstdint>
#include <string>

#include "foundation/HookSlot.h"

// What the UI framework's vitality notice reads of the PvE layer, which links after it: the player's
// vitality against its cap and the two PvE countdowns. The PvE layer installs its implementer at start-up
// (HookSlot<PveUiHooks>); tests register their own. Main thread only.
class PveUiHooks {
public:
    virtual ~PveUiHooks() = default;

    // Player.PlayerData.Vitality and the vitality cap of the game settings.
    virtual std::int32_t Vitality() = 0;
    virtual std::int32_t VitalityCap() = 0;
    // The balloon refresh and the vitality recovery countdowns, "00:00:00" when nothing is due.
    virtual std::string BalloonRefreshCountdown() = 0;
    virtual std::string StaminaRecoverTime() = 0;
};
