#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/runtime/Clock.h"

namespace Common {

// Frame rate over windows of three engine frames, with a weighted running average, and the time spent in
// nested loading sections of the current frame. Measures on the engine's clock. Main thread only.
class FPSCounter {
public:
    FPSCounter();

    void Start();
    // Counts the engine frame once, however often it is called in that frame.
    void Update();

    float fps() const { return m_fps; }
    float avgFps() const { return m_avgFps; }
    float lastDeltaFrameTime() const { return m_lastDeltaFrameTime; }
    std::int64_t loadingTimeMSPerFrame() const { return m_loadingTimeMSPerFrame; }

    // The weight of the newest window in the average, clamped to 0..1.
    static void SetAvgFPSWeight(float weight);
    static float AvgFPSWeight() { return Weight_AVG_FPS; }
    static void ResetStatics() { Weight_AVG_FPS = 0.75f; }

    // Both always answer true; closing without an open section does nothing.
    bool BeginLoading();
    bool EndLoading();

private:
    static inline float Weight_AVG_FPS = 0.75f;

    engine::Stopwatch m_stopWatch;
    std::vector<std::unique_ptr<engine::Stopwatch>> m_timers;
    std::int32_t m_timerIndex = 0;
    std::int32_t m_frames = 0;
    std::int32_t m_totalFrame = 0;
    std::int32_t m_maxResetFrame = 3;
    float m_fps = 0;
    float m_avgFps = 30;
    float m_lastDeltaFrameTime = 1.0f / 30.0f;
    std::int64_t m_loadingTimeMSPerFrame = 0;
};

// The mean of the most recent frame times (up to 15) in a ring of 16 slots; no allocation.
class FrameTimeSmoother {
public:
    static constexpr std::int32_t MaxSampleNum = 15;

    FrameTimeSmoother& Add(float dt);
    // NaN when empty.
    float Get() const;
    // The slots keep their contents.
    void Clear() {
        size = 0;
        cur = 0;
    }

private:
    float samples[16] = {};
    std::int32_t size = 0;
    std::int32_t cur = 0;
};

}  // namespace Common
