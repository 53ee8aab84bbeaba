#pragma once

// Shared by the map's tests: walks in slot order, a comparer that records what it is asked, and a value
// type that records the operand order of its equality.

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "hashmap/Map.h"

namespace maptest {

template <class K, class V>
std::vector<K> EnumeratedKeys(const Map<K, V>& m) {
    std::vector<K> out;
    auto e = m.GetEnumerator();
    while (e.MoveNext()) out.push_back(e.Current().Key);
    e.Dispose();
    return out;
}

template <class K, class V>
std::vector<K> CursorKeys(Map<K, V>& m) {
    std::vector<K> out;
    m.Begin();
    while (m.Next()) out.push_back(m.Key());
    return out;
}

template <class K, class V>
std::vector<V> EnumeratedValues(const Map<K, V>& m) {
    std::vector<V> out;
    for (const V& v : m.Values()) out.push_back(v);
    return out;
}

// Records every hash and equality it is asked for. The hash defaults to the key itself.
class SpyComparer final : public IKeyComparer<std::int32_t> {
public:
    struct Call {
        std::int32_t op;  // 'h' hash, 'e' equality
        std::int32_t a;
        std::int32_t b;
        bool operator==(const Call&) const = default;
    };

    std::function<std::int32_t(std::int32_t)> hash = [](std::int32_t k) { return k; };
    mutable std::vector<Call> calls;
    mutable int throwOnHashCall = -1;  // throws at that hash call (0-based), once

    bool Equals(const std::int32_t& stored, const std::int32_t& given) const override {
        calls.push_back({'e', stored, given});
        return stored == given;
    }
    std::int32_t GetHashCode(const std::int32_t& key) const override {
        const int index = Hashes();
        calls.push_back({'h', key, 0});
        if (index == throwOnHashCall) {
            throwOnHashCall = -1;
            throw std::runtime_error("hash failed");
        }
        return hash(key);
    }
    int Hashes() const {
        int n = 0;
        for (const auto& c : calls) n += c.op == 'h';
        return n;
    }
    int Equalities() const {
        int n = 0;
        for (const auto& c : calls) n += c.op == 'e';
        return n;
    }
};

// A value whose equality records (left, right) ids.
struct Tracked {
    int id = 0;
    std::shared_ptr<std::vector<std::pair<int, int>>> log;
    friend bool operator==(const Tracked& a, const Tracked& b) {
        auto* log = a.log ? a.log.get() : b.log.get();
        if (log) log->push_back({a.id, b.id});
        return a.id == b.id;
    }
};

}  // namespace maptest
