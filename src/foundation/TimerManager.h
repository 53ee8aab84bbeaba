#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "foundation/Singleton.h"
#include "foundation/Timer.h"

// The game's fixed-step timers, stepped by the app core in every fixed step after the received messages
// are dispatched. Timers sit at their id's position in one list that never shrinks; a removed timer leaves
// an empty (null) position, and freed positions are reused oldest first. Main thread only.
class TimerManager : public Singleton<TimerManager> {
public:
    // A new, stopped timer at a free position (or appended); the caller sets its handlers and starts it.
    std::shared_ptr<Timer> NewTimer(float tickTime, float lifeTime, bool isAutoReset);
    // Takes the timer out of the list; logs "timeManager异常 …" when it is not in it.
    void RemoveTimer(const std::shared_ptr<Timer>& timer);
    // Empties position `id` when it holds a timer; otherwise nothing.
    void RemoveTimerById(std::int32_t id);
    void RemoveAll();

    // The timers by position (null: free).
    const std::vector<std::shared_ptr<Timer>>& Timers() const { return mTimerList; }
    std::shared_ptr<Timer> TimerAt(std::int32_t id) const;

protected:
    void OnInitialize() override {}
    void OnUninitialize() override { RemoveAll(); }
    // One pass: dead timers are collected and removed after the pass, living ones stepped. A handler's
    // failure passes to the caller and ends the pass; the timers after it are not stepped.
    void OnFixedUpdate(float deltaTime) override;

private:
    friend class Singleton<TimerManager>;
    TimerManager() = default;

    std::deque<std::int32_t> mListPosition;
    std::vector<std::shared_ptr<Timer>> mTimerList;
    std::vector<std::shared_ptr<Timer>> mDeleteList;
};
