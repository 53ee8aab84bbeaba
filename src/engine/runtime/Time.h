#pragma once

#include <cstdint>

namespace engine {

// Frame time of the current runtime. Time accumulates in double and is reported as float.
class Time {
public:
    // Scaled; inside a fixed step, the fixed delta.
    static float Delta();
    static float UnscaledDelta();
    // Scaled seconds since start; inside a fixed step, the fixed time.
    static float Now();
    static double NowPrecise();
    static float UnscaledNow();
    // Monotonic real seconds since the runtime started. Safe from any thread.
    static float RealSinceStartup();
    static double RealSinceStartupPrecise();
    static float FixedDelta();
    static float FixedNow();
    static std::int64_t FrameCount();
    static bool InFixedStep();
    static float Scale();
    // Refuses (and logs) a negative scale.
    static void SetScale(float scale);
    static float MaxDelta();
};

}  // namespace engine
