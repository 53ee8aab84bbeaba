/*
 * Counts the remaining time down and fires the callback at most once per update.
 */
#include "foundation/TimeTicker.h"

#include <utility>

TimeTicker::TimeTicker(float interval, Callback<> callBack, bool createRun)
    : _interval(interval), _callBack(std::move(callBack)), _isRunning(createRun) {}

void TimeTicker::Update(float deltaTime) {
    if (!_isRunning || !_callBack) return;
    _elaspeTime -= deltaTime;
    if (_elaspeTime <= 0) {
        // Refilled before the call, so a Reset made by the callback is kept. Overshoot is dropped:
        // interval 1 and delta 2.5 give one call.
        _elaspeTime = _interval;
        const Callback<> callBack = _callBack;
        callBack();
    }
}

void TimeTicker::Reset(float interval) {
    if (interval > 0) _interval = interval;
    _elaspeTime = _interval;
}

void TimeTicker::SetEnable(bool isEnable) {
    _isRunning = isEnable;
    if (isEnable) _elaspeTime = _interval;
}
