/*
 * Computes a particle system's state from an age clock instead of storing particles. Each tick
 * passes its delta to Run, which advances the age and detects the end, after which Finish carries
 * out the stop action. Play, Stop, Clear and Simulate move the mode and a few marker ages, and
 * ParticleCount derives the live number from those markers and the current settings. A stopped
 * system keeps ticking while it drains, so its last particles can expire.
 */
#include "engine/animation/Particles.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/console/Console.h"
#include "engine/math/Rng.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
constexpr double kNever = std::numeric_limits<double>::infinity();
// Float times such as 0.3 x 10 land just below whole numbers.
constexpr double kSlack = 1e-9;
}  // namespace

void Particles::OnCreated() { AnimationDriver::Current().Join(this, this); }

void Particles::OnEnabled() {
    if (playOnAwake) PlaySelf();
}

// Disabling drops the particles and the drain at once, so no stop action follows. Being left
// Stopped also makes a later play on enable start from age zero.
void Particles::OnDisabled() {
    mode_ = Mode::Stopped;
    draining_ = false;
    clearedAt_ = age_;
}

void Particles::AnimationTick(float scaledDelta, float unscaledDelta) {
    if (mode_ == Mode::Playing || draining_) Run(useUnscaledTime ? unscaledDelta : scaledDelta);
}

template <class F>
void Particles::ForEach(bool withChildren, F f) {
    // The systems are gathered before any is acted on, this one first; the check below keeps it
    // from being handled twice.
    std::vector<Particles*> systems;
    systems.push_back(this);
    if (withChildren && Owner()) {
        for (Particles* p : Owner()->GetComponentsInChildren<Particles>(false)) {
            if (p != this) systems.push_back(p);
        }
    }
    for (Particles* p : systems) f(*p);
}

void Particles::SetRandomSeed(std::uint32_t seed) {
    // A paused system refuses too, while one that is stopped and draining accepts.
    if (mode_ != Mode::Stopped) {
        Console::Warning("Particles at " + (Owner() ? Owner()->Path() : std::string()) +
                         ": the random seed cannot be set while the system plays");
        return;
    }
    seed_ = seed;
}

void Particles::Play(bool withChildren) {
    ForEach(withChildren, [](Particles& p) { p.PlaySelf(); });
}

// Resuming from a pause keeps the age, markers and seed. A start from Stopped resets them, even
// during a drain, and that ends the drain without its stop action.
void Particles::PlaySelf() {
    if (mode_ == Mode::Playing) return;
    if (mode_ == Mode::Paused) {
        mode_ = Mode::Playing;
        return;
    }
    if (useAutoRandomSeed) {
        if (Runtime* rt = Runtime::Current()) seed_ = static_cast<std::uint32_t>(rt->Random().Range(0, static_cast<int>(kSeedLimit)));
    }
    mode_ = Mode::Playing;
    age_ = 0;
    // The delay is fixed here, so changing startDelay later has no effect until the next play from
    // a stop. Duration, rate and lifetime are read live.
    emitFrom_ = std::max(0.0f, startDelay);
    stoppedAt_ = -1;
    // Must lie below zero: a mark at 0 would count the particle emitted at age 0 as already gone.
    clearedAt_ = -1;
    draining_ = false;
}

void Particles::Stop(bool withChildren, StopBehavior behavior) {
    ForEach(withChildren, [behavior](Particles& p) { p.StopSelf(behavior); });
}

void Particles::StopSelf(StopBehavior behavior) {
    if (mode_ == Mode::Stopped) {
        if (behavior == StopBehavior::StopEmittingAndClear) clearedAt_ = age_;
        return;
    }
    // Past the natural end of emission the mark stays unset, so ParticleCount still treats the end
    // as the duration's and not as a Stop.
    if (age_ < EmitUntil()) stoppedAt_ = age_;
    mode_ = Mode::Stopped;
    // The stop action waits for a later tick to find no particles left, even when they are cleared
    // here.
    draining_ = true;
    if (behavior == StopBehavior::StopEmittingAndClear) clearedAt_ = age_;
}

void Particles::Pause(bool withChildren) {
    ForEach(withChildren, [](Particles& p) {
        if (p.mode_ == Mode::Playing) p.mode_ = Mode::Paused;
    });
}

void Particles::Clear(bool withChildren) {
    ForEach(withChildren, [](Particles& p) { p.ClearSelf(); });
}

void Particles::ClearSelf() { clearedAt_ = age_; }

void Particles::Simulate(float t, bool withChildren, bool restart) {
    // Negative, infinite and NaN times count as zero, so they cannot spoil the age.
    const double seconds = std::isfinite(t) ? std::max(0.0f, t) : 0.0;
    ForEach(withChildren, [seconds, restart](Particles& p) {
        if (restart || p.mode_ == Mode::Stopped) {
            // Forcing Stopped makes PlaySelf take its full reset rather than return early or
            // resume.
            p.mode_ = Mode::Stopped;
            p.draining_ = false;
            p.PlaySelf();
        }
        p.mode_ = Mode::Playing;
        // Adds to the age directly instead of through Run, so passing the end here triggers no
        // stop action.
        p.age_ += seconds * std::max(0.0f, p.simulationSpeed);
        // Left paused where the simulation ended, even past the end of a system that does not loop: a Play
        // then lets it run out as usual.
        p.mode_ = Mode::Paused;
    });
}

