#pragma once

// What the PvP layer's systems share: sending a request on the main link, the server clock in whole
// seconds, a server target time as seconds from now and the countdown step of the frame.

#include <cstdint>

#include "app/core/GameCenter.h"
#include "net/HeartSystem.h"
#include "net/Message.h"
#include "net/Networker.h"

namespace pvpmode {

inline void Send(const Message& message) { Networker::Instance().SendMessage(message, message.GetId()); }

inline std::int32_t ServerSeconds() { return GameCenter::heartSystem ? GameCenter::heartSystem->ServerTime() : 0; }

// In 64 bits, so no target the server sends can overflow.
inline float SecondsUntil(std::int32_t target) {
    return static_cast<float>(std::int64_t{target} - std::int64_t{ServerSeconds()});
}

// Above 0 lowered by the frame, below 0 clamped, exactly 0 left: a countdown may read slightly below 0 for
// one frame.
inline void CountDown(float& value, float delta) {
    if (value > 0) {
        value -= delta;
    } else if (value < 0) {
        value = 0;
    }
}

}  // namespace pvpmode
