#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/runtime/Boxed.h"

namespace Common::Collections {

// What a debugger shows of a collection: its first items, at most 1024, in enumeration order. Works over any
// collection with Count() and a GetEnumerator() whose MoveNext/Current yield untyped values, by value or
// through a pointer.
template <class C>
class CollectionDebuggerView {
public:
    static constexpr std::int32_t kMaxItems = 1024;

    explicit CollectionDebuggerView(const C& collection) : c(&collection) {}

    std::vector<engine::Boxed> Items() const {
        const std::int32_t n = std::min(c->Count(), kMaxItems);
        std::vector<engine::Boxed> items;
        items.reserve(static_cast<std::size_t>(std::max(n, 0)));
        auto e = c->GetEnumerator();
        auto& walk = Deref(e);
        while (static_cast<std::int32_t>(items.size()) < n && walk.MoveNext()) items.push_back(walk.Current());
        return items;
    }

private:
    template <class E>
    static auto& Deref(E& e) {
        if constexpr (std::is_pointer_v<E> || requires { e.get(); }) {
            return *e;
        } else {
            return e;
        }
    }

    const C* c;
};

}  // namespace Common::Collections
