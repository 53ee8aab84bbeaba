/*
 * Gives read access to the inner state of five collection types through static functions, each
 * taking the collection by const reference. Most return a plain number or flag read straight from
 * a field, while the slot lookups run the collection's own hashing and search, so they give the
 * answer the collection itself would use. CollectionsDetail.h only declares the struct, and this
 * header includes the collections, so the dependency runs one way.
 */
#pragma once

// The slot arrays and counters of the kit's collections, read by their tests and by kit code that needs a
// collection's internal copy. Nothing here changes a collection.

#include <cstdint>
#include <vector>

#include "foundation/kit/collections/Dictionary.h"
#include "foundation/kit/collections/HashSet.h"
#include "foundation/kit/collections/Hashtable.h"
#include "foundation/kit/collections/List.h"
#include "foundation/kit/collections/Queue.h"

namespace Common::Collections::detail {

// Holds no state. Names such as Threshold, SlotOf and BucketCount are overloaded, and the
// collection's type picks the version.
struct CollectionInternals {
    // ---- Hashtable ----
    static std::int32_t TableSize(const Hashtable& t) { return t.TableSize(); }
    static std::int32_t Threshold(const Hashtable& t) { return t.threshold; }
    static float LoadFactor(const Hashtable& t) { return t.loadFactor; }
    static std::int32_t ModificationCount(const Hashtable& t) { return t.modificationCount; }
    // The slot is not range checked: it must lie from 0 to TableSize less 1, and a negative one
    // turns into a huge index through the cast. The two slot tests below need the same.
    static std::uint32_t HashWord(const Hashtable& t, std::int32_t slot) { return t.hashes[static_cast<std::size_t>(slot)]; }
    static bool IsEmptySlot(const Hashtable& t, std::int32_t slot) { return t.table[static_cast<std::size_t>(slot)].IsEmpty(); }
    // A removed slot is known by the address of the marker its key points to. The index test must
    // come first, since std::get throws when the key holds the other alternative.
    static bool IsRemovedSlot(const Hashtable& t, std::int32_t slot) {
        const auto& key = t.table[static_cast<std::size_t>(slot)].key;
        return key.index() == 1 && std::get<1>(key) == &KeyMarker::Removed;
    }
    // Counted by walking the whole table on each call, not read from a stored counter.
    static std::int32_t RemovedCount(const Hashtable& t) {
        std::int32_t n = 0;
        for (std::int32_t i = 0; i < t.TableSize(); ++i) n += IsRemovedSlot(t, i) ? 1 : 0;
        return n;
    }
    static std::int32_t SlotOf(const Hashtable& t, const engine::Boxed& key) { return t.Find(key); }

    // ---- Dictionary ----
    template <class K, class V>
    static std::int32_t BucketCount(const Generic::Dictionary<K, V>& d) { return static_cast<std::int32_t>(d.table.size()); }
    template <class K, class V>
    static std::int32_t Threshold(const Generic::Dictionary<K, V>& d) { return d.threshold; }
    template <class K, class V>
    static std::int32_t Generation(const Generic::Dictionary<K, V>& d) { return d.generation; }
    template <class K, class V>
    static std::int32_t TouchedSlots(const Generic::Dictionary<K, V>& d) { return d.touchedSlots; }
    // Hashes with the dictionary's own HashOf, so a custom comparison is respected as far as that
    // function respects it.
    template <class K, class V>
    static std::int32_t SlotOf(const Generic::Dictionary<K, V>& d, const K& key) { return d.FindSlot(key, d.HashOf(key)); }
    // The slot at the head of the key's bucket chain.
    template <class K, class V>
    static std::int32_t ChainHead(const Generic::Dictionary<K, V>& d, const K& key) {
        // Bucket entries are stored one higher than the slot they name: an entry of 3 means slot
        // 2, and 0 comes out as -1. The key itself need not be present, as only its bucket is
        // read.
        return d.table[static_cast<std::size_t>(d.BucketOf(d.HashOf(key)))] - 1;
    }

    // ---- List ----
    template <class T>
    static std::int32_t Version(const Generic::List<T>& l) { return l._version; }

    // ---- HashSet ----
    template <class T>
    static std::int32_t SlotCount(const Generic::HashSet<T>& s) { return static_cast<std::int32_t>(s.m_slots.size()); }
    // The length of the bucket array, whatever number of buckets is in use.
    template <class T>
    static std::int32_t BucketCount(const Generic::HashSet<T>& s) { return static_cast<std::int32_t>(s.m_buckets.size()); }
    template <class T>
    static std::int32_t LastIndex(const Generic::HashSet<T>& s) { return s.m_lastIndex; }
    template <class T>
    static std::vector<T> ToArray(const Generic::HashSet<T>& s) { return s.ToArray(); }

    // ---- Queue ----
    template <class T>
    static std::int32_t Capacity(const Generic::Queue<T>& q) { return q.Capacity(); }
    template <class T>
    static std::int32_t Head(const Generic::Queue<T>& q) { return q._head; }
    template <class T>
    static std::int32_t Tail(const Generic::Queue<T>& q) { return q._tail; }
    // Returns the queue's own array by reference, so it must not outlive the queue. Elements come
    // in array order; Head and Tail are needed to place them in the queue.
    template <class T>
    static const std::vector<T>& Storage(const Generic::Queue<T>& q) { return q._array; }
};

}  // namespace Common::Collections::detail