double Particles::EmitUntil() const {
    double until = loop ? kNever : emitFrom_ + std::max(0.0f, duration);
    if (stoppedAt_ >= 0) until = std::min(until, stoppedAt_);
    return until;
}

// Also true during the start delay, before the first particle exists.
bool Particles::IsEmitting() const { return mode_ == Mode::Playing && age_ < EmitUntil(); }

// Counts particles emitted so far minus those expired or cleared. With rate 4, duration 1 and
// lifetime 0.5, age 1 gives 4 emitted and 3 gone (born at 0, 0.25 and 0.5), leaving 1.
int Particles::ParticleCount() const {
    if (mode_ == Mode::Stopped && !draining_) return 0;
    if (!(rateOverTime > 0) || maxParticles <= 0) return 0;
    const double rate = rateOverTime;
    const double life = std::max(0.0f, startLifetime);
    // Particle k is emitted at emitFrom + k / rate and lives for `life` seconds.
    auto upTo = [&](double x) -> double {  // particles emitted at or before emitFrom + x
        // The added 1 is particle 0, born at x = 0: at rate 4, x = 0.5 gives floor(2) + 1 = 3.
        return x < -kSlack ? 0.0 : std::floor(x * rate + kSlack) + 1.0;
    };
    const double until = EmitUntil();
    double hi = std::min(age_, until);
    // Emission stops just before the end of the duration (a 1 s system at 10 a second makes 10 particles);
    // a Stop keeps what was emitted up to it.
    const bool byStop = stoppedAt_ >= 0 && stoppedAt_ <= until;
    const bool capped = until <= age_ && !byStop;
    double emitted = upTo(hi - emitFrom_);
    if (capped && hi - emitFrom_ >= 0) {
        const double atEnd = (hi - emitFrom_) * rate;
        // Drops a particle falling exactly on the end: 1 s at rate 4 gives 5 from upTo, so 4
        // remain. At 1.1 s the product is 4.4 and nothing is dropped.
        if (std::abs(atEnd - std::round(atEnd)) < 1e-6) emitted -= 1.0;
    }
    const double lo = std::max(age_ - life, clearedAt_);
    const double gone = upTo(lo - emitFrom_);
    // While draining, the expired side runs past the last emission and counts births that never
    // happened, hence the floor at zero.
    const double count = std::max(0.0, emitted - gone);
    return static_cast<int>(std::min<double>(count, maxParticles));
}

bool Particles::IsAlive(bool withChildren) const {
    // The later conditions cover times with no particles: the start delay, gaps between births,
    // and the tail of a system that does not loop.
    const bool self = ParticleCount() > 0 || (mode_ != Mode::Stopped && age_ < EmitUntil()) ||
                      (mode_ == Mode::Playing && !loop && age_ < emitFrom_ + duration + startLifetime);
    if (self || !withChildren || !Owner()) return self;
    for (Particles* p : Owner()->GetComponentsInChildren<Particles>(false)) {
        if (p != this && p->IsAlive(false)) return true;
    }
    return false;
}

float Particles::time() const {
    const double t = std::max(0.0, age_ - emitFrom_);
    // Also keeps fmod from dividing by zero, which would give NaN.
    if (duration <= 0) return 0;
    if (loop) return static_cast<float>(std::fmod(t, static_cast<double>(duration)));
    return static_cast<float>(std::min(t, static_cast<double>(duration)));
}

ParticleRenderer* Particles::renderer() {
    if (!Owner()) return nullptr;
    if (auto* r = Owner()->GetComponent<ParticleRenderer>()) return r;
    return Owner()->AddComponent<ParticleRenderer>();
}

void Particles::Run(double seconds) {
    age_ += std::max(0.0, seconds) * std::max(0.0f, simulationSpeed);
    if (mode_ == Mode::Playing && !loop &&
        age_ + kSlack >= emitFrom_ + std::max(0.0f, duration) + std::max(0.0f, startLifetime)) {
        // The state is settled before Finish, because a callback may call Play and its fresh start
        // must not be overwritten afterwards.
        mode_ = Mode::Stopped;
        draining_ = false;
        Finish();
        return;
    }
    if (draining_ && ParticleCount() == 0) {
        draining_ = false;
        Finish();
    }
}

void Particles::Finish() {
    SceneObject* owner = Owner();
    if (!owner) return;
    switch (stopAction) {
        case StopAction::None: return;
        case StopAction::Disable: owner->SetActive(false); return;
        case StopAction::Destroy: SceneObject::Destroy(owner); return;
        case StopAction::Callback: {
            // Callbacks may destroy scripts or change the component list, so references are
            // collected first and each is checked again before its call. This system is a Script
            // too and is among them.
            std::vector<Ref<Script>> scripts;
            for (const auto& c : owner->Components()) {
                if (auto* s = dynamic_cast<Script*>(c.get()); s && s->IsAlive() && !s->IsDestroying()) {
                    scripts.emplace_back(s);
                }
            }
            for (auto& ref : scripts) {
                Script* s = ref.TryGet();
                if (!s || s->IsDestroying()) continue;
                try {
                    s->OnParticlesStopped();
                } catch (...) {
                    // One script's exception is logged and the remaining scripts still get their
                    // call.
                    Console::Exception(std::current_exception());
                }
            }
            return;
        }
    }
}

}  // namespace engine
