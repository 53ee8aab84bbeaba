/*
 * Measures time in two ways: TimesUp sums the steps it is given, while OverTime subtracts a start
 * stamp from the engine clock. Both end in Fire and share one switch, on from construction.
 * SetAlarm alone turns that switch back on, so a ring-once firing silences both ways until it is
 * called.
 */
#include "foundation/Clocks.h"

#include <cmath>
#include <utility>

#include "engine/runtime/Time.h"

Clocks::Clocks(float lifeTime, bool ringOnce, Callback<> preDelegate, Callback<> laterDelegate)
    : _lifeTime(lifeTime),
      _startTime(engine::Time::Now()),
      _ringOnce(ringOnce),
      _myPreDelegate(std::move(preDelegate)),
      _myLaterDelegate(std::move(laterDelegate)) {}

bool Clocks::TimesUp(float deltaTime) {
    if (!_isSwitch) return false;
    _elapsedTime += deltaTime;
    if (!(_elapsedTime > _lifeTime)) return false;
    if (_lifeTime > 0) {
        _lastInterval = _elapsedTime;
        // With a life time of 1, an elapsed 2.5 fires once and keeps 0.5.
        _elapsedTime -= std::floor(_elapsedTime / _lifeTime) * _lifeTime;
    } else {
        // Without a period the remainder would divide by zero; every positive step is a period of its own.
        if (!(_elapsedTime > 0)) {
            _elapsedTime = 0;
            return false;
        }
        _lastInterval = _elapsedTime;
        _elapsedTime = 0;
    }
    Fire();
    return true;
}

void Clocks::SetAlarm() {
    _startTime = engine::Time::Now();
    _isSwitch = true;
    _alarm = true;
    _elapsedTime = 0;
    if (_myPreDelegate) _myPreDelegate.Invoke();
}

bool Clocks::OverTime() {
    if (!_alarm || !_isSwitch) return false;
    const float passed = engine::Time::Now() - _startTime;
    if (!(_lifeTime < passed)) return false;
    _lastInterval = passed;
    Fire();
    return true;
}

void Clocks::StopAlarm() {
    _isSwitch = false;
    _alarm = false;
}

void Clocks::SetToEnd() {
    _isSwitch = false;
    _alarm = false;
    if (_myLaterDelegate) _myLaterDelegate.Invoke();
}

void Clocks::Fire() {
    // Switched off before the callback runs, so a callback that calls SetAlarm leaves the clock
    // on.
    if (_ringOnce) _isSwitch = false;
    if (_myLaterDelegate) _myLaterDelegate.Invoke();
}
