#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>
#include <string>
#include <thread>

namespace Quorvan::Update {

// Joins the worker threads a pool let go of without waiting for them (a pool may give them up while its
// caller holds the pool's lock, which the workers need). JoinAll runs at shutdown and at the statics reset,
// outside every pool lock.
class ThreadReaper {
public:
    // A live pool's way to stop its workers; the reset stops every live pool before it joins.
    class Stopper {
    public:
        virtual ~Stopper() = default;
        virtual void StopWorkers() = 0;
    };
    static void Track(std::weak_ptr<Stopper> pool);
    // Stops every live pool, then joins every adopted thread.
    static void StopAndJoinAll();

    static void Adopt(std::thread thread);
    static void JoinAll();
    static std::size_t Pending();
};

// The worker threads of one pool and their count, shared with the workers through a shared_ptr so that a
// worker never outlives what it uses. Stopping hands the threads to the reaper.
class PoolWorkers : public ThreadReaper::Stopper {
public:
    // Counts the worker before its thread runs, so WaitNoWorkers cannot miss it.
    void Launch(std::function<void()> body);
    void AddThread(std::thread thread);
    std::vector<std::thread> TakeThreads();
    // Each worker calls it as its last step.
    void WorkerEnded();
    // Until every worker launched has ended (a worker's own thread does not wait for itself).
    void WaitNoWorkers();
    void StopWorkers() override;
    // Joins every worker from another thread (a worker's own thread goes to the reaper), then waits until
    // each has ended.
    void JoinWorkers();
    // Wakes the workers so that they see `stop`.
    virtual void OnStop() {}

    std::atomic<bool> stop{false};

private:
    std::mutex lock_;
    std::condition_variable ended_;
    std::vector<std::thread> threads_;
    std::int32_t live_ = 0;
};

// Runs a pool's action on one item; a failure is logged, never let out of the worker.
void LogPoolActionFailure(const char* what);
template <class Action, class T>
void RunPoolAction(const Action& action, T item) {
    if (!action) return;
    try {
        action(std::move(item));
    } catch (const std::exception& failure) {
        LogPoolActionFailure(failure.what());
    }
}

// Names the calling thread for the system, cut to the 15 bytes the system keeps.
void SetUpdaterThreadName(const std::string& name);

// Launches `count` workers of a pool's shared state, the i-th named `prefix` and i: each names its thread,
// runs `loop(state, name)` and then counts itself ended.
template <class State, class Loop>
void LaunchNamedWorkers(const std::shared_ptr<State>& state, std::int32_t count, const std::string& prefix, Loop loop) {
    for (std::int32_t i = 0; i < count; ++i) {
        std::string name = prefix + std::to_string(i);
        state->Launch([state, name, loop] {
            SetUpdaterThreadName(name);
            loop(*state, name);
            state->WorkerEnded();
        });
    }
}

}  // namespace Quorvan::Update
