#pragma once

#include <memory>
#include <vector>

#include "foundation/ObjectPool.h"
#include "foundation/StaticState.h"

// One process-wide pool of lists per element type; a list given back is emptied and kept for reuse. The
// pools join the foundation's static reset. Main thread only.
template <class T>
class ListPool {
public:
    using List = std::vector<T>;

    // An empty list, reused or new.
    static std::shared_ptr<List> Get() { return Pool().Get(); }
    // Empties the list and keeps it.
    static void Release(const std::shared_ptr<List>& toRelease) { Pool().Release(toRelease); }

    static ObjectPool<List>& Pool() {
        if (!s_ListPool) {
            foundationdetail::TrackStaticReset(&ResetStatic);
            s_ListPool = std::make_unique<ObjectPool<List>>(
                nullptr, Callback<std::shared_ptr<List>>(&ClearList));
        }
        return *s_ListPool;
    }

private:
    static void ClearList(const std::shared_ptr<List>& list) { list->clear(); }
    static void ResetStatic() { s_ListPool.reset(); }

    static inline std::unique_ptr<ObjectPool<List>> s_ListPool;
};
