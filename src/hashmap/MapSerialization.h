/*
 * Writes a map out as four named entries (version, comparer, table size, pairs) and fills a map
 * back in from such a record that it already holds. Restoring reads the whole record before it
 * touches the table, so the entries may come in any order; it then picks a table size, rebuilds
 * and inserts the pairs in array order. The record is dropped as the last step, so a failed
 * restore leaves it attached to the map. The comparer registry is one mutex-guarded list per key
 * type, shared by all maps with that key.
 */
#pragma once

// Storing a map into a serialisation record and rebuilding it from one. No game code stores maps this way;
// it serves in-process records. A record is data: its comparer is taken only when it is the key type's
// default comparer or one registered here, and its "HashSize" is bounded by the pairs it holds.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/BoxedArray.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/SerializationInfo.h"
#include "engine/runtime/StaticResets.h"
#include "engine/runtime/TypeOf.h"
#include "hashmap/Map.h"

// The closed set of comparers, per key type, that a record may carry besides the default one.
template <class K>
class MapComparerRegistry {
public:
    using ComparerPtr = std::shared_ptr<const IKeyComparer<K>>;

    static void Register(const std::string& name, ComparerPtr comparer) {
        if (!comparer) throw engine::ArgumentNullError("comparer");
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        // The hook is registered once per key type. Clear leaves the flag set, so a registration
        // after a reset adds no second hook.
        if (!s.resetRegistered) {
            engine::StaticResets::Register(std::string("hashmap.comparers.") + typeid(K).name(), [] { Clear(); });
            s.resetRegistered = true;
        }
        for (auto& [n, c] : s.entries) {
            if (n == name) {
                c = std::move(comparer);
                return;
            }
        }
        s.entries.emplace_back(name, std::move(comparer));
    }

    static ComparerPtr Find(const std::string& name) {
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        for (const auto& [n, c] : s.entries) {
            if (n == name) return c;
        }
        return nullptr;
    }

    // Compares pointers, not names or classes: a second object of a registered comparer's class
    // matches no entry unless it was registered itself.
    static bool Accepts(const ComparerPtr& comparer) {
        if (comparer == DefaultComparer<K>::Instance()) return true;
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        for (const auto& entry : s.entries) {
            if (entry.second == comparer) return true;
        }
        return false;
    }

    static void Clear() {
        State& s = TheState();
        std::lock_guard<std::mutex> lock(s.mutex);
        s.entries.clear();
    }

private:
    struct State {
        std::mutex mutex;
        std::vector<std::pair<std::string, ComparerPtr>> entries;
        bool resetRegistered = false;
    };
    static State& TheState() {
        static State state;
        return state;
    }
};

template <class K, class V>
void Map<K, V>::GetObjectData(engine::SerializationInfo* info) const {
    if (!info) throw engine::ArgumentNullError("info");
    info->AddValue("Version", static_cast<std::int32_t>(generation));
    info->AddValue("Comparer", engine::Boxed(hcp));
    // An empty map stores an array of length 0 rather than null. Otherwise CopyTo packs the pairs
    // past released slots, so the array holds exactly count elements.
    auto pairs = std::make_shared<engine::BoxedArray>(engine::TypeOf<Pair>(), count);
    if (count > 0) {
        std::vector<Pair> copy(static_cast<std::size_t>(count));
        CopyTo(std::span<Pair>(copy), 0);
        for (std::int32_t i = 0; i < count; ++i) pairs->SetValue(i, engine::Boxed(copy[static_cast<std::size_t>(i)]));
    }
    info->AddValue("HashSize", BucketCount());
    info->AddValue("KeyValuePairs", engine::Boxed(pairs));
}

template <class K, class V>
void Map<K, V>::OnDeserialization() {
    if (!serialization_info) return;
    std::shared_ptr<engine::BoxedArray> pairs;
    std::int32_t hashSize = 0;
    for (const engine::SerializationEntry& entry : *serialization_info) {
        if (entry.Name.empty()) continue;
        if (entry.Name == "Version") {
            // Set before the pairs go in, because each Add counts on from it: a stored 5 with
            // three pairs ends at 5 + 3 + 1 = 9.
            generation = static_cast<std::uint32_t>(entry.Value.As<std::int32_t>());
        } else if (entry.Name == "Comparer") {
            if (entry.Value.IsNull()) {
                hcp = nullptr;
            } else {
                auto comparer = entry.Value.As<ComparerPtr>();
                if (!MapComparerRegistry<K>::Accepts(comparer)) {
                    throw engine::InvalidCastError("the record's comparer is not a known comparer of " +
                                                   engine::TypeOf<K>().fullName);
                }
                hcp = std::move(comparer);
            }
        } else if (entry.Name == "HashSize") {
            hashSize = entry.Value.As<std::int32_t>();
        } else if (entry.Name == "KeyValuePairs") {
            pairs = entry.Value.As<std::shared_ptr<engine::BoxedArray>>();
            // A null array passes and restores an empty map; a present one must have one dimension
            // and the exact pair type.
            if (pairs && (pairs->Rank() != 1 || !pairs->template HasElementType<Pair>())) {
                throw engine::InvalidCastError("the record's pairs are not an array of " +
                                               engine::TypeOf<Pair>().fullName);
            }
        }
    }
    if (!hcp) hcp = DefaultComparer<K>::Instance();
    // The stored size is only a hint: never more than the pairs would grow the table to.
    const std::int32_t n = pairs ? pairs->Length() : 0;
    // Worked in 64 bits because the doubled length can pass the int32 range before it is capped.
    // With a load factor of about 0.9, three pairs give 3.33, so initLength is 4, request is 9 and
    // the prime is 11. A stored size of 37 is then cut to 11, while 3, 0 or a negative one is
    // raised to 10.
    const std::int64_t initLength =
        static_cast<std::int64_t>(static_cast<double>(static_cast<float>(n) / DEFAULT_LOAD_FACTOR)) + 1;
    const std::int64_t request = std::min<std::int64_t>(2 * initLength + 1, INT32_MAX);
    const std::int64_t cap = HashPrimeNumbers::ToPrime(static_cast<std::int32_t>(request));
    const std::int32_t size =
        static_cast<std::int32_t>(std::max<std::int64_t>(10, std::min<std::int64_t>(hashSize, cap)));
    MapInternals::Rebuild(*this, size);
    if (pairs) {
        for (std::int32_t i = 0; i < n; ++i) {
            const Pair pair = pairs->GetValue(i).template As<Pair>();
            // A repeated key makes Add throw. The pairs inserted before it stay, and the two
            // closing lines below are not reached.
            Add(pair.Key, pair.Value);
        }
    }
    ++generation;
    serialization_info.reset();
}
