#pragma once

#include <vector>

#include "engine/tween/Tween.h"

namespace engine {

// Tweens and callbacks laid out on one timeline, played as one tween (delay, loops, callbacks and control
// as any tween). A child tween's delay becomes part of its place on the timeline; a child that loops
// forever is taken as one loop. A child's start values are read when the timeline first reaches it, so
// appended tweens chain from where the earlier ones left off. Children and callbacks at the same time run
// in the order they were added. Build the sequence before it first updates; later additions are refused.
//
// Timeline callbacks run as the position passes them in an update, in either direction (and at time 0 when
// a loop starts there); Goto, Rewind and Restart skip them, and Complete runs them only when asked.
class Sequence : public Tween {
public:
    Sequence() = default;
    ~Sequence() override;

    Sequence& Append(const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    // At the same time as the tween added last (by Append, Insert, Join or Prepend).
    Sequence& Join(const TweenPtr& tween);
    // Everything already in the sequence moves later by the tween's length.
    Sequence& Prepend(const TweenPtr& tween);
    Sequence& PrependInterval(float seconds);
    Sequence& Insert(float atPosition, const TweenPtr& tween);
    Sequence& InsertCallback(float atPosition, Callback callback);

    int ChildCount() const { return static_cast<int>(items_.size()); }

protected:
    void Render(double from, double to, int loop, Mode mode) override;
    void KillChildren() override;
    void ReleaseContent() override;

private:
    struct Item {
        double start = 0;
        double end = 0;
        TweenPtr tween;     // or
        Callback callback;  // a timeline callback at `start`
    };

    bool CanAdd(const char* what);
    bool Adopt(const TweenPtr& tween, double& length);
    void InsertAt(double at, const TweenPtr& tween);
    void Place(Item item);
    void Shift(double seconds);
    void UpdateDuration();

    std::vector<Item> items_;
    double lastStart_ = 0;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
