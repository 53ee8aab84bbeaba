#pragma once

#include <cstdint>

#include "engine/animation/AnimationDriver.h"
#include "engine/objects/Script.h"
#include "engine/render/Renderer.h"

namespace engine {

// What draws a particle system: sorting and materials as any renderer.
class ParticleRenderer : public Renderer {};

// A particle system kept as a timeline headless. While playing it emits `rateOverTime` particles a
// second (the first at once, after `startDelay`), each living `startLifetime` seconds, at most
// `maxParticles` at a time. A system that does not loop stops emitting after `duration` and stops after
// duration + start lifetime; a stopped one is alive until its last particle dies, and then its
// `stopAction` runs: none, deactivate the object, destroy it, or call OnParticlesStopped on every script
// of the object. Time runs at `simulationSpeed`, on the scaled clock unless `useUnscaledTime`.
//
// Calls with withChildren act on the particle systems of the active children too.
class Particles : public Script, public Animated {
public:
    enum class StopAction { None, Disable, Destroy, Callback };
    enum class StopBehavior { StopEmitting, StopEmittingAndClear };

    // Seeds run below this.
    static constexpr std::uint32_t kSeedLimit = 455634;

    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;  // plays when enabled
    float simulationSpeed = 1;
    float startDelay = 0;
    float startLifetime = 5;
    float rateOverTime = 10;
    int maxParticles = 1000;
    bool useUnscaledTime = false;
    bool useAutoRandomSeed = true;
    StopAction stopAction = StopAction::None;

    // Set before play: the seed of the next play from a stop, taken from the runtime's generator when
    // useAutoRandomSeed. Setting it while the system plays is refused with a warning.
    std::uint32_t randomSeed() const { return seed_; }
    void SetRandomSeed(std::uint32_t seed);

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, StopBehavior behavior = StopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);
    // Runs `t` seconds at once and leaves the system paused there, so a Play after it carries on from the
    // simulated state (a prewarmed loop). With restart, from the start with no particles.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool IsPlaying() const { return mode_ == Mode::Playing; }
    bool IsPaused() const { return mode_ == Mode::Paused; }
    bool IsStopped() const { return mode_ == Mode::Stopped; }
    bool IsEmitting() const;
    // Emitting or with live particles; with withChildren, also when a child system is.
    bool IsAlive(bool withChildren = true) const;
    // Seconds into the present cycle (start delay excluded).
    float time() const;
    int ParticleCount() const;

    // The renderer on the object, added when there is none.
    ParticleRenderer* renderer();

    void OnEnabled() override;
    void OnDisabled() override;
    void OnCreated() override;
    void AnimationTick(float scaledDelta, float unscaledDelta) override;

private:
    enum class Mode { Stopped, Playing, Paused };

    template <class F>
    void ForEach(bool withChildren, F f);
    void PlaySelf();
    void StopSelf(StopBehavior behavior);
    void ClearSelf();
    void Run(double seconds);
    // The end of emission on the system's age clock; infinite while it still emits.
    double EmitUntil() const;
    void Finish();

    Mode mode_ = Mode::Stopped;
    double age_ = 0;            // seconds since play, at the simulation speed
    double emitFrom_ = 0;       // age at which emission starts
    double stoppedAt_ = -1;     // age at which Stop ended emission; -1 when not stopped by hand
    double clearedAt_ = -1;     // particles emitted before this age are gone
    bool draining_ = false;     // stopped but particles are alive
    std::uint32_t seed_ = 0;
};

}  // namespace engine
