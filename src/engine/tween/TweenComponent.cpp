/*
 * Advances a factor between 0 and 1 frame by frame and hands it, shaped by the curve, to the
 * subclass's Apply. The control calls set the direction, the factor and the enabled state; OnFrame
 * does the moving and decides how a run wraps, turns or ends. Clearing started_ makes the next
 * frame count the delay from zero again.
 */
#include "engine/tween/TweenComponent.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/Time.h"

namespace engine {

void TweenComponent::SetOnFinished(Signal<>::Listener listener) {
    onFinished.RemoveAllListeners();
    onFinished.AddListener(std::move(listener)).Release();
}

void TweenComponent::AddOnFinished(Signal<>::Listener listener) { onFinished.AddListener(std::move(listener)).Release(); }

void TweenComponent::RemoveOnFinished(const Signal<>::Listener& listener) { onFinished.RemoveListener(listener); }

// The factor is kept, so a tween enabled again waits its delay and then goes on from where it
// stopped.
void TweenComponent::OnEnabled() { started_ = false; }

void TweenComponent::Play(bool forward) {
    forward_ = forward;
    if (!Enabled()) {
        started_ = false;
        SetEnabled(true);
    }
    Sample(factor_, false);
}

void TweenComponent::ResetToBeginning() {
    started_ = false;
    factor_ = forward_ ? 0.0f : 1.0f;
    Sample(factor_, false);
}

void TweenComponent::Toggle() {
    forward_ = !(factor_ > 0 && forward_);
    SetEnabled(true);
}

void TweenComponent::SetFactor(float factor) {
    // std::clamp would let a NaN through, and it would then stay in factor_ over the following
    // steps.
    factor_ = std::isfinite(factor) ? std::clamp(factor, 0.0f, 1.0f) : 0.0f;
    Sample(factor_, false);
}

void TweenComponent::Restart(float newDuration) {
    duration = newDuration;
    style = Style::Once;
    curve = Curve::Linear(0, 0, 1, 1);
    forward_ = true;
    factor_ = 0;
    started_ = false;
    if (!(newDuration > 0)) {
        Sample(1, true);
        SetEnabled(false);
        return;
    }
    SetEnabled(true);
}

void TweenComponent::Sample(float factor, bool finished) {
    const float f = std::clamp(factor, 0.0f, 1.0f);
    Apply(curve.Length() > 0 ? curve.Evaluate(f) : f, finished);
}

void TweenComponent::OnFrame(float dt) {
    float delta = ignoreTimeScale ? Time::UnscaledDelta() : dt;
    if (!started_) {
        started_ = true;
        waited_ = 0;
    }
    // With a delay of 0.5 and frames of 0.2, waited_ reads 0.2, 0.4, 0.6, and the third frame
    // moves the tween by 0.1.
    if (waited_ < delay) {
        waited_ += delta;
        if (waited_ < delay) return;
        // The part of the frame past the delay moves the tween.
        delta = waited_ - delay;
        waited_ = delay;
    }
    const float step = duration > 0 ? delta / duration : 1.0f;
    factor_ += forward_ ? step : -step;
    switch (style) {
        case Style::Loop:
            // 1.25 wraps to 0.25, and in reverse -0.25 becomes 0.75. Exactly 1 is left alone, so
            // the end value can show.
            if (factor_ > 1) factor_ -= std::floor(factor_);
            else if (factor_ < 0) factor_ -= std::floor(factor_);
            break;
        case Style::PingPong:
            if (factor_ > 1) {
                // An overshoot to 1.25 is reflected to 0.75 and the direction turns.
                factor_ = 1 - (factor_ - std::floor(factor_));
                forward_ = false;
            } else if (factor_ < 0) {
                factor_ = -factor_;
                factor_ -= std::floor(factor_);
                forward_ = true;
            }
            break;
        case Style::Once:
            if (duration <= 0 || (forward_ ? factor_ >= 1 : factor_ <= 0)) {
                factor_ = std::clamp(factor_, 0.0f, 1.0f);
                Sample(factor_, true);
                // Disabled before the listeners run, so a listener that calls Play enables the
                // tween again and it stays on. The return then leaves alone the factor a listener
                // may have set.
                SetEnabled(false);
                onFinished.Invoke();
                return;
            }
            break;
    }
    Sample(factor_, false);
}

}  // namespace engine
