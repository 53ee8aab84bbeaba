#include "updater/pools/ThreadReaper.h"
#include "foundation/ThreadJoin.h"
#include "updater/UpdaterServices.h"
#include "updater/flow/UpdateLog.h"

#include <pthread.h>

#include <mutex>
#include <vector>

namespace Quorvan::Update {
namespace {

struct ReaperState {
    std::mutex lock;
    std::vector<std::thread> threads;
    std::vector<std::weak_ptr<ThreadReaper::Stopper>> pools;
    ~ReaperState() {
        for (std::thread& thread : threads) {
            if (thread.joinable()) thread.join();
        }
    }
};

ReaperState& Reaper() {
    static ReaperState state;
    return state;
}

}  // namespace

void ThreadReaper::Adopt(std::thread thread) {
    if (!thread.joinable()) return;
    std::lock_guard guard(Reaper().lock);
    Reaper().threads.push_back(std::move(thread));
}

void ThreadReaper::JoinAll() {
    std::vector<std::thread> threads;
    {
        std::lock_guard guard(Reaper().lock);
        threads.swap(Reaper().threads);
    }
    for (std::thread& thread : threads) {
        if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) {
            thread.join();
        } else if (thread.joinable()) {
            thread.detach();
        }
    }
}

void ThreadReaper::Track(std::weak_ptr<Stopper> pool) {
    RegisterUpdaterStatics();
    std::lock_guard guard(Reaper().lock);
    std::erase_if(Reaper().pools, [](const std::weak_ptr<Stopper>& p) { return p.expired(); });
    Reaper().pools.push_back(std::move(pool));
}

void ThreadReaper::StopAndJoinAll() {
    std::vector<std::shared_ptr<Stopper>> live;
    {
        std::lock_guard guard(Reaper().lock);
        for (const auto& pool : Reaper().pools) {
            if (auto p = pool.lock()) live.push_back(std::move(p));
        }
        Reaper().pools.clear();
    }
    for (const auto& pool : live) pool->StopWorkers();
    live.clear();
    JoinAll();
}

std::size_t ThreadReaper::Pending() {
    std::lock_guard guard(Reaper().lock);
    return Reaper().threads.size();
}

void PoolWorkers::Launch(std::function<void()> body) {
    {
        std::lock_guard guard(lock_);
        ++live_;
    }
    AddThread(std::thread(std::move(body)));
}

void PoolWorkers::AddThread(std::thread thread) {
    std::lock_guard guard(lock_);
    threads_.push_back(std::move(thread));
}

std::vector<std::thread> PoolWorkers::TakeThreads() {
    std::lock_guard guard(lock_);
    std::vector<std::thread> threads;
    threads.swap(threads_);
    return threads;
}

void PoolWorkers::WorkerEnded() {
    {
        std::lock_guard guard(lock_);
        --live_;
    }
    ended_.notify_all();
}

void PoolWorkers::WaitNoWorkers() {
    std::unique_lock guard(lock_);
    ended_.wait(guard, [&] { return live_ <= 0; });
}

void PoolWorkers::StopWorkers() {
    stop = true;
    OnStop();
    for (std::thread& thread : TakeThreads()) ThreadReaper::Adopt(std::move(thread));
}

void PoolWorkers::JoinWorkers() {
    for (std::thread& thread : TakeThreads()) {
        if (!JoinUnlessCurrent(thread)) ThreadReaper::Adopt(std::move(thread));
    }
    WaitNoWorkers();
}

void LogPoolActionFailure(const char* what) { UpdateLog::ERROR_LOG(std::string("pool action failed: ") + what); }

void SetUpdaterThreadName(const std::string& name) {
    const std::string shortName = name.substr(0, 15);
    pthread_setname_np(pthread_self(), shortName.c_str());
}

}  // namespace Quorvan::Update
