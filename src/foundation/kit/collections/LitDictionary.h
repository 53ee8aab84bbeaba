#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/runtime/Boxed.h"
#include "foundation/kit/collections/Dictionary.h"

namespace Common::Collections::Generic::Lit {

// A typed face over a dictionary of untyped values: values are boxed on the way in and cast back on the way out.
template <class TKey, class TValue>
class Dictionary {
public:
    Dictionary() : m_gem(10) {}
    explicit Dictionary(std::int32_t capacity) : m_gem(capacity) {}

    std::int32_t Count() const { return m_gem.Count(); }
    void Add(const TKey& key, const TValue& value) { m_gem.Add(key, Box(value)); }
    bool Remove(const TKey& key) { return m_gem.Remove(key); }
    void Clear() { m_gem.Clear(); }
    bool ContainsValue(const TValue& value) const { return m_gem.ContainsValue(Box(value)); }
    void SetItem(const TKey& key, const TValue& value) { m_gem.SetItem(key, Box(value)); }
    TValue Item(const TKey& key) const { return m_gem.Item(key).template As<TValue>(); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        engine::Boxed boxed;
        if (m_gem.TryGetValue(key, boxed)) {
            value = boxed.template As<TValue>();
            return true;
        }
        value = TValue{};
        return false;
    }

    // func(key, value) answers whether to go on. A failure inside the walk, of func or of a value's cast,
    // ends the walk quietly: nothing reaches the caller.
    template <class F>
    void DoIteration(F&& func) const {
        if (m_gem.Count() <= 0) return;
        try {
            m_gem.DoIteration(
                func,
                [](F& f, const TKey& k, const engine::Boxed& v) {
                    const bool goOn = f(k, v.template As<TValue>());
                    return std::pair<CollectionsIterationOp, bool>(
                        goOn ? CollectionsIterationOp::Continue : CollectionsIterationOp::Break, false);
                },
                false);
        } catch (...) {
        }
    }

private:
    static engine::Boxed Box(const TValue& value) {
        if constexpr (std::is_same_v<TValue, engine::Boxed>) {
            return value;
        } else {
            return engine::Boxed(value);
        }
    }

    Generic::Dictionary<TKey, engine::Boxed> m_gem;
};

}  // namespace Common::Collections::Generic::Lit
