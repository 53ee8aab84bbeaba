#pragma once

#include <mutex>
#include <utility>

namespace Quorvan::Update {

// A replaceable callable (a file source, a test hook) that one thread sets while workers read it: both under
// one lock, and a reader gets a copy, so it calls the hook outside the lock.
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

}  // namespace Quorvan::Update
