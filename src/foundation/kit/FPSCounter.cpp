#include "foundation/kit/FPSCounter.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Time.h"
#include "foundation/kit/LogFile.h"
#include "foundation/kit/StringUtils.h"

namespace Common {

namespace fpscounterdetail {

const engine::Clock& EngineClock() {
    return engine::Runtime::Require("FPSCounter needs a running engine").GetClock();
}

// The engine's stopwatch counts nanoseconds of its clock.
constexpr std::int64_t kStopwatchFrequency = 1000000000;

}  // namespace fpscounterdetail

FPSCounter::FPSCounter() : m_stopWatch(fpscounterdetail::EngineClock()) {
    m_timers.push_back(std::make_unique<engine::Stopwatch>(fpscounterdetail::EngineClock()));
    Start();
}

void FPSCounter::Start() {
    m_frames = 0;
    m_stopWatch.Start();
    ULogFile::sharedInstance()->Log(std::string("FPSCounter started. IsHighResolution = True, Frequency = ") +
                                    StringUtils::FormatMemorySize(fpscounterdetail::kStopwatchFrequency));
}

void FPSCounter::Update() {
    const auto frame = static_cast<std::int32_t>(engine::Time::FrameCount());
    if (frame == m_totalFrame) return;
    m_totalFrame = frame;
    m_loadingTimeMSPerFrame = 0;
    if (++m_frames < m_maxResetFrame) return;
    m_stopWatch.Stop();
    m_lastDeltaFrameTime = static_cast<float>(m_stopWatch.ElapsedMilliseconds()) * 0.001f;
    // A window that read as 0 ms gives an infinite rate, as the division says.
    m_fps = static_cast<float>(m_frames) / m_lastDeltaFrameTime;
    m_avgFps = m_fps * Weight_AVG_FPS + m_avgFps * (1 - Weight_AVG_FPS);
    m_frames = 0;
    m_stopWatch.Restart();
}

void FPSCounter::SetAvgFPSWeight(float weight) { Weight_AVG_FPS = std::clamp(weight, 0.0f, 1.0f); }

bool FPSCounter::BeginLoading() {
    try {
        if (m_timerIndex >= static_cast<std::int32_t>(m_timers.size())) {
            m_timers.push_back(std::make_unique<engine::Stopwatch>(fpscounterdetail::EngineClock()));
        }
        m_timers[static_cast<std::size_t>(m_timerIndex)]->Start();
        ++m_timerIndex;
    } catch (const std::exception& e) {
        ULogFile::sharedInstance()->LogException(e);
    }
    return true;
}

bool FPSCounter::EndLoading() {
    try {
        if (m_timerIndex <= 0) return true;
        --m_timerIndex;
        engine::Stopwatch& timer = *m_timers[static_cast<std::size_t>(m_timerIndex)];
        timer.Stop();
        m_loadingTimeMSPerFrame += timer.ElapsedMilliseconds();
        timer.Reset();
    } catch (const std::exception& e) {
        ULogFile::sharedInstance()->LogException(e);
    }
    return true;
}

FrameTimeSmoother& FrameTimeSmoother::Add(float dt) {
    if (size < MaxSampleNum) ++size;
    samples[cur] = dt;
    cur = (cur + 1) % 16;
    return *this;
}

float FrameTimeSmoother::Get() const {
    float sum = 0;
    for (std::int32_t i = 1; i <= size; ++i) sum += samples[(cur - i + 16) % 16];
    return sum / static_cast<float>(size);
}

}  // namespace Common
