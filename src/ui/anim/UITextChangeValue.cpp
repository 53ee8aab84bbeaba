/*
 * Rolls a displayed number from one value to another and punches the scale as it starts.
 * SetChangeValue only records the request; the next OnFrame restarts the clock, the tween and the
 * delayed rewind. From then on OnFrame writes the text each frame, first the interpolated value,
 * then the end value with its suffix.
 */
#include "ui/anim/UITextChangeValue.h"

#include <algorithm>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace {

constexpr float kRewindDelay = 0.3f;

}  // namespace

void UITextChangeValue::SetChangeValue(int startvalue, int endvalue, const std::string& strAdd) {
    additional = strAdd;
    startValue = startvalue;
    endValue = endvalue;
    isStart = startvalue != endvalue;
}

void UITextChangeValue::OnCreated() {
    auto punch = engine::Tweens::PunchScale(GetTransform(), engine::Vector3(normalDamageMutiple, 0, 0), changeDuration,
                                            vibrato, elasticity);
    // Kept for replays; it plays only when a roll starts.
    punch->SetAutoKill(false);
    // RewindTweens finds the tween by this target.
    punch->SetTarget(Owner());
    punch->Pause();
    tween = std::move(punch);
}

// Auto-kill is off, so the tween has to be ended here.
void UITextChangeValue::OnDestroyed() {
    if (tween) tween->Kill();
    tween.reset();
}

void UITextChangeValue::OnFrame(float dt) {
    if (isStart) {
        isChangeTime = true;
        startTime = 0;
        if (tween) tween->Restart();
        rewind_ = StartRoutine(RewindTweens());
        isStopCoroutine = false;
        isStart = false;
    }
    if (isChangeTime) startTime += dt;
    engine::Text* shown = damageShow.TryGet();
    // Until a first roll startTime stays 0, so this branch shows startValue. At exactly duration
    // it shows the end value still without the suffix.
    if (startTime <= duration) {
        // A roll of no length is already over; 0 / 0 must not reach the int conversion.
        const float t = duration > 0 ? std::clamp(startTime / duration, 0.0f, 1.0f) : 1.0f;
        const float rolled = static_cast<float>(startValue) + static_cast<float>(endValue - startValue) * t;
        value = static_cast<int>(rolled);
        if (shown) shown->SetText(std::to_string(value));
    } else {
        if (shown) shown->SetText(std::to_string(endValue) + additional);
        value = 0;
        isChangeTime = false;
        if (!isStopCoroutine) {
            // A roll that ends before kRewindDelay cancels the rewind still waiting.
            if (rewind_.IsRunning()) StopRoutine(rewind_);
            isStopCoroutine = true;
        }
    }
}

engine::Routine UITextChangeValue::RewindTweens() {
    float waited = 0;
    while (waited < kRewindDelay) {
        co_await engine::NextFrame{};
        waited += engine::Time::Delta();
    }
    engine::Tweens::Rewind(Owner(), true);
}
