#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "engine/console/Console.h"
#include "foundation/SyncQueue.h"
#include "updater/data/UpdateCallbacks.h"
#include "updater/flow/UpdateLog.h"
#include "updater/pools/ThreadReaper.h"

namespace Quorvan::Update {

// The repair downloader's pool, one per pass: its workers poll a locked queue every 100 ms;
// waitWhileWorking lets them end once the queue is empty and joins them. stop() ends each after its current
// task. A forced abort of the threads is not offered: stopping is stop() plus aborting the transfers.
template <class T>
class HttpThreadPool {
public:
    static constexpr std::chrono::milliseconds kIdleSleep{100};

    HttpThreadPool(std::int32_t maxThreadCount, ThreadPoolAction<T> action)
        : count_(maxThreadCount), state_(std::make_shared<State>()) {
        state_->action = std::move(action);
        ThreadReaper::Track(state_);
        LaunchNamedWorkers(state_, count_, "download thread: ", &threadFunc);
    }
    ~HttpThreadPool() {
        stop();
        join();
    }
    HttpThreadPool(const HttpThreadPool&) = delete;
    HttpThreadPool& operator=(const HttpThreadPool&) = delete;

    void addTask(T data) { state_->taskList.Enqueue(std::move(data)); }
    // Returns once every queued task is done and every worker has found the queue empty.
    void waitWhileWorking() {
        state_->waitWhileWorking = true;
        join();
    }
    void stop() { state_->stop = true; }
    std::int32_t Count() const { return count_; }

private:
    struct State : PoolWorkers {
        std::atomic<bool> waitWhileWorking{false};
        ThreadPoolAction<T> action;
        SyncQueue<T> taskList;
        std::optional<T> getTask() { return taskList.TryDequeue(); }
        bool Empty() const { return taskList.Count() == 0; }
    };

    static void threadFunc(State& state, const std::string& name) {
        while (!state.stop) {
            if (auto task = state.getTask()) {
                dowork(state, std::move(*task));
                continue;
            }
            engine::Console::Log(name + " is sleeping");
            std::this_thread::sleep_for(kIdleSleep);
            if (state.waitWhileWorking && state.Empty()) return;
        }
        UpdateLog::DEBUG_LOG("Thread abort: " + name);
    }
    static void dowork(State& state, T item) { RunPoolAction(state.action, std::move(item)); }
    void join() {
        state_->JoinWorkers();
        state_->taskList.Clear();
    }

    std::int32_t count_;
    std::shared_ptr<State> state_;
};

}  // namespace Quorvan::Update
