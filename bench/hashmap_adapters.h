/*
 * Wraps each map type in a struct with the same members, so a benchmark template can take the
 * struct as a parameter and call it directly. ForEachContender hands these types to a caller's
 * templated lambda one after another, and Name labels the results. Each adapter can be built empty
 * or pre-sized for n pairs. Lookups copy the value out, so no caller holds a reference into a map
 * that may grow.
 */
#pragma once

// One interface over every contender of the map benchmarks, with static dispatch: Map with its default
// comparer and with an absl::Hash comparer, std::unordered_map with and without max_load_factor(0.9f),
// and absl::flat_hash_map.

#include <absl/container/flat_hash_map.h>
#include <absl/hash/hash.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "hashmap/Map.h"

namespace hmbench {

// A comparer that hashes with absl::Hash, folded to the map's 32 bits.
template <class K>
class AbslComparer final : public IKeyComparer<K> {
public:
    // The comparer has no state, so one instance, made on first use, serves every map with this
    // key type.
    static const std::shared_ptr<const IKeyComparer<K>>& Instance() {
        static const std::shared_ptr<const IKeyComparer<K>> instance = std::make_shared<const AbslComparer>();
        return instance;
    }
    bool Equals(const K& stored, const K& given) const override { return stored == given; }
    std::int32_t GetHashCode(const K& key) const override {
        const std::size_t h = absl::Hash<K>{}(key);
        // Mixes the upper half into the lower before cutting to 32 bits, so upper bits still
        // count: 0x1234567800000001 gives 0x12345679. The result may be negative.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(h ^ (h >> 32)));
    }
};

template <class K, class V, bool Absl>
struct OurMap {
    static constexpr const char* Name = Absl ? "Map_abslhash" : "Map";
    static constexpr bool IsOurs = true;
    Map<K, V> m;

    // A null comparer selects the map's default one.
    OurMap() : m(Absl ? AbslComparer<K>::Instance() : nullptr) {}
    // The count is narrowed to 32 signed bits, so n must not exceed 2147483647.
    explicit OurMap(std::size_t n) : m(static_cast<std::int32_t>(n), Absl ? AbslComparer<K>::Instance() : nullptr) {}
    void Insert(const K& k, const V& v) { m.Add(k, v); }
    void Set(const K& k, const V& v) { m.SetItem(k, v); }
    bool Find(const K& k, V& out) const { return m.TryGetValue(k, out); }
    bool Contains(const K& k) const { return m.ContainsKey(k); }
    V Get(const K& k) const { return m.Item(k); }
    bool Erase(const K& k) { return m.Remove(k); }
    std::size_t Size() const { return static_cast<std::size_t>(m.Count()); }
    void Clear() { m.Clear(); }
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& pair : m) f(pair.Key, pair.Value);
    }
};

template <class K, class V, bool LoadFactor09>
struct StdMap {
    static constexpr const char* Name = LoadFactor09 ? "std_lf09" : "std";
    static constexpr bool IsOurs = false;
    std::unordered_map<K, V> m;

    StdMap() {
        if (LoadFactor09) m.max_load_factor(0.9f);
    }
    // Delegates first, so the load factor is set before reserve turns n into buckets: 1000 pairs
    // need at least 1112 buckets at 0.9.
    explicit StdMap(std::size_t n) : StdMap() { m.reserve(n); }
    // An existing key keeps its old value here, whereas Set overwrites it.
    void Insert(const K& k, const V& v) { m.try_emplace(k, v); }
    void Set(const K& k, const V& v) { m[k] = v; }
    bool Find(const K& k, V& out) const {
        auto it = m.find(k);
        // A miss leaves out untouched.
        if (it == m.end()) return false;
        out = it->second;
        return true;
    }
    bool Contains(const K& k) const { return m.count(k) != 0; }
    // Throws std::out_of_range for a missing key; operator[] would insert one and isn't const.
    V Get(const K& k) const { return m.at(k); }
    bool Erase(const K& k) { return m.erase(k) != 0; }
    std::size_t Size() const { return m.size(); }
    void Clear() { m.clear(); }
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& [k, v] : m) f(k, v);
    }
};

template <class K, class V>
struct AbslMap {
    static constexpr const char* Name = "absl";
    static constexpr bool IsOurs = false;
    // Pairs lie inside the table itself rather than in separate nodes, so growth moves them.
    absl::flat_hash_map<K, V> m;

    AbslMap() = default;
    explicit AbslMap(std::size_t n) { m.reserve(n); }
    void Insert(const K& k, const V& v) { m.try_emplace(k, v); }
    void Set(const K& k, const V& v) { m[k] = v; }
    bool Find(const K& k, V& out) const {
        auto it = m.find(k);
        if (it == m.end()) return false;
        out = it->second;
        return true;
    }
    bool Contains(const K& k) const { return m.contains(k); }
    V Get(const K& k) const { return m.at(k); }
    bool Erase(const K& k) { return m.erase(k) != 0; }
    std::size_t Size() const { return m.size(); }
    void Clear() { m.clear(); }
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& [k, v] : m) f(k, v);
    }
};

// Calls f.template operator()<Adapter>() for each contender.
template <class K, class V, class F>
void ForEachContender(F&& f) {
    // The type is passed as an explicit template argument, so f must be callable that way, such as
    // a lambda starting with []<class A>(). It is called five times, in this order.
    f.template operator()<OurMap<K, V, false>>();
    f.template operator()<OurMap<K, V, true>>();
    f.template operator()<StdMap<K, V, false>>();
    f.template operator()<StdMap<K, V, true>>();
    f.template operator()<AbslMap<K, V>>();
}

}  // namespace hmbench
