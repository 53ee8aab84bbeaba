/*
 * Creates, steps and removes timers through a list indexed by id and a queue of freed positions.
 * Creation takes from the front of the queue and both ways of removal add to its back, so a queued
 * id has to name an empty position and be queued once. The step pass only collects dead timers and
 * removes them after its loop.
 */
#include "foundation/TimerManager.h"

#include <string>

#include "foundation/FLogger.h"

std::shared_ptr<Timer> TimerManager::NewTimer(float tickTime, float lifeTime, bool isAutoReset) {
    // The id 0 is provisional; the position found below replaces it before the caller sees the
    // timer.
    auto timer = std::make_shared<Timer>(0, tickTime, lifeTime, isAutoReset);
    std::int32_t id;
    if (!mListPosition.empty()) {
        id = mListPosition.front();
        mListPosition.pop_front();
        mTimerList[static_cast<std::size_t>(id)] = timer;
    } else {
        id = static_cast<std::int32_t>(mTimerList.size());
        mTimerList.push_back(timer);
    }
    timer->TimerId = id;
    return timer;
}

void TimerManager::RemoveTimer(const std::shared_ptr<Timer>& timer) {
    if (!timer || mTimerList.empty()) return;
    for (std::size_t i = 0; i < mTimerList.size(); ++i) {
        // Compares pointers, not ids, so a foreign timer that happens to carry a used id removes
        // nothing.
        if (mTimerList[i] == timer) {
            mListPosition.push_back(static_cast<std::int32_t>(i));
            // `timer` may refer to this very element, as it does when RemoveAll calls, so it must
            // not be read after this line.
            mTimerList[i] = nullptr;
            return;
        }
    }
    FLogger::Log("timeManager异常 Timer " + std::to_string(timer->TimerId) + " is not in the timer list.");
}

void TimerManager::RemoveTimerById(std::int32_t id) {
    // The null test keeps a freed id from being queued twice, which would later give two timers
    // the same position.
    if (id < 0 || static_cast<std::size_t>(id) >= mTimerList.size() || !mTimerList[static_cast<std::size_t>(id)]) return;
    mTimerList[static_cast<std::size_t>(id)] = nullptr;
    mListPosition.push_back(id);
}

void TimerManager::RemoveAll() {
    for (std::size_t i = 0; i < mTimerList.size(); ++i) {
        if (mTimerList[i]) RemoveTimer(mTimerList[i]);
    }
}

std::shared_ptr<Timer> TimerManager::TimerAt(std::int32_t id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= mTimerList.size()) return nullptr;
    return mTimerList[static_cast<std::size_t>(id)];
}

void TimerManager::OnFixedUpdate(float deltaTime) {
    // A pass that a handler's failure ended left its collection behind; those timers are still dead and in
    // the list, so this pass collects them again.
    mDeleteList.clear();
    // The size is read anew each round, so a timer appended by a handler is stepped in this same
    // pass; one placed at an earlier freed position waits for the next.
    for (std::size_t i = 0; i < mTimerList.size(); ++i) {
        // Held: a handler may remove this timer or add others, which may move the list.
        const std::shared_ptr<Timer> timer = mTimerList[i];
        if (!timer) continue;
        if (timer->IsDead) {
            mDeleteList.push_back(timer);
        } else {
            timer->FixedUpdate(deltaTime);
        }
    }
    if (!mDeleteList.empty()) {
        // Taken out of the member first, so the removals walk a local list and the member is empty
        // for the next pass.
        const std::vector<std::shared_ptr<Timer>> dead = std::move(mDeleteList);
        mDeleteList.clear();
        for (const auto& timer : dead) RemoveTimer(timer);
    }
}
