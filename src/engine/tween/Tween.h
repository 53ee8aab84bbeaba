#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace engine {

class Sequence;
class TweenManager;

enum class LoopType {
    Restart,      // each loop starts again from the start value
    Yoyo,         // odd loops run backwards
    Incremental,  // each loop continues from where the last one ended (a sequence treats it as Restart)
};

// The frame stage a tween advances in: Normal in the animation stage, Late after the late hooks, Fixed once
// per fixed step with the fixed delta.
enum class UpdateType { Normal, Late, Fixed };

// A running animation of the tween library: a Tweener (one value from a start to an end) or a Sequence of
// tweens and callbacks. Tweens are made by the Tweens helpers, play at once, and are kept alive by the
// library until killed; a handle (std::shared_ptr) kept after the kill stays safe to use, and every control
// call on a killed tween does nothing.
//
// Time: a tween waits its delay, then runs `duration` seconds per loop. Callbacks run in this order within
// one update: OnStart (once, when the delay has passed), OnPlay (after each Play from a paused state),
// OnUpdate, OnStepComplete (once per loop finished), OnComplete, OnKill. A callback may create, kill or
// restart any tween, itself included.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- settings (chainable) ----
    // The parameters default to the ease's own (see Ease.h).
    Tween& SetEase(Ease ease, float overshootOrAmplitude = kEaseDefaultParameter,
                   float period = kEaseDefaultParameter);
    // The curve, read from time 0 to its last key's time, serves as the ease.
    Tween& SetEase(Curve curve);
    // Ignored once the tween sits in a sequence (the sequence took it into the child's place).
    Tween& SetDelay(float seconds);
    // loops < 0 runs forever; 0 counts as 1.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(UpdateType type, bool unscaled = false);
    // Unscaled time ignores the time scale. Keeps the update type.
    Tween& SetUpdate(bool unscaled);
    // On by default: the tween is killed when it completes. Off keeps it for Restart, Rewind, PlayBackwards.
    Tween& SetAutoKill(bool autoKill = true);
    // The tween ends silently (no callbacks at all) once the target is destroyed; it keeps running while the
    // target is only inactive. Also the key of Tweens::Kill(target) and the other by-target calls.
    Tween& SetTarget(const RefBase& target);
    Tween& SetTarget(const Object* target);
    Tween& SetId(std::string id);
    // Tweener settings; a sequence ignores them.
    // The end value is taken as an offset from the start value captured when the tween starts.
    virtual Tween& SetRelative(bool relative = true);
    // Values are rounded to whole numbers before they are set.
    virtual Tween& SetSnapping(bool snapping = true);
    // Swaps the ends: the target jumps to the given end value now and tweens back to its present value.
    virtual Tween& From(bool relative = false);

    Tween& OnStart(Callback callback);
    Tween& OnPlay(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnStepComplete(Callback callback);
    Tween& OnComplete(Callback callback);
    Tween& OnKill(Callback callback);

    // ---- control ----
    void Play();
    void Pause();
    void TogglePause();
    // From the start, playing forward; the delay runs again when includeDelay.
    void Restart(bool includeDelay = true);
    // Back to the start at once, paused; the delay runs again when includeDelay.
    void Rewind(bool includeDelay = true);
    void PlayForward();
    // Runs back towards the start and pauses there (no OnComplete); a completed tween kept by
    // SetAutoKill(false) can be played back.
    void PlayBackwards();
    // To the end at once; OnComplete runs, then the auto-kill. A sequence's own callbacks run only with
    // withCallbacks. A tween that loops forever cannot be completed.
    void Complete(bool withCallbacks = false);
    // With complete, completes first (OnComplete runs). OnKill runs either way. Takes effect at once.
    void Kill(bool complete = false);
    // To `position` seconds (loops included, delay excluded) without callbacks, except OnComplete when the
    // position is the end.
    void Goto(float position, bool andPlay = false);

    // ---- state ----
    bool IsActive() const { return !killed_; }
    bool IsPlaying() const { return !killed_ && playing_; }
    bool IsComplete() const { return complete_; }
    bool IsBackwards() const { return backwards_; }
    bool IsSequenced() const { return sequenced_; }
    // Seconds played, loops included unless includeLoops is false; the delay is not counted.
    float Elapsed(bool includeLoops = true) const;
    // Infinite for endless loops when includeLoops.
    float Duration(bool includeLoops = true) const;
    int Loops() const { return loops_; }
    LoopType GetLoopType() const { return loopType_; }
    int CompletedLoops() const { return completedLoops_; }
    float Delay() const { return static_cast<float>(delay_); }
    const std::string& Id() const { return id_; }
    const RefBase& Target() const { return target_; }
    UpdateType GetUpdateType() const { return updateType_; }
    bool IsUnscaled() const { return unscaled_; }
    bool AutoKill() const { return autoKill_; }

protected:
    friend class Sequence;
    friend class TweenManager;

    // Update: every callback. Goto: only OnComplete. Silent: none.
    enum class Mode { Update, Goto, Silent };

    Tween() = default;

    // Takes the start values, once, before the tween first moves.
    virtual void Capture() {}
    // Shows the tween at `to` seconds of the timeline of one loop (already mirrored for yoyo), coming from
    // `from`. `loop` is the index of the loop shown.
    virtual void Render(double from, double to, int loop, Mode mode) = 0;
    // Killed along with a sequence.
    virtual void KillChildren() {}
    // Drops what a killed tween still holds, once no update is running.
    virtual void ReleaseContent() {}

    float EasedAt(double normalised) const;

    double duration_ = 0;
    bool valuesReady_ = false;
    Ease ease_ = kDefaultEase;

private:
    // A callback setter: a killed tween keeps what it had.
    Tween& Keep(Callback& slot, Callback callback);
    void Update(double dt);
    // Moves dt seconds forward or backward over the loops and runs what the move asks for.
    void Advance(double dt, bool backward, Mode mode);
    // As a sequence's child: to `position` seconds of the child's own time.
    void GotoNested(double position, bool forward, Mode mode);
    void EnsureCaptured();
    void BackToStart(bool evenIfComplete);
    void RenderLoop(double from, double to, int loop, Mode mode);
    bool TargetDead() const { return !target_.IsNull() && !target_.Alive(); }
    void KillInternal(bool silent);
    void Fire(Callback& slot);
    void ReleaseCallbacks();
    double TotalDuration() const;
    bool Finite() const { return loops_ >= 0; }

    double delay_ = 0;
    double delayElapsed_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    UpdateType updateType_ = UpdateType::Normal;
    float overshoot_ = kEaseDefaultParameter;
    float period_ = kEaseDefaultParameter;
    std::shared_ptr<const Curve> curve_;
    RefBase target_;
    std::string id_;

    // Position: completedLoops_ whole loops and loopPos_ seconds into the next one. At completion,
    // completedLoops_ == loops_ and loopPos_ == 0.
    int completedLoops_ = 0;
    double loopPos_ = 0;

    bool unscaled_ = false;
    bool autoKill_ = true;
    bool playing_ = true;
    bool backwards_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool started_ = false;      // OnStart has run
    bool delayDone_ = true;
    bool playPending_ = true;   // OnPlay runs at the next update that moves the tween
    bool sequenced_ = false;
    // Bumped by every control call, so a move in progress stops when a callback took the tween elsewhere.
    std::uint64_t generation_ = 0;

    Callback onStart_, onPlay_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace engine
