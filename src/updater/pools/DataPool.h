#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>

#include "foundation/SyncQueue.h"
#include "updater/data/MapFileData.h"

namespace Quorvan::Update {

// The queues of the four levels, each with its retry queue. Taking work looks at High, CurScene, NextScene
// and Low in that order, skips paused levels, and serves a level's retries before its new items.
template <class T>
class DataPool {
public:
    void AddData(T data, DataLevel level, bool fail) {
        std::lock_guard guard(lockObj);
        const Level l = LevelOf(level == DataLevel::All ? DataLevel::Low : level);
        (fail ? *l.failQueue : *l.queue).Enqueue(std::move(data));
    }
    // Kept aside; never handed to a worker and never counted.
    void AddFailData(T data) { allFailQueue.Enqueue(std::move(data)); }

    void Clear() {
        std::lock_guard guard(lockObj);
        for (SyncQueue<T>* q : {&highPriorityQueue, &highPriorityFailQueue, &curSceneQueue, &curSceneFailQueue,
                                &nextSceneQueue, &nextSceneFailQueue, &lowQueue, &lowFailQueue, &allFailQueue}) {
            q->Clear();
        }
    }
    void ClearQueue(DataLevel level) {
        if (level == DataLevel::All) return;
        std::lock_guard guard(lockObj);
        const Level l = LevelOf(level);
        l.queue->Clear();
        l.failQueue->Clear();
    }
    std::int32_t GetDataCount(DataLevel level) {
        if (level == DataLevel::All) return 0;
        std::lock_guard guard(lockObj);
        const Level l = LevelOf(level);
        return l.queue->Count() + l.failQueue->Count();
    }
    std::int32_t GetHighPriorityQueueCount() {
        std::lock_guard guard(lockObj);
        return GetDataCount(DataLevel::High);
    }
    std::int32_t AllFailCount() const { return allFailQueue.Count(); }

    void PauseLevel(DataLevel level) { SetPaused(level, true); }
    void ResumeLevel(DataLevel level) { SetPaused(level, false); }
    bool IsLevelPaused(DataLevel level) { return LevelOf(level).paused->load(); }
    bool IsBaseResPaused() const { return pauseLowQueue.load(); }
    bool IsCurScenePaused() const { return pauseCurSceneQueue.load(); }

    std::optional<T> PopData() {
        std::lock_guard guard(lockObj);
        for (DataLevel level : {DataLevel::High, DataLevel::CurScene, DataLevel::NextScene, DataLevel::Low}) {
            const Level l = LevelOf(level);
            if (l.paused->load()) continue;
            if (auto retry = l.failQueue->TryDequeue()) return retry;
            if (auto item = l.queue->TryDequeue()) return item;
        }
        return std::nullopt;
    }

    std::recursive_mutex lockObj;

private:
    struct Level {
        SyncQueue<T>* queue;
        SyncQueue<T>* failQueue;
        std::atomic<bool>* paused;
    };
    Level LevelOf(DataLevel level) {
        switch (level) {
            case DataLevel::High: return {&highPriorityQueue, &highPriorityFailQueue, &pauseHighPriorityQueue};
            case DataLevel::CurScene: return {&curSceneQueue, &curSceneFailQueue, &pauseCurSceneQueue};
            case DataLevel::NextScene: return {&nextSceneQueue, &nextSceneFailQueue, &pauseNextSceneQueue};
            default: return {&lowQueue, &lowFailQueue, &pauseLowQueue};
        }
    }
    void SetPaused(DataLevel level, bool paused) {
        if (level == DataLevel::All) {
            for (DataLevel each : {DataLevel::High, DataLevel::CurScene, DataLevel::NextScene, DataLevel::Low}) {
                LevelOf(each).paused->store(paused);
            }
            return;
        }
        LevelOf(level).paused->store(paused);
    }

    SyncQueue<T> highPriorityQueue;
    SyncQueue<T> highPriorityFailQueue;
    SyncQueue<T> curSceneQueue;
    SyncQueue<T> curSceneFailQueue;
    SyncQueue<T> nextSceneQueue;
    SyncQueue<T> nextSceneFailQueue;
    SyncQueue<T> lowQueue;
    SyncQueue<T> lowFailQueue;
    SyncQueue<T> allFailQueue;
    std::atomic<bool> pauseLowQueue{false};
    std::atomic<bool> pauseCurSceneQueue{false};
    std::atomic<bool> pauseNextSceneQueue{false};
    std::atomic<bool> pauseHighPriorityQueue{false};
};

}  // namespace Quorvan::Update
