/*
 * Runs a small state machine over the opacity of a fade group: fade in, hold, fade out, then stop
 * or loop. StartSplash sets timing and callbacks and enters the first phase; each Step then
 * advances the current phase through DefaultSplash or Splash, depending on the mode. FadeToHold
 * and FadeAway carry out the fades and phase changes for both modes. A hold ends by time or, for a
 * negative wait in appear mode, after the UISplashWaitEnd broadcast.
 */
#include "cards/screens/UISplash.h"

#include <utility>

#include "engine/objects/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/EventManager.h"
#include "foundation/UIEventDefine.h"

UISplash::UISplash(engine::SceneObject* root, bool isDefault, bool isLoops)
    : IsDefault(isDefault), IsLoops(isLoops), waitEndHandler_([this] { SplashWaitEnd(); }) {
    if (root != nullptr) {
        engine::FadeGroup* group = root->GetComponent<engine::FadeGroup>();
        // An existing group is reused, so faders on the same object share one opacity.
        if (group == nullptr) group = root->AddComponent<engine::FadeGroup>();
        Group = group;
    }
    SetGroup(IsDefault ? 0.0f : 1.0f, false);
}

UISplash::~UISplash() { EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UISplashWaitEnd, waitEndHandler_); }

// Leaves the opacity alone: the fade continues from whatever the group holds.
void UISplash::StartSplash(float speed, float waittime, Callback<> inBack, Callback<> waitBack,
                           Callback<> startOutCallback, Callback<> outBack) {
    FadeSpeed = speed;
    WaitTime = waittime;
    InCallback = std::move(inBack);
    WaitCallback = std::move(waitBack);
    StartOutCallback = std::move(startOutCallback);
    OutCallback = std::move(outBack);
    Status = FadeStatus::FadeIn;
    EventManager::Instance().RegisterEventHandle(UIEventDefine::UISplashWaitEnd, waitEndHandler_);
}

void UISplash::Update() { Step(engine::Time::Delta()); }

void UISplash::Step(float dt) {
    if (IsDefault) {
        DefaultSplash(dt);
    } else {
        Splash(dt);
    }
}

// Freezes the object at its current opacity, because later steps move it by speed 0.
// TerminationSplash instead puts the starting opacity back.
void UISplash::StopSplash() {
    FadeSpeed = 0;
    WaitTime = 0;
    CurWaitTime = 0;
    IsDefault = true;
    IsWait = false;
    IsEndWait = false;
    IsLoops = false;
    InCallback = Callback<>();
    WaitCallback = Callback<>();
    StartOutCallback = Callback<>();
    OutCallback = Callback<>();
    Status = FadeStatus::FadeIn;
    EventManager::Instance().UnRegisterEventHandle(UIEventDefine::UISplashWaitEnd, waitEndHandler_);
}

void UISplash::TerminationSplash() {
    SetGroup(IsDefault ? 0.0f : 1.0f, false);
    Status = FadeStatus::Default;
}

void UISplash::SplashWaitEnd() {
    // The signal may arrive before the hold does: the flag stays set until an endless hold uses it
    // up. Timed holds of 0.1 s or more ignore it.
    if (WaitTime < 0.1f) IsEndWait = true;
}

void UISplash::RunWaitOnce() {
    if (WaitCallback && !IsWait) {
        // Set before the call so that the callback runs once per hold; ending the hold clears it
        // for the next round.
        IsWait = true;
        WaitCallback();
    }
}

void UISplash::EndTimedHold() {
    // Checked once per step, so a 0.5 s hold stepped by 0.2 s ends on the third step, at 0.6 s;
    // the excess is not carried over.
    if (CurWaitTime < WaitTime) return;
    IsWait = false;
    Status = FadeStatus::FadeOut;
    CurWaitTime = 0;
    if (StartOutCallback) StartOutCallback();
}

void UISplash::DefaultSplash(float dt) {
    switch (Status) {
        case FadeStatus::FadeIn: {
            // At speed 1.5 and a dt of 0.1 a step adds 0.15, so from 0 the seventh step reaches
            // 1.05 and the hold starts at exactly 1.
            const float alpha = Alpha() + FadeSpeed * dt;
            FadeToHold(alpha, alpha >= 1.0f, 1.0f);
            break;
        }
        case FadeStatus::FadeWait:
            CurWaitTime += dt;
            RunWaitOnce();
            if (WaitTime < 0) {
                if (IsEndWait && CurWaitTime > 1.0f) {
                    if (StartOutCallback) StartOutCallback();
                    Status = FadeStatus::FadeOut;
                    IsWait = false;
                    CurWaitTime = 0;
                    IsEndWait = false;
                }
            } else {
                EndTimedHold();
            }
            break;
        case FadeStatus::FadeOut: {
            const float alpha = Alpha() - FadeSpeed * dt;
            // Ends at 0.1 or just below rather than at 0, and a looping fade-in starts from there.
            FadeAway(alpha, alpha <= 0.1f);
            break;
        }
        case FadeStatus::Default:
            break;
    }
}

void UISplash::Splash(float dt) {
    switch (Status) {
        case FadeStatus::FadeIn: {
            // Falls until 0.1 is reached, then FadeToHold snaps the opacity to 0 for the hold.
            const float alpha = Alpha() - FadeSpeed * dt;
            FadeToHold(alpha, alpha <= 0.1f, 0.0f);
            break;
        }
        case FadeStatus::FadeWait:
            if (WaitTime < 0) {
                // Held until the owner stops the fader: neither time nor the end signal ends it.
                RunWaitOnce();
                break;
            }
            CurWaitTime += dt;
            RunWaitOnce();
            EndTimedHold();
            break;
        case FadeStatus::FadeOut: {
            const float alpha = Alpha() + FadeSpeed * dt;
            FadeAway(alpha, alpha >= 1.0f);
            break;
        }
        case FadeStatus::Default:
            break;
    }
}

void UISplash::FadeToHold(float alpha, bool arrived, float held) {
    if (arrived) {
        Status = FadeStatus::FadeWait;
        CurWaitTime = 0;
        SetGroup(held, true);
    } else if (engine::FadeGroup* group = Group.TryGet()) {
        group->alpha = alpha;
    }
}

void UISplash::FadeAway(float alpha, bool arrived) {
    if (engine::FadeGroup* group = Group.TryGet()) group->alpha = alpha;
    if (!arrived) return;
    // Set before OutCallback, so a callback that stops or restarts the fader does not have its
    // status overwritten.
    Status = IsLoops ? FadeStatus::FadeIn : FadeStatus::Default;
    if (OutCallback) OutCallback();
}

void UISplash::SetGroup(float alpha, bool live) {
    engine::FadeGroup* group = Group.TryGet();
    if (group == nullptr) return;
    group->alpha = alpha;
    group->interactable = live;
    group->blocksPointer = live;
}

float UISplash::Alpha() const {
    const engine::FadeGroup* group = Group.TryGet();
    return group != nullptr ? group->alpha : 0.0f;
}
