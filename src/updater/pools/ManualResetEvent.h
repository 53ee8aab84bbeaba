#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace Quorvan::Update {

// A manual-reset event with a generation counter. A waiter takes a Ticket() before it looks for work and
// waits with WaitSince(ticket) for a Set() after that ticket: a Set() between its look and its wait ends the
// wait at once, so no signal is lost, while a signal it has already seen does not keep it spinning.
class ManualResetEvent {
public:
    explicit ManualResetEvent(bool signalled = false) : signalled_(signalled) {}
    ManualResetEvent(const ManualResetEvent&) = delete;
    ManualResetEvent& operator=(const ManualResetEvent&) = delete;

    void Set() {
        {
            std::lock_guard guard(lock_);
            signalled_ = true;
            ++generation_;
        }
        changed_.notify_all();
    }
    void Reset() {
        std::lock_guard guard(lock_);
        signalled_ = false;
    }
    bool IsSet() const {
        std::lock_guard guard(lock_);
        return signalled_;
    }
    std::uint64_t Ticket() const {
        std::lock_guard guard(lock_);
        return generation_;
    }
    // Until the event is set.
    void Wait() {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [&] { return signalled_; });
    }
    // Until the event has been set since `ticket` was taken.
    void WaitSince(std::uint64_t ticket) {
        std::unique_lock guard(lock_);
        changed_.wait(guard, [&] { return generation_ != ticket; });
    }
    // Reset, then wait; a Set() since `ticket` still ends the wait.
    void ResetAndWaitSince(std::uint64_t ticket) {
        std::unique_lock guard(lock_);
        signalled_ = false;
        changed_.wait(guard, [&] { return generation_ != ticket; });
    }

private:
    mutable std::mutex lock_;
    std::condition_variable changed_;
    bool signalled_;
    std::uint64_t generation_ = 0;
};

}  // namespace Quorvan::Update
