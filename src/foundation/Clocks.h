#pragma once

#include "foundation/Callback.h"

// A countdown: TimesUp accumulates the frame times it is handed and fires each time the life time has
// passed (the remainder carries over); as an alarm, OverTime compares the engine's scaled clock with the
// moment SetAlarm was called. Main thread only.
class Clocks {
public:
    Clocks(float lifeTime, bool ringOnce, Callback<> preDelegate = nullptr, Callback<> laterDelegate = nullptr);

    float LifeTime() const { return _lifeTime; }
    float LastInterval() const { return _lastInterval; }
    float ElapsedTime() const { return _elapsedTime; }

    // A life time of 0 or less fires on every call with a positive step and keeps nothing elapsed.
    bool TimesUp(float deltaTime);
    void SetAlarm();
    bool OverTime();
    // Switches off without calling anything.
    void StopAlarm();
    // Switches off and calls the later function.
    void SetToEnd();
    void ReCount(float setTime) { _elapsedTime = setTime; }

private:
    void Fire();

    float _lifeTime;
    float _startTime;
    float _elapsedTime = 0;
    float _lastInterval = 0;
    bool _ringOnce;
    bool _isSwitch = true;
    bool _alarm = false;
    Callback<> _myPreDelegate;
    Callback<> _myLaterDelegate;
};
