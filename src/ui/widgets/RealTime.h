#pragma once

#include "engine/runtime/Time.h"

// Unscaled time readings: the time since the app started and the last frame's length, whatever the time
// scale says.
class RealTime {
public:
    static float time() { return engine::Time::RealSinceStartup(); }
    static float deltaTime() { return engine::Time::UnscaledDelta(); }
};
