#pragma once

#include <cstddef>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {

// The live members a system advances once a frame (sound sources, movie players): they join and leave by
// pointer, and a destroyed one is dropped at the next pass.
template <class T>
class LiveRefs {
public:
    void Add(T* item) {
        if (item) items_.emplace_back(item);
    }
    void Remove(T* item) { std::erase(items_, Ref<T>(item)); }
    std::size_t size() const { return items_.size(); }

    // Calls f on the live members that were there when the pass began (one added meanwhile waits for the
    // next pass); destroyed members are dropped after it.
    template <class F>
    void ForEachLive(F&& f) {
        const std::size_t count = items_.size();
        for (std::size_t i = 0; i < count && i < items_.size(); ++i) {
            if (T* item = items_[i].TryGet()) f(*item);
        }
        std::erase_if(items_, [](const Ref<T>& r) { return !r; });
    }

private:
    std::vector<Ref<T>> items_;
};

}  // namespace engine
