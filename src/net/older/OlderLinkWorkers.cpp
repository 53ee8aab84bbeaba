/*
 * Keeps one process-wide task queue served by two threads. Post queues work and wakes a thread,
 * and each thread loops, taking tasks in order. Shutdown raises a generation number that tells the
 * current threads to leave after emptying the queue. The mutex guards the queue, the thread list
 * and the generation.
 */
#include "net/older/OlderLinkWorkers.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "foundation/FLogger.h"
#include "foundation/ThreadJoin.h"
#include "net/LoggedRun.h"

namespace VornNet {

namespace {

struct OlderWorkerPoolState {
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> tasks;
    std::vector<std::thread> threads;
    // Raised by each shutdown: the threads of an older generation leave once the queue is empty.
    std::uint64_t generation = 0;
};

// Shutdown must run before static destruction, since destroying a joinable std::thread ends the
// process.
OlderWorkerPoolState& OlderWorkerPool() {
    static OlderWorkerPoolState state;
    return state;
}

thread_local bool tOlderWorkerThread = false;

void OlderWorkerLoop(std::uint64_t generation) {
    tOlderWorkerThread = true;
    OlderWorkerPoolState& pool = OlderWorkerPool();
    for (;;) {
        std::function<void()> task;
        {
            std::unique_lock lock(pool.mutex);
            pool.wake.wait(lock, [&] { return pool.generation != generation || !pool.tasks.empty(); });
            // Tested after the wait so that a thread told to leave still drains the queue first.
            if (pool.tasks.empty()) return;
            task = std::move(pool.tasks.front());
            pool.tasks.pop_front();
        }
        // Runs with the lock released, so a task may itself call Post.
        netdetail::RunLogged("OlderLinkWorkers: a task failed: ", "OlderLinkWorkers: a task failed", task);
    }
}

}  // namespace

void OlderLinkWorkers::Post(std::function<void()> task) {
    OlderWorkerPoolState& pool = OlderWorkerPool();
    std::lock_guard lock(pool.mutex);
    if (pool.threads.empty()) {
        for (int i = 0; i < 2; ++i) pool.threads.emplace_back(&OlderWorkerLoop, pool.generation);
    }
    pool.tasks.push_back(std::move(task));
    pool.wake.notify_one();
}

void OlderLinkWorkers::Shutdown() {
    OlderWorkerPoolState& pool = OlderWorkerPool();
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(pool.mutex);
        ++pool.generation;
        // Taken out under the lock but joined without it, because the workers need the lock to
        // finish. A Post in between finds the list empty and starts new threads.
        threads.swap(pool.threads);
    }
    pool.wake.notify_all();
    for (std::thread& t : threads) {
        // A task that shuts the pool down from a worker leaves that thread to finish on its own.
        if (!JoinUnlessCurrent(t)) t.detach();
    }
}

bool OlderLinkWorkers::IsWorkerThread() { return tOlderWorkerThread; }

}  // namespace VornNet
