#pragma once

#include <cstdint>
#include <memory>
#include <mutex>

#include "foundation/FLogger.h"
#include "foundation/kit/AutoCleaner.h"
#include "hashmap/Map.h"

// The process-wide registry of automatic cleaners: one AutoCleaner per watched list, keyed by the list's
// address (identity, not contents). One lock serialises registration, removal and ticking, so lists can be
// registered from any thread while another ticks; removal handlers run under it. Nothing in the client
// ticks it: the cleaners measure their intervals in engine time, so a caller ticking every frame is enough.
class AutoCleanerManager {
public:
    static std::shared_ptr<AutoCleanerManager> SharedInstance();
    // The registry without making one; null when none.
    static std::shared_ptr<AutoCleanerManager> Current();

    // An absent list does nothing; a list already registered keeps its cleaner and settings.
    template <class T>
    void AddCleaner(typename AutoCleaner<T>::List* dataList, typename AutoCleaner<T>::RemoveCallBack removeCallBack,
                    float lifeTime, float tickInterval) {
        std::lock_guard lock(_lockObj);
        if (!dataList || _autoCleanerList.ContainsKey(dataList)) return;
        _autoCleanerList.Add(dataList,
                             std::make_shared<AutoCleaner<T>>(dataList, std::move(removeCallBack), lifeTime, tickInterval));
    }

    // An absent list is logged; the cleaner is dropped without being told.
    template <class T>
    void RemoveCleaner(typename AutoCleaner<T>::List* dataList) {
        RemoveCleanerOf(dataList);
    }
    void RemoveCleanerOf(const void* dataList);

    void Clear();
    // Ticks every cleaner in the map's order; a cleaner's exception ends the tick and reaches the caller.
    void Update(float delta);

    bool HasCleaner(const void* dataList) const;
    std::int32_t Count() const;
    // The cleaner of a list, for its settings; null when none.
    std::shared_ptr<ITicker> CleanerOf(const void* dataList) const;

    static void ResetStatics();

private:
    mutable std::mutex _lockObj;
    Map<const void*, std::shared_ptr<ITicker>> _autoCleanerList;
};
