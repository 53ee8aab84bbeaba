#pragma once

#include <cstdint>
#include <string_view>

#include "engine/objects/Script.h"

// The guild action tips' timings as the form reads them.
struct PopupTipsTimings {
    float StayTime = 1.8f;
    float PlayTimeBaseSpeed = 5.0f;
    std::int32_t PlayTimeSlowInterval = 6;
    std::int32_t PausePlayTime = 60;
};

// The guild action tips' timings, a component on the tips form's template root.
class PopupTipsConfig : public engine::Script {
public:
    static constexpr std::string_view kTypeName = "PopupTipsConfig";

    // Seconds a tip stays in view before it slides back.
    float StayTime = 1.8f;
    // The tip routine's step in seconds.
    float PlayTimeBaseSpeed = 5.0f;
    // Steps between tips while at most 9 member actions wait.
    std::int32_t PlayTimeSlowInterval = 6;
    // Seconds of pause after the player taps a tip.
    std::int32_t PausePlayTime = 60;
};
