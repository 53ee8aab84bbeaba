#pragma once

#include <mutex>
#include <utility>

// Calls the callback held in `slot` as it is when read under `lock`, once the lock is released: the
// callback may take the lock again or replace itself, and a replacement meanwhile does not destroy the
// copy that runs. An empty callback is not called.
template <class Mutex, class Callback, class... Args>
void CallOutsideLock(Mutex& lock, const Callback& slot, Args&&... args) {
    Callback callback;
    {
        std::lock_guard guard(lock);
        callback = slot;
    }
    if (callback) callback(std::forward<Args>(args)...);
}
