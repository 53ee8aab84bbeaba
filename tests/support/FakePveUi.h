#pragma once

#include <cstdint>
#include <string>

#include "ui/hooks/PveUiHooks.h"

// The PvE layer's vitality and countdowns as a test sets them.
class FakePveUi : public PveUiHooks {
public:
    std::int32_t Vitality() override { return vitality; }
    std::int32_t VitalityCap() override { return vitalityCap; }
    std::string BalloonRefreshCountdown() override { return balloonCountdown; }
    std::string StaminaRecoverTime() override { return recoverTime; }

    std::int32_t vitality = 0;
    std::int32_t vitalityCap = 0;
    std::string balloonCountdown = "00:00:00";
    std::string recoverTime = "00:00:00";
};
