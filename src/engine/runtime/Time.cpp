#include "engine/runtime/Time.h"

#include "engine/console/Console.h"
#include "engine/runtime/World.h"

namespace engine {

namespace {
detail::World* W() { return detail::CurrentWorldOrNull(); }
}  // namespace

float Time::Delta() {
    auto* w = W();
    if (!w) return 0;
    return static_cast<float>(w->inFixedStep ? w->config.fixedDelta : w->delta);
}

float Time::UnscaledDelta() {
    auto* w = W();
    return w ? static_cast<float>(w->inFixedStep ? w->config.fixedDelta : w->unscaledDelta) : 0.0f;
}

double Time::NowPrecise() {
    auto* w = W();
    if (!w) return 0;
    return w->inFixedStep ? w->fixedNow : w->now;
}

float Time::Now() { return static_cast<float>(NowPrecise()); }

float Time::UnscaledNow() {
    auto* w = W();
    return w ? static_cast<float>(w->unscaledNow) : 0.0f;
}

double Time::RealSinceStartupPrecise() {
    auto* w = W();
    return w ? w->clock->MonotonicSeconds() - w->startMonotonic : 0.0;
}

float Time::RealSinceStartup() { return static_cast<float>(RealSinceStartupPrecise()); }

float Time::FixedDelta() {
    auto* w = W();
    return w ? static_cast<float>(w->config.fixedDelta) : 0.02f;
}

float Time::FixedNow() {
    auto* w = W();
    return w ? static_cast<float>(w->fixedNow) : 0.0f;
}

std::int64_t Time::FrameCount() {
    auto* w = W();
    return w ? w->frameCount : 0;
}

bool Time::InFixedStep() {
    auto* w = W();
    return w && w->inFixedStep;
}

float Time::Scale() {
    auto* w = W();
    return w ? static_cast<float>(w->timeScale) : 1.0f;
}

void Time::SetScale(float scale) {
    if (!(scale >= 0)) {
        Console::Error("Time::SetScale: the time scale cannot be negative (" + std::to_string(scale) + ")");
        return;
    }
    if (auto* w = W()) w->timeScale = scale;
}

float Time::MaxDelta() {
    auto* w = W();
    return w ? static_cast<float>(w->config.maxDelta) : 1.0f / 3.0f;
}

}  // namespace engine
