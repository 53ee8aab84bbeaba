#pragma once

#include <cstdint>

#include "engine/objects/Ref.h"
#include "engine/ui/UiForward.h"
#include "foundation/Callback.h"

enum class FadeStatus : std::int32_t {
    Default = 0,
    FadeIn = 1,
    FadeWait = 2,
    FadeOut = 3,
};

// Fades an object in, holds it and fades it out again through a fade group on it, calling its owner back
// at the phase changes. A plain object: the owner keeps it and calls Update from its own frame code. In
// the appear mode the opacity rises first, in the uncover mode it falls first.
class UISplash {
public:
    UISplash(engine::SceneObject* root, bool isDefault, bool isLoops);
    // Leaves no handler of the end signal on the bus.
    ~UISplash();
    UISplash(const UISplash&) = delete;
    UISplash& operator=(const UISplash&) = delete;

    float FadeSpeed = 0.3f;
    // Seconds to hold; a negative value holds until the end signal.
    float WaitTime = 0.5f;
    engine::Ref<engine::FadeGroup> Group;
    FadeStatus Status = FadeStatus::Default;
    float CurWaitTime = 0;
    bool IsDefault = true;
    bool IsWait = false;
    bool IsEndWait = false;
    bool IsLoops = false;
    // Stored for the owner; no phase runs it.
    Callback<> InCallback;
    Callback<> WaitCallback;
    Callback<> StartOutCallback;
    Callback<> OutCallback;

    void StartSplash(float speed, float waittime, Callback<> inBack, Callback<> waitBack, Callback<> startOutCallback,
                     Callback<> outBack);
    // One frame, with the frame's scaled delta.
    void Update();
    // One frame of `dt` seconds.
    void Step(float dt);
    void StopSplash();
    void TerminationSplash();
    FadeStatus GetFadeStatus() const { return Status; }
    // The end signal: ends an endless hold (appear mode) once it has lasted a second.
    void SplashWaitEnd();

private:
    void DefaultSplash(float dt);
    void Splash(float dt);
    // One frame of the fade towards the hold: the group takes `alpha` until it `arrived`, when the hold
    // begins at `held`.
    void FadeToHold(float alpha, bool arrived, float held);
    // One frame of the fade away: the group takes `alpha`; once it `arrived` the fader ends or, looping,
    // fades in again.
    void FadeAway(float alpha, bool arrived);
    void RunWaitOnce();
    // A hold of WaitTime seconds that has run its time starts the fade-out.
    void EndTimedHold();
    void SetGroup(float alpha, bool live);
    float Alpha() const;

    // The bus handler; one closure per fader, so registering it again adds nothing and removing it finds it.
    Callback<> waitEndHandler_;
};
