#pragma once

#include <mutex>
#include <utility>

// A replaceable callable (a callback, a file source, a test hook) that one thread sets while others read it:
// both under one lock, and a reader gets a copy, so it calls the hook outside the lock. The callee may then
// take the lock again or replace itself, and a replacement meanwhile does not destroy the copy that runs.
template <class T>
class GuardedSlot {
public:
    void Set(T value) {
        std::lock_guard guard(lock_);
        value_ = std::move(value);
    }
    T Get() const {
        std::lock_guard guard(lock_);
        return value_;
    }

private:
    mutable std::mutex lock_;
    T value_{};
};

// The same step for a callback held beside other state under a lock of its owner's: `slot` is copied as it
// is when read under `lock` and called once the lock is released. An empty callback is not called.
template <class Mutex, class Callback, class... Args>
void CallOutsideLock(Mutex& lock, const Callback& slot, Args&&... args) {
    Callback callback;
    {
        std::lock_guard guard(lock);
        callback = slot;
    }
    if (callback) callback(std::forward<Args>(args)...);
}
