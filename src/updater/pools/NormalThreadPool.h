#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "foundation/SyncQueue.h"
#include "updater/data/UpdateCallbacks.h"
#include "updater/flow/UpdateLog.h"
#include "updater/pools/ManualResetEvent.h"
#include "updater/pools/ThreadReaper.h"

namespace Quorvan::Update {

// The extended check's pool: workers take items one at a time from a locked queue and wait for a signal
// while it is empty; WaitForFinish drains the queue and joins them.
template <class T>
class NormalThreadPool {
public:
    NormalThreadPool(std::int32_t maxThreadCount, ThreadPoolAction<T> action) : state_(std::make_shared<State>()) {
        state_->action = std::move(action);
        ThreadReaper::Track(state_);
        LaunchNamedWorkers(state_, maxThreadCount, "normal thread ", &WorkerLoop);
        UpdateLog::WARN_LOG("Init ThreadPool");
    }
    ~NormalThreadPool() { WaitForFinish(); }
    NormalThreadPool(const NormalThreadPool&) = delete;
    NormalThreadPool& operator=(const NormalThreadPool&) = delete;

    void AddData(T data) {
        state_->dataPool.Enqueue(std::move(data));
        Resume();
    }
    void Resume() { state_->threadManger.Set(); }
    // From a worker: waits for the next signal.
    void Pause() { state_->threadManger.WaitSince(state_->threadManger.Ticket()); }

    // Returns when every queued item is done and every worker has ended.
    void WaitForFinish() {
        state_->stop = true;
        state_->threadManger.Set();
        state_->JoinWorkers();
    }

private:
    struct State : PoolWorkers {
        ManualResetEvent threadManger;
        ThreadPoolAction<T> action;
        SyncQueue<T> dataPool;
        void OnStop() override { threadManger.Set(); }
        // Takes the oldest item in one step, so two workers never both take the last one.
        std::optional<T> GetTask() { return dataPool.TryDequeue(); }
    };

    static void WorkerLoop(State& state, const std::string& name) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        while (true) {
            const std::uint64_t ticket = state.threadManger.Ticket();
            if (auto item = state.GetTask()) {
                Dowork(state, std::move(*item));
                continue;
            }
            if (state.stop) {
                UpdateLog::DEBUG_LOG("Thread finish: " + name);
                return;
            }
            state.threadManger.WaitSince(ticket);
        }
    }
    static void Dowork(State& state, T item) { RunPoolAction(state.action, std::move(item)); }

    std::shared_ptr<State> state_;
};

}  // namespace Quorvan::Update
