#pragma once

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace Quorvan::Update::test {

// The process's thread count from the kernel's status file; -1 when it cannot be read.
inline int ProcessThreadCount() {
    std::ifstream status("/proc/self/status");
    std::string key;
    while (status >> key) {
        if (key == "Threads:") {
            int count = 0;
            status >> count;
            return count;
        }
    }
    return -1;
}

// What a pool's action did, in order, with waits bounded so that a lost wake-up fails instead of hanging.
class PoolRecorder {
public:
    static constexpr std::chrono::seconds kBound{20};

    void Done(const std::string& item) {
        {
            std::lock_guard guard(lock_);
            done_.push_back(item);
        }
        changed_.notify_all();
    }
    bool WaitCount(std::size_t count) {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, kBound, [&] { return done_.size() >= count; });
    }
    std::vector<std::string> Items() const {
        std::lock_guard guard(lock_);
        return done_;
    }

private:
    mutable std::mutex lock_;
    std::condition_variable changed_;
    std::vector<std::string> done_;
};

// A gate an action waits at until the test opens it; Entered() tells that a worker is inside.
class PoolGate {
public:
    void Pass() {
        std::unique_lock guard(lock_);
        entered_ = true;
        changed_.notify_all();
        changed_.wait(guard, [&] { return open_; });
    }
    void Open() {
        {
            std::lock_guard guard(lock_);
            open_ = true;
        }
        changed_.notify_all();
    }
    bool WaitEntered() {
        std::unique_lock guard(lock_);
        return changed_.wait_for(guard, PoolRecorder::kBound, [&] { return entered_; });
    }

private:
    std::mutex lock_;
    std::condition_variable changed_;
    bool entered_ = false;
    bool open_ = false;
};

}  // namespace Quorvan::Update::test
