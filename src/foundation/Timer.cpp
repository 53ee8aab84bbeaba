/*
 * Keeps two elapsed times, one measured against the life and one against the tick interval. A step
 * adds to both and tests the life first, so the step that ends a life runs the max-life handler
 * and no tick.
 */
#include "foundation/Timer.h"

Timer::Timer(std::int32_t id, float tickTime, float lifeTime, bool isAutoReset)
    : TimerId(id), LifeTime(lifeTime), TickTime(tickTime), mIsAutoReset(isAutoReset) {}

void Timer::StartNow() {
    // Filling the whole interval in advance makes the next step, however short, reach `TickTime`.
    mCurTickTime = TickTime;
    mIsStop = false;
}

void Timer::SetDead() {
    mIsStop = true;
    IsDead = true;
}

void Timer::Reset() {
    mIsStop = true;
    mCurrentTime = 0;
    mCurTickTime = 0;
}

void Timer::Execute() {
    if (mTickHandler) mTickHandler();
}

void Timer::FixedUpdate(float deltaTime) {
    if (mIsStop) return;
    mCurrentTime += deltaTime;
    mCurTickTime += deltaTime;
    if (LifeTime != 0 && mCurrentTime > LifeTime) {
        if (mIsAutoReset) {
            // Done before the handler runs, so a handler that calls Start leaves the timer running
            // again.
            Reset();
        } else {
            IsDead = true;
            mIsStop = true;
        }
        // Copied: the handler may reassign it.
        const Callback<> onMaxLife = mHandlerOnMaxLife;
        if (onMaxLife) onMaxLife();
        return;
    }
    if (mCurTickTime >= TickTime) {
        const Callback<> onTick = mTickHandler;
        if (onTick) onTick();
        // Cleared after the handler: a handler that throws leaves the time standing, and the timer
        // ticks again in its next step. Time beyond the interval is not carried over.
        mCurTickTime = 0;
    }
}
