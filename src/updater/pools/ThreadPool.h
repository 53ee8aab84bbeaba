#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "updater/data/UpdateCallbacks.h"
#include "updater/download/MyThread.h"
#include "updater/flow/UpdateLog.h"
#include "updater/pools/DataPool.h"
#include "updater/pools/ManualResetEvent.h"
#include "updater/pools/ThreadReaper.h"

namespace Quorvan::Update {

// The background downloader's pool: a high-priority worker that serves urgent work on its own event, and
// normal workers that wait on the shared event while paused or idle, all taking work through PopData.
// Stop and WaitForFinish never wait (the caller may hold Locker, which the workers need); the workers end
// after their current item and the reaper joins them. A subclass that overrides PopData launches the
// workers from its own constructor and calls Shutdown() first in its destructor, so no worker calls into a
// half-built or half-destroyed pool.
template <class T>
class ThreadPool {
public:
    ThreadPool(std::int32_t maxThreadCount, ThreadPoolAction<T> action) : ThreadPool(std::move(action)) {
        LaunchWorkers(maxThreadCount);
    }
    virtual ~ThreadPool() { Shutdown(); }
    ThreadPool(const ThreadPool&) = delete;
    ThreadPool& operator=(const ThreadPool&) = delete;

    void AddData(T data, DataLevel level, bool fail) {
        state_->dataPool.AddData(std::move(data), level, fail);
        if (!state_->pause) state_->threadManger.Set();
        if (level == DataLevel::High) ResumeHighPriority();
    }
    void AddFailData(T data) { state_->dataPool.AddFailData(std::move(data)); }
    void ClearData(DataLevel level) { state_->dataPool.ClearQueue(level); }
    void PauseLevel(DataLevel level) { state_->dataPool.PauseLevel(level); }
    void ResumeLevel(DataLevel level) { state_->dataPool.ResumeLevel(level); }
    bool IsBaseResPaused() const { return state_->dataPool.IsBaseResPaused(); }
    bool IsCurScenePaused() const { return state_->dataPool.IsCurScenePaused(); }
    std::int32_t GetDataCount(DataLevel level) { return state_->dataPool.GetDataCount(level); }

    void Pause() {
        state_->pause = true;
        state_->threadManger.Reset();
    }
    void Resume() {
        state_->pause = false;
        state_->threadManger.Set();
        ResumeHighPriority();
    }
    bool IsPaused() const { return state_->pause.load(); }

    void Stop() {
        state_->stop = true;
        Resume();
    }
    void WaitForFinish() {
        Stop();
        Join();
    }
    // Empties the queues and lets go of the workers without waiting for them.
    void Join() {
        state_->dataPool.Clear();
        threadQueue_.clear();
        for (std::thread& thread : state_->TakeThreads()) ThreadReaper::Adopt(std::move(thread));
    }

    virtual std::optional<T> PopData() { return state_->dataPool.PopData(); }

    std::recursive_mutex& Locker() { return lockObj_; }
    std::int32_t ThreadCount() const { return static_cast<std::int32_t>(threadQueue_.size()); }

protected:
    // For a subclass that overrides PopData: no worker runs until it calls LaunchWorkers from its own
    // constructor, so none calls PopData while the object is still being built.
    explicit ThreadPool(ThreadPoolAction<T> action) : state_(std::make_shared<State>()) {
        state_->action = std::move(action);
        ThreadReaper::Track(state_);
    }
    void LaunchWorkers(std::int32_t maxThreadCount) {
        for (std::int32_t id = 0; id < maxThreadCount; ++id) {
            auto thread = std::make_unique<MyThread>(id);
            thread->Name = "download thread: " + std::to_string(id);
            const bool high = id == 0;
            if (high) state_->highEvent = thread->Event();
            std::shared_ptr<State> state = state_;
            std::shared_ptr<ManualResetEvent> own = thread->Event();
            std::string systemName = thread->SystemName();
            state_->Launch([this, state, own, systemName, high] {
                SetUpdaterThreadName(systemName);
                if (high) {
                    HighPriorityLoop(*state, *own);
                } else {
                    NormalLoop(*state, systemName);
                }
                UpdateLog::DEBUG_LOG("Thread abort: " + systemName);
                state->WorkerEnded();
            });
            threadQueue_.push_back(std::move(thread));
        }
        UpdateLog::WARN_LOG("Init ThreadPool");
    }
    // Stops the workers and waits until each has left this pool; idempotent. Not under Locker.
    void Shutdown() {
        Stop();
        Join();
        state_->WaitNoWorkers();
    }
    DataPool<T>& Data() { return state_->dataPool; }

private:
    struct State : PoolWorkers {
        DataPool<T> dataPool;
        ThreadPoolAction<T> action;
        std::atomic<bool> pause{false};
        ManualResetEvent threadManger;
        std::shared_ptr<ManualResetEvent> highEvent;
        void OnStop() override {
            threadManger.Set();
            if (highEvent) highEvent->Set();
        }
    };

    void ResumeHighPriority() {
        if (state_->highEvent) state_->highEvent->Set();
    }
    std::optional<T> GetTask() { return PopData(); }
    void Dowork(State& state, T item) { RunPoolAction(state.action, std::move(item)); }

    void HighPriorityLoop(State& state, ManualResetEvent& own) {
        while (!state.stop) {
            std::uint64_t ticket = own.Ticket();
            if (state.dataPool.GetHighPriorityQueueCount() == 0) {
                own.ResetAndWaitSince(ticket);
                ticket = own.Ticket();
            }
            if (auto item = GetTask()) {
                Dowork(state, std::move(*item));
                continue;
            }
            if (state.stop) break;
            own.ResetAndWaitSince(ticket);
        }
    }

    void NormalLoop(State& state, const std::string& systemName) {
        while (!state.stop) {
            std::uint64_t ticket = state.threadManger.Ticket();
            if (state.pause) {
                UpdateLog::DEBUG_LOG("Thread pause : " + systemName);
                state.threadManger.WaitSince(ticket);
                continue;
            }
            if (auto item = GetTask()) {
                Dowork(state, std::move(*item));
                continue;
            }
            if (state.stop) break;
            state.threadManger.WaitSince(ticket);
        }
    }

    std::shared_ptr<State> state_;
    std::recursive_mutex lockObj_;
    std::vector<std::unique_ptr<MyThread>> threadQueue_;
};

}  // namespace Quorvan::Update
