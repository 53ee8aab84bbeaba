#pragma once

#include "engine/events/Signal.h"
#include "engine/objects/Script.h"
#include "engine/tween/Curve.h"

namespace engine {

// Base of the tween components that templates set on objects (ScaleTweener, PositionTweener, ...). The
// component runs while it is enabled: after `delay` it moves its factor from 0 to 1 over `duration`
// seconds (or back, when reversed), shapes it through `curve` and shows the value between `from` and `to`.
// Once disables itself at the end and fires onFinished; Loop starts again; PingPong turns round at each
// end. Disabling stops it where it is.
class TweenComponent : public Script {
public:
    enum class Style { Once, Loop, PingPong };

    float duration = 1;
    float delay = 0;
    Style style = Style::Once;
    // Read from time 0 to 1; straight when it has no keys.
    Curve curve = Curve::Linear(0, 0, 1, 1);
    bool ignoreTimeScale = true;
    // Lets code pick the tweens of one object to play together.
    int group = 0;
    Signal<> onFinished;

    // Set replaces the code listeners; add and remove keep the others. Template bindings stay.
    void SetOnFinished(Signal<>::Listener listener);
    void AddOnFinished(Signal<>::Listener listener);
    void RemoveOnFinished(const Signal<>::Listener& listener);

    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    // Enables the component and runs towards the end (or the start), from where it is.
    void Play(bool forward);
    // Back to the start of the present direction, shown at once; the delay runs again.
    void ResetToBeginning();
    // Turns the direction round (forward when it stands at the start) and enables the component.
    void Toggle();
    // The factor before the curve: 0 at the start, 1 at the end.
    float Factor() const { return factor_; }
    void SetFactor(float factor);
    bool IsForward() const { return forward_; }

    // Shows the value at a factor (through the curve) without moving the tween.
    void Sample(float factor, bool finished);

    void OnEnabled() override;
    void OnFrame(float dt) override;

protected:
    // Shows the value at `amount` (0 is from, 1 is to; the curve may leave [0, 1]).
    virtual void Apply(float amount, bool finished) = 0;
    // Begin's shared part: from the present value, Once, straight, forward from 0.
    void Restart(float newDuration);
    // Begin of a kind with from, to and value(): from its present value to `to`.
    template <class K, class V>
    static K* RestartTo(K* k, float duration, const V& to) {
        k->from = k->value();
        k->to = to;
        k->Restart(duration);
        return k;
    }

private:
    float factor_ = 0;
    float waited_ = 0;
    bool forward_ = true;
    bool started_ = false;
};

}  // namespace engine
