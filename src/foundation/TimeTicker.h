#pragma once

#include "foundation/Callback.h"

// An interval ticker that its owner steps from its own update. The time left starts at 0, so the first
// update of a running ticker calls back at once.
class TimeTicker {
public:
    TimeTicker(float interval, Callback<> callBack, bool createRun);

    // When running with a callback: takes `deltaTime` off the time left and calls back once it reaches 0,
    // starting a full interval again.
    void Update(float deltaTime);
    // A positive interval replaces the current one; the time left becomes a full interval either way.
    void Reset(float interval);
    // Enabling starts a full interval.
    void SetEnable(bool isEnable);
    bool GetEnable() const { return _isRunning; }

private:
    float _interval = 1;
    float _elaspeTime = 0;
    Callback<> _callBack;
    bool _isRunning = false;
};
