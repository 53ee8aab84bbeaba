/*
 * Moves a tween through its delay, loops and direction, and runs its callbacks on the way.
 * Position is the pair completedLoops_ and loopPos_; Update, GotoNested and the control calls work
 * out a distance, and Advance walks it, handing each stretch to Render. User callbacks can call
 * back into the tween at nearly any point, so control calls that move or kill it bump generation_,
 * and code that has just run a callback returns if the number changed. Calls that may run
 * callbacks hold a handle to the tween until they finish.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <utility>

#include "engine/console/Console.h"

namespace engine {

Tween::~Tween() = default;

// ---- settings ----

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    ease_ = ease;
    overshoot_ = overshootOrAmplitude;
    period_ = period;
    // EasedAt prefers a curve whenever one is set, so choosing an ease has to drop it.
    curve_.reset();
    return *this;
}

Tween& Tween::SetEase(Curve curve) {
    curve_ = std::make_shared<const Curve>(std::move(curve));
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // A child's delay has already been turned into its place on the sequence's timeline.
    if (sequenced_) return *this;
    delay_ = std::max(0.0, static_cast<double>(seconds));
    // The wait starts over, even if part of the old delay had passed.
    delayElapsed_ = 0;
    delayDone_ = delay_ <= 0;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    // Any negative count means forever and is stored as -1; 0 becomes 1.
    loops_ = loops < 0 ? -1 : std::max(loops, 1);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUpdate(UpdateType type, bool unscaled) {
    updateType_ = type;
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetUpdate(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetTarget(const RefBase& target) {
    target_ = target;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) { return SetTarget(RefBase(target)); }

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::SetRelative(bool) { return *this; }
Tween& Tween::SetSnapping(bool) { return *this; }
Tween& Tween::From(bool) { return *this; }

Tween& Tween::Keep(Callback& slot, Callback callback) {
    // After a kill the slots have been emptied for good; a callback stored now could hold a handle
    // to this tween and keep it alive.
    if (!killed_) slot = std::move(callback);
    return *this;
}
Tween& Tween::OnStart(Callback callback) { return Keep(onStart_, std::move(callback)); }
Tween& Tween::OnPlay(Callback callback) { return Keep(onPlay_, std::move(callback)); }
Tween& Tween::OnUpdate(Callback callback) { return Keep(onUpdate_, std::move(callback)); }
Tween& Tween::OnStepComplete(Callback callback) { return Keep(onStepComplete_, std::move(callback)); }
Tween& Tween::OnComplete(Callback callback) { return Keep(onComplete_, std::move(callback)); }
Tween& Tween::OnKill(Callback callback) { return Keep(onKill_, std::move(callback)); }

// ---- state ----

double Tween::TotalDuration() const {
    return Finite() ? duration_ * loops_ : std::numeric_limits<double>::infinity();
}

float Tween::Elapsed(bool includeLoops) const {
    // Completing sets loopPos_ back to 0, so a finished tween has to report duration_ here. Two
    // finished loops of 0.5 give 0.5 without loops and 1.0 with them.
    if (!includeLoops) return static_cast<float>(complete_ ? duration_ : loopPos_);
    return static_cast<float>(completedLoops_ * duration_ + loopPos_);
}

float Tween::Duration(bool includeLoops) const {
    return static_cast<float>(includeLoops ? TotalDuration() : duration_);
}

float Tween::EasedAt(double normalised) const {
    const auto t = static_cast<float>(std::clamp(normalised, 0.0, 1.0));
    if (curve_) {
        // The curve is stretched over the tween by the time of its last key: with that key at 2,
        // halfway through the tween samples the curve at 1.
        const float length = curve_->Length() > 0 ? curve_->Keys().back().time : 0.0f;
        return curve_->Evaluate(t * length);
    }
    return EvaluateEase(ease_, t, overshoot_, period_);
}

// ---- callbacks ----

// The callback runs from a local, so it may replace itself, kill the tween or drop the last handle to it
// without pulling the running function out from under itself.
void Tween::Fire(Callback& slot) {
    if (!slot) return;
    Callback running = std::move(slot);
    // With the slot explicitly empty, anything found in it after the call is a replacement the
    // callback installed. It also keeps a callback from running inside itself when it moves the
    // tween.
    slot = nullptr;
    try {
        running();
    } catch (...) {
        // An exception is reported and goes no further, so the rest of the movement still happens.
        Console::Exception(std::current_exception());
    }
    if (!slot && !killed_) slot = std::move(running);
}

void Tween::ReleaseCallbacks() {
    onStart_ = nullptr;
    onPlay_ = nullptr;
    onUpdate_ = nullptr;
    onStepComplete_ = nullptr;
    onComplete_ = nullptr;
    onKill_ = nullptr;
}

// ---- movement ----

void Tween::EnsureCaptured() {
    if (valuesReady_) return;
    // Set once and not cleared by Restart or Rewind, so later runs use the same start values.
    valuesReady_ = true;
    Capture();
}

void Tween::RenderLoop(double from, double to, int loop, Mode mode) {
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) {
        // Odd yoyo loops are mirrored: with a duration of 1, moving from 0.25 to 0.5 renders 0.75
        // to 0.5.
        Render(duration_ - from, duration_ - to, loop, mode);
    } else {
        Render(from, to, loop, mode);
    }
}

// Moves by dt, which is a distance and not negative in either direction, splitting it at loop
// ends. The position is stored before each Render, so a callback sees the new one. Step and
// completion callbacks wait until all movement is done.
void Tween::Advance(double dt, bool backward, Mode mode) {
    const std::uint64_t generation = generation_;
    const bool wasComplete = complete_;
    const bool jumpsBetweenLoops = loopType_ != LoopType::Yoyo;
    int steps = 0;
    bool reachedStart = false;

    if (duration_ <= 0) {
        // A zero-length tween: every forward update is a whole loop.
        if (!backward) {
            if (Finite()) {
                // Every loop still owed is finished at once, and OnStepComplete later runs once
                // for each.
                steps = loops_ - completedLoops_;
                completedLoops_ = loops_;
                complete_ = true;
            } else {
                steps = 1;
                ++completedLoops_;
            }
            Render(0, 0, completedLoops_ - 1, mode);
        } else {
            complete_ = false;
            completedLoops_ = 0;
            // Start and end share position 0 here, so the loop number -1 is what tells standing
            // before the first loop from having played one.
            Render(0, 0, -1, mode);
            reachedStart = true;
        }
    } else if (!backward) {
        double remaining = dt;
        while (remaining > 0 && !complete_) {
            const int loop = completedLoops_;
            const double from = loopPos_;
            // Stops at the loop's end. With a duration of 0.5, a dt of 0.7 is walked as 0.5 in
            // this loop and 0.2 in the next.
            const double step = std::min(remaining, duration_ - from);
            const double to = from + step;
            remaining -= step;
            loopPos_ = to;
            RenderLoop(from, to, loop, mode);
            // A callback inside Render moved or killed the tween; carrying on would overwrite the
            // newer position.
            if (generation_ != generation || killed_) return;
            if (to >= duration_) {
                ++completedLoops_;
                ++steps;
                loopPos_ = 0;
                if (Finite() && completedLoops_ >= loops_) {
                    complete_ = true;
                } else if (jumpsBetweenLoops) {
                    // Brings a sequence's children back to their starts without running callbacks.
                    // The last loop skips this and so rests on its end values, and yoyo loops need
                    // no jump because each starts where the last one stopped.
                    Render(duration_, 0, completedLoops_, Mode::Silent);
                    if (generation_ != generation || killed_) return;
                }
            }
        }
        // An update that only just uses up the delay arrives with dt 0 and must still apply the
        // start position.
        if (dt <= 0 && !complete_) RenderLoop(loopPos_, loopPos_, completedLoops_, mode);
    } else {
        if (complete_) {
            // Leaving the end backwards: stand at the end of the last loop.
            complete_ = false;
            // The same point written differently: two loops of 0.5 go from 2 loops and 0 to 1 loop
            // and 0.5, which leaves something to walk back through.
            completedLoops_ = std::max(0, loops_ - 1);
            loopPos_ = duration_;
        }
        double remaining = dt;
        while (remaining > 0) {
            if (loopPos_ <= 0) {
                // Nothing lies before the first loop, so the rest of dt is dropped.
                if (completedLoops_ == 0) break;
                --completedLoops_;
                ++steps;
                loopPos_ = duration_;
                if (jumpsBetweenLoops) {
                    Render(0, duration_, completedLoops_, Mode::Silent);
                    if (generation_ != generation || killed_) return;
                }
            }
            const int loop = completedLoops_;
            const double from = loopPos_;
            const double step = std::min(remaining, from);
            const double to = from - step;
            remaining -= step;
            loopPos_ = to;
            RenderLoop(from, to, loop, mode);
            if (generation_ != generation || killed_) return;
        }
        reachedStart = completedLoops_ == 0 && loopPos_ <= 0;
    }

    if (mode == Mode::Update) {
        Fire(onUpdate_);
        if (generation_ != generation || killed_) return;
        // A long frame can cross several loop ends, and each gets its own call.
        for (int i = 0; i < steps; ++i) {
            Fire(onStepComplete_);
            if (generation_ != generation || killed_) return;
        }
    }
    if (complete_ && !wasComplete) {
        if (!sequenced_) playing_ = false;
        if (mode != Mode::Silent) {
            Fire(onComplete_);
            if (generation_ != generation || killed_) return;
        }
        // A child is spared so that its sequence can still move it back; once killed it would
        // ignore GotoNested.
        if (complete_ && autoKill_ && !sequenced_) KillInternal(false);
    } else if (reachedStart && backward && !sequenced_) {
        playing_ = false;
    }
}

void Tween::Update(double dt) {
    if (killed_ || !playing_ || sequenced_) return;
    // A tween whose target is gone ends without OnKill.
    if (TargetDead()) {
        KillInternal(true);
        return;
    }
    // A callback below may drop the last outside handle, and members are still read after it
    // returns.
    auto keep = shared_from_this();
    const std::uint64_t generation = generation_;
    if (!backwards_ && !delayDone_) {
        delayElapsed_ += dt;
        if (delayElapsed_ < delay_) return;
        // Time beyond the delay goes into the movement: a delay of 0.3 and frames of 0.25 leave
        // 0.2 after the second frame.
        dt = delayElapsed_ - delay_;
        delayElapsed_ = delay_;
        delayDone_ = true;
    }
    // Happens after the delay, so the start values are those at the moment movement begins.
    EnsureCaptured();
    if (!started_) {
        started_ = true;
        Fire(onStart_);
        if (generation_ != generation || killed_) return;
    }
    // Play and the other control calls only set the flag; OnPlay runs here, in the next update.
    if (playPending_) {
        playPending_ = false;
        Fire(onPlay_);
        if (generation_ != generation || killed_) return;
    }
    if (backwards_ && completedLoops_ == 0 && loopPos_ <= 0 && !complete_) {
        playing_ = false;
        return;
    }
    Advance(dt, backwards_, Mode::Update);
}

void Tween::GotoNested(double position, bool forward, Mode mode) {
    if (killed_) return;
    if (TargetDead()) {
        KillInternal(true);
        return;
    }
    // Runs even when the position is 0, so a child reads its start values as soon as the timeline
    // reaches it.
    EnsureCaptured();
    if (!started_ && forward && mode == Mode::Update) {
        const std::uint64_t generation = generation_;
        started_ = true;
        Fire(onStart_);
        if (generation_ != generation || killed_) return;
    }
    // The position counts all loops, so the difference from this sum is the distance to move. A
    // child already there is left alone.
    const double current = completedLoops_ * duration_ + loopPos_;
    if (position > current) {
        Advance(position - current, false, mode);
    } else if (position < current) {
        Advance(current - position, true, mode);
    } else if (forward && !complete_ && duration_ <= 0) {
        Advance(0, false, mode);
    }
}

// ---- control ----

void Tween::Play() {
    if (killed_ || sequenced_) return;
    if (!playing_ && !complete_) playPending_ = true;
    // A finished tween starts again only if its direction is backwards.
    playing_ = !complete_ || backwards_;
}

void Tween::Pause() {
    if (killed_ || sequenced_) return;
    playing_ = false;
}

void Tween::TogglePause() {
    if (playing_) Pause();
    else Play();
}

// Restart's and Rewind's shared part: back to the start without callbacks (a completed tween too when
// `evenIfComplete`), so a sequence's children are where they began, and forward from there.
void Tween::BackToStart(bool evenIfComplete) {
    // Makes an Advance that is still running further up the stack, such as when a callback calls
    // Restart, give up.
    ++generation_;
    // Before the start values are read there is nothing to put back.
    if (valuesReady_ && ((evenIfComplete && complete_) || completedLoops_ > 0 || loopPos_ > 0)) {
        Advance(completedLoops_ * duration_ + loopPos_, true, Mode::Silent);
    }
    ++generation_;
    // Set outright, so rounding in the walk back leaves no remainder.
    completedLoops_ = 0;
    loopPos_ = 0;
    complete_ = false;
    backwards_ = false;
}

void Tween::Restart(bool includeDelay) {
    if (killed_ || sequenced_) return;
    auto keep = shared_from_this();
    BackToStart(false);
    playing_ = true;
    playPending_ = true;
    if (includeDelay) {
        delayElapsed_ = 0;
        delayDone_ = delay_ <= 0;
    } else {
        delayDone_ = true;
    }
}

void Tween::Rewind(bool includeDelay) {
    if (killed_ || sequenced_) return;
    auto keep = shared_from_this();
    BackToStart(true);
    playing_ = false;
    // Without the flag the delay keeps its state: a tween that was still waiting has only the rest
    // of its wait left.
    if (includeDelay) {
        delayElapsed_ = 0;
        delayDone_ = delay_ <= 0;
    }
}

void Tween::PlayForward() {
    if (killed_ || sequenced_) return;
    // OnPlay is due when the tween resumes or turns round, not when it is already playing
    // forwards.
    if (backwards_ || !playing_) playPending_ = !complete_;
    backwards_ = false;
    playing_ = !complete_;
}

void Tween::PlayBackwards() {
    if (killed_ || sequenced_) return;
    // At the start there is nothing to play backwards, so only the direction is recorded.
    const bool atStart = !complete_ && completedLoops_ == 0 && loopPos_ <= 0;
    backwards_ = true;
    if (atStart) {
        playing_ = false;
        return;
    }
    if (!playing_) playPending_ = true;
    playing_ = true;
}

void Tween::Complete(bool withCallbacks) {
    // An endless tween has no end to go to, so the call is ignored.
    if (killed_ || sequenced_ || complete_ || !Finite()) return;
    auto keep = shared_from_this();
    ++generation_;
    EnsureCaptured();
    delayDone_ = true;
    const double remaining = TotalDuration() - (completedLoops_ * duration_ + loopPos_);
    // Goto mode still runs OnComplete but leaves out OnUpdate, OnStepComplete and timeline
    // callbacks.
    Advance(std::max(0.0, remaining), false, withCallbacks ? Mode::Update : Mode::Goto);
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    auto keep = shared_from_this();
    if (complete && !sequenced_) {
        Complete();
        // Completing may have killed the tween already, through auto-kill or a callback, and
        // OnKill must not run twice.
        if (killed_) return;
    }
    KillInternal(false);
}

void Tween::Goto(float position, bool andPlay) {
    if (killed_ || sequenced_) return;
    auto keep = shared_from_this();
    ++generation_;
    EnsureCaptured();
    delayDone_ = true;
    double to = std::max(0.0, static_cast<double>(position));
    if (Finite()) to = std::min(to, TotalDuration());
    const double current = completedLoops_ * duration_ + loopPos_;
    // A zero-length tween is always at its target position, so equality has to count as a forward
    // move for it to complete.
    if (to > current || (to == current && duration_ <= 0 && !complete_)) {
        Advance(to - current, false, Mode::Goto);
    } else if (to < current) {
        Advance(current - to, true, Mode::Goto);
    }
    // Reaching the end can kill the tween through auto-kill, and a killed one must not be set
    // playing.
    if (killed_) return;
    playing_ = andPlay && !complete_;
}

void Tween::KillInternal(bool silent) {
    if (killed_) return;
    // Set before anything else runs, so a Kill from inside OnKill returns at once and Fire does
    // not put the callback back.
    killed_ = true;
    playing_ = false;
    ++generation_;
    KillChildren();
    if (!silent) Fire(onKill_);
    // Comes last because OnKill is one of the slots. Emptying them frees any handle to this tween
    // that a callback captured.
    ReleaseCallbacks();
}

}  // namespace engine
