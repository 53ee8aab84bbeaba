#pragma once

#include <cstdint>

#include "foundation/Callback.h"

// A fixed-step timer: counts its life and runs its tick handler every `TickTime` seconds and its max-life
// handler when the life is over. Made by TimerManager::NewTimer, stopped; the owner sets the handlers and
// starts it. Main thread only.
class Timer {
public:
    Timer(std::int32_t id, float tickTime, float lifeTime, bool isAutoReset);

    Callback<> mTickHandler;
    Callback<> mHandlerOnMaxLife;
    bool IsDead = false;
    std::int32_t TimerId = 0;
    // 0: unlimited.
    float LifeTime = 0;
    float TickTime = 1;

    void Start() { mIsStop = false; }
    // The elapsed times keep their values.
    void Stop() { mIsStop = true; }
    // Runs, and ticks in its next step.
    void StartNow();
    // Stops and marks it for the manager's next pass.
    void SetDead();
    // Stops it and clears the elapsed life and the time since the last tick; the interval stays, so a
    // restarted timer ticks after a full interval.
    void Reset();
    // Runs the tick handler once, at once, when it is set.
    void Execute();
    // One step. A handler's failure passes to the caller.
    void FixedUpdate(float deltaTime);

    bool IsAutoReset() const { return mIsAutoReset; }
    bool IsStop() const { return mIsStop; }
    float CurrentTime() const { return mCurrentTime; }
    float CurTickTime() const { return mCurTickTime; }

private:
    bool mIsAutoReset = false;
    float mCurrentTime = 0;
    float mCurTickTime = 0;
    bool mIsStop = true;
};
