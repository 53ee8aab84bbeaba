/*
 * Stores distinct values in one slot array and finds them through a bucket array of equal length.
 * A hash code modulo the bucket count picks a bucket, which holds the 1-based index of its chain's
 * first slot, and each slot's next leads to the following one. Add, Contains and Remove all
 * compute the hash the same way and walk one chain, while copying and ForEach walk the slots by
 * index. Removed slots form a second chain that Add uses up before it takes a fresh slot or grows
 * the arrays.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/collections/CollectionsDetail.h"
#include "foundation/kit/collections/HashHelpers.h"
#include "hashmap/KeyComparer.h"

namespace Common::Collections::Generic {

// A set of distinct elements, chained over one slot array with a last-in-first-out list of freed slots. Walks
// go in slot order: insertion order until a removal frees a slot for the next element. No storage exists
// until the first element arrives.
template <class T>
class HashSet {
public:
    using ComparerPtr = std::shared_ptr<const IKeyComparer<T>>;

    // A live slot has a hashCode of zero or more and a next that is the 0-based index of the next
    // slot in its bucket, or -1 at the end. A freed slot has hashCode -1, and its next links the
    // free list instead. Slots from m_lastIndex on were never filled and also show hashCode 0, so
    // a walk must stop at m_lastIndex and not trust the hash code alone.
    struct Slot {
        std::int32_t hashCode = 0;
        T value{};
        std::int32_t next = 0;
    };

    HashSet() : HashSet(nullptr) {}
    explicit HashSet(ComparerPtr comparer) : m_comparer(comparer ? std::move(comparer) : DefaultComparer<T>::Instance()) {}

    const ComparerPtr& Comparer() const { return m_comparer; }
    std::int32_t Count() const { return m_count; }

    // Returns false and changes nothing when an equal element is present. The value is stored only
    // after the search of its chain has failed.
    bool Add(const T& item) {
        // The bucket count is a divisor below, so storage has to exist first. A request of 0 gives
        // 3 slots.
        if (m_buckets.empty()) Initialize(0);
        const std::int32_t hashCode = InternalGetHashCode(item);
        std::int32_t bucket = hashCode % static_cast<std::int32_t>(m_buckets.size());
        if (FindIn(item, hashCode, bucket) >= 0) return false;
        std::int32_t index;
        if (m_freeList >= 0) {
            index = m_freeList;
            m_freeList = m_slots[static_cast<std::size_t>(index)].next;
        } else {
            // Reached only with an empty free list, so a full array here means that every slot is
            // live. IncreaseCapacity relies on that when it rehashes without looking for freed
            // slots.
            if (m_lastIndex == static_cast<std::int32_t>(m_slots.size())) {
                IncreaseCapacity();
                // Growth changes the divisor, so the bucket has to be worked out again: hash 10 is
                // in bucket 1 of 3 but in bucket 3 of 7.
                bucket = hashCode % static_cast<std::int32_t>(m_buckets.size());
            }
            index = m_lastIndex++;
        }
        Slot& slot = m_slots[static_cast<std::size_t>(index)];
        slot.hashCode = hashCode;
        slot.value = item;
        // The new slot becomes the head of its chain. Buckets hold index + 1, so an untouched 0
        // turns into -1 here, which ends the chain.
        slot.next = m_buckets[static_cast<std::size_t>(bucket)] - 1;
        m_buckets[static_cast<std::size_t>(bucket)] = index + 1;
        ++m_count;
        ++m_version;
        return true;
    }

    bool Contains(const T& item) const {
        if (m_buckets.empty()) return false;
        const std::int32_t hashCode = InternalGetHashCode(item);
        return FindIn(item, hashCode, hashCode % static_cast<std::int32_t>(m_buckets.size())) >= 0;
    }

    // Unlinks the slot from its chain and puts it at the head of the free list. Other elements
    // stay where they are, so slot indexes remain valid during a walk that removes.
    bool Remove(const T& item) {
        if (m_buckets.empty()) return false;
        const std::int32_t hashCode = InternalGetHashCode(item);
        const std::int32_t bucket = hashCode % static_cast<std::int32_t>(m_buckets.size());
        std::int32_t last = -1;
        for (std::int32_t i = m_buckets[static_cast<std::size_t>(bucket)] - 1; i >= 0;
             last = i, i = m_slots[static_cast<std::size_t>(i)].next) {
            Slot& slot = m_slots[static_cast<std::size_t>(i)];
            if (slot.hashCode != hashCode || !m_comparer->Equals(slot.value, item)) continue;
            // With no predecessor the bucket itself must point past the slot, in its 1-based form;
            // otherwise the previous slot takes over the link.
            if (last < 0) {
                m_buckets[static_cast<std::size_t>(bucket)] = slot.next + 1;
            } else {
                m_slots[static_cast<std::size_t>(last)].next = slot.next;
            }
            // The -1 marks the slot as free for all walks, and the value is reset so that a
            // removed element's resources are not held until the slot is reused. The link must be
            // read before this point, since next now serves the free list.
            slot.hashCode = -1;
            slot.value = T{};
            slot.next = m_freeList;
            m_freeList = i;
            --m_count;
            ++m_version;
            return true;
        }
        return false;
    }

    // Returns how many elements were removed. An element goes only if match accepts it and Remove
    // still finds it.
    template <class Pred>
    std::int32_t RemoveWhere(Pred&& match) {
        detail::RequireCallable(match, "match");
        std::int32_t removed = 0;
        for (std::int32_t i = 0; i < m_lastIndex; ++i) {
            if (m_slots[static_cast<std::size_t>(i)].hashCode < 0) continue;
            // The predicate and Remove get a copy because Remove resets the slot's value, and a
            // reference into the slot would change along with it.
            T value = m_slots[static_cast<std::size_t>(i)].value;
            if (match(value) && Remove(value)) ++removed;
        }
        return removed;
    }

    // Keeps the storage.
    void Clear() {
        // With m_lastIndex at 0 no slot has been filled, so there is nothing to reset.
        if (m_lastIndex > 0) {
            std::fill(m_slots.begin(), m_slots.begin() + m_lastIndex, Slot{});
            std::fill(m_buckets.begin(), m_buckets.end(), 0);
            m_lastIndex = 0;
            m_count = 0;
            m_freeList = -1;
        }
        ++m_version;
    }

    void CopyTo(std::span<T> array) const { CopyTo(array, 0, m_count); }
    void CopyTo(std::span<T> array, std::int32_t arrayIndex) const { CopyTo(array, arrayIndex, m_count); }
    // Copies at most count elements in slot order, and fewer if the set holds fewer. All checks
    // come before the first write, so a rejected call leaves the array untouched.
    void CopyTo(std::span<T> array, std::int32_t arrayIndex, std::int32_t count) const {
        if (arrayIndex < 0) throw engine::ArgumentRangeError("arrayIndex", "ArgumentOutOfRange_NeedNonNegNum");
        if (count < 0) throw engine::ArgumentRangeError("count", "ArgumentOutOfRange_NeedNonNegNum");
        const auto length = static_cast<std::int64_t>(array.size());
        // An index equal to the length passes when count is 0. Subtracting in 64 bits, after the
        // index is known to fit, avoids the overflow that arrayIndex + count could cause.
        if (arrayIndex > length || count > length - arrayIndex) throw engine::ArgumentError("Arg_ArrayPlusOffTooSmall");
        std::int32_t copied = 0;
        for (std::int32_t i = 0; i < m_lastIndex && copied < count; ++i) {
            if (m_slots[static_cast<std::size_t>(i)].hashCode >= 0) {
                array[static_cast<std::size_t>(arrayIndex + copied)] = m_slots[static_cast<std::size_t>(i)].value;
                ++copied;
            }
        }
    }

    // Down to the fewest slots that hold the elements; an empty set drops its storage and is as new.
    void TrimExcess() {
        if (m_count == 0) {
            m_buckets = {};
            m_slots = {};
            m_lastIndex = 0;
            // A leftover free-list head would send the next Add into slots that no longer exist.
            m_freeList = -1;
            ++m_version;
            return;
        }
        const std::int32_t newSize = HashHelpers::GetPrime(m_count);
        std::vector<Slot> newSlots(static_cast<std::size_t>(newSize));
        std::vector<std::int32_t> newBuckets(static_cast<std::size_t>(newSize), 0);
        std::int32_t newIndex = 0;
        // Packs the live slots to the front in their old order and links them anew. Stored hash
        // codes are reused, so the comparer isn't called. With 11 elements left in 37 slots the
        // arrays shrink to 11, and the next new element makes them grow.
        for (std::int32_t i = 0; i < m_lastIndex; ++i) {
            Slot& old = m_slots[static_cast<std::size_t>(i)];
            if (old.hashCode < 0) continue;
            Slot& slot = newSlots[static_cast<std::size_t>(newIndex)];
            slot.hashCode = old.hashCode;
            slot.value = std::move(old.value);
            const std::int32_t bucket = old.hashCode % newSize;
            slot.next = newBuckets[static_cast<std::size_t>(bucket)] - 1;
            newBuckets[static_cast<std::size_t>(bucket)] = newIndex + 1;
            ++newIndex;
        }
        m_slots = std::move(newSlots);
        m_buckets = std::move(newBuckets);
        m_lastIndex = newIndex;
        m_freeList = -1;
    }

    // Stops once Count elements have been seen; the actions get copies.
    template <class Action>
    void ForEach(Action&& action) const {
        std::int32_t seen = 0;
        for (std::int32_t i = 0; i < m_lastIndex && seen < m_count; ++i) {
            if (m_slots[static_cast<std::size_t>(i)].hashCode < 0) continue;
            // The copy keeps an action from altering the stored value, whose hash code and bucket
            // would then no longer match.
            T value = m_slots[static_cast<std::size_t>(i)].value;
            action(value);
            ++seen;
        }
    }
    template <class Ctx, class Action>
    void ForEach(Ctx&& ctx, Action&& action) const {
        ForEach([&](const T& value) { action(ctx, value); });
    }

private:
    friend struct Common::Collections::detail::CollectionInternals;

    static constexpr std::int32_t GrowthFactor = 2;
    static constexpr std::int32_t Lower31BitMask = 0x7FFFFFFF;

    // Kit-internal: the elements in slot order.
    std::vector<T> ToArray() const {
        std::vector<T> array(static_cast<std::size_t>(m_count));
        CopyTo(array, 0, m_count);
        return array;
    }

    // Clearing the sign bit keeps hash codes apart from the -1 of freed slots and makes the modulo
    // non-negative: a hash of -1 becomes 2147483647. Null objects hash to 0 without a call to the
    // comparer.
    std::int32_t InternalGetHashCode(const T& item) const {
        if constexpr (MapTypeTraits<T>::IsObjectType) {
            if (MapTypeTraits<T>::IsNull(item)) return 0;
        }
        return m_comparer->GetHashCode(item) & Lower31BitMask;
    }

    // Returns the slot index or -1. Needs existing storage and a bucket computed from the current
    // size. Comparing hash codes first spares most calls to Equals.
    std::int32_t FindIn(const T& item, std::int32_t hashCode, std::int32_t bucket) const {
        for (std::int32_t i = m_buckets[static_cast<std::size_t>(bucket)] - 1; i >= 0;
             i = m_slots[static_cast<std::size_t>(i)].next) {
            const Slot& slot = m_slots[static_cast<std::size_t>(i)];
            if (slot.hashCode == hashCode && m_comparer->Equals(slot.value, item)) return i;
        }
        return -1;
    }

    void Initialize(std::int32_t capacity) {
        const std::int32_t size = HashHelpers::GetPrime(capacity);
        m_buckets.assign(static_cast<std::size_t>(size), 0);
        m_slots.assign(static_cast<std::size_t>(size), Slot{});
    }

    // Asks for twice the count and rounds up to a prime: 3 full slots ask for 6 and get 7, 7 get
    // 17, 17 get 37. If doubling would pass INT32_MAX the count itself is asked for, and a size
    // that brings no gain throws before anything is changed.
    void IncreaseCapacity() {
        const std::int64_t wanted = static_cast<std::int64_t>(GrowthFactor) * m_count;
        const std::int32_t newSize =
            HashHelpers::GetPrime(wanted > INT32_MAX ? m_count : static_cast<std::int32_t>(wanted));
        if (newSize <= m_count) throw engine::ArgumentError("Arg_HSCapacityOverflow");
        m_slots.resize(static_cast<std::size_t>(newSize));
        std::vector<std::int32_t> newBuckets(static_cast<std::size_t>(newSize), 0);
        // Slots keep their indexes, so walk order survives growth. Only the bucket heads and next
        // links are rebuilt.
        for (std::int32_t i = 0; i < m_lastIndex; ++i) {
            Slot& slot = m_slots[static_cast<std::size_t>(i)];
            const std::int32_t bucket = slot.hashCode % newSize;
            slot.next = newBuckets[static_cast<std::size_t>(bucket)] - 1;
            newBuckets[static_cast<std::size_t>(bucket)] = i + 1;
        }
        m_buckets = std::move(newBuckets);
    }

    // Always as long as m_slots; both are empty until the first Add.
    std::vector<std::int32_t> m_buckets;
    ComparerPtr m_comparer;
    // Live elements only. m_lastIndex also counts freed slots, so the two differ by the length of
    // the free list.
    std::int32_t m_count = 0;
    std::int32_t m_freeList = -1;
    std::int32_t m_lastIndex = 0;
    std::vector<Slot> m_slots;
    // Goes up with each successful Add or Remove and each Clear, and when TrimExcess drops the
    // storage of an empty set.
    std::int32_t m_version = 0;
};

}  // namespace Common::Collections::Generic
