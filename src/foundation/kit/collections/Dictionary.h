#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "engine/runtime/Errors.h"
#include "foundation/kit/collections/CollectionsDetail.h"
#include "foundation/kit/collections/Hashtable.h"
#include "hashmap/KeyComparer.h"
#include "hashmap/Map.h"

namespace Common::Collections::Generic {

enum class CollectionsIterationOp : std::int32_t { Continue = 0, Break = 1 };

// A chained hash map over four parallel slot arrays. Every walk goes in slot order, which is insertion order
// until a removal frees a slot for the next key; an entry keeps its slot for life, growth included, so
// iterators are plain slot indexes and survive growth. There is no check against changes during a walk.
template <class TKey, class TValue>
class Dictionary {
public:
    using ComparerPtr = std::shared_ptr<const IKeyComparer<TKey>>;
    using Pair = KeyValuePair<TKey, TValue>;

    struct Link {
        std::int32_t HashCode = 0;
        std::int32_t Next = 0;
    };

    // A slot index and the dictionary; valid while the index lies below the touched slots, whether or not the
    // slot still holds an entry.
    class Iterator {
    public:
        Iterator() = default;

        bool Next() {
            if (!_this) return false;
            while (++index < _this->touchedSlots) {
                if ((_this->linkSlots[static_cast<std::size_t>(index)].HashCode & HASH_FLAG) != 0) return true;
            }
            index = _this->touchedSlots;
            return false;
        }
        TKey Key() const { return IsValid() ? _this->keySlots[static_cast<std::size_t>(index)] : TKey{}; }
        TValue Value() const { return IsValid() ? _this->valueSlots[static_cast<std::size_t>(index)] : TValue{}; }
        explicit operator bool() const { return IsValid(); }
        explicit operator Pair() const { return IsValid() ? Pair{Key(), Value()} : Pair{}; }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a.index == b.index && a._this == b._this; }
        bool Equals(const Iterator& other) const { return *this == other; }
        std::int32_t GetHashCode() const { return _this ? index ^ detail::IdentityHash(_this) : index; }

    private:
        friend class Dictionary;
        Iterator(const Dictionary* d, std::int32_t i) : index(i), _this(d) {}
        bool IsValid() const { return _this && index >= 0 && index < _this->touchedSlots; }

        std::int32_t index = 0;
        const Dictionary* _this = nullptr;
    };

    Dictionary() : Dictionary(INITIAL_SIZE) {}
    explicit Dictionary(std::int32_t capacity) : Dictionary(capacity, nullptr) {}
    Dictionary(std::int32_t capacity, ComparerPtr comparer) {
        if (capacity < 0) throw engine::ArgumentRangeError("capacity");
        hcp = comparer ? std::move(comparer) : DefaultComparer<TKey>::Instance();
        defaultHcp = hcp == DefaultComparer<TKey>::Instance();
        InitArrays(capacity == 0 ? INITIAL_SIZE : capacity);
    }

    std::int32_t Count() const { return count; }
    const ComparerPtr& Comparer() const { return hcp; }
    // Placeholders that hold no collection.
    std::shared_ptr<const std::vector<TKey>> Keys() const { return nullptr; }
    std::shared_ptr<const std::vector<TValue>> Values() const { return nullptr; }

    void Add(const TKey& key, const TValue& value) {
        const std::int32_t h = HashOf(key);
        if (FindSlot(key, h) != NO_SLOT) {
            throw engine::ArgumentError("An element with the same key already exists in the dictionary.");
        }
        Insert(key, value, h);
    }

    // KeyMissingError when the key is absent.
    const TValue& Item(const TKey& key) const {
        const std::int32_t s = FindSlot(key, HashOf(key));
        if (s == NO_SLOT) throw engine::KeyMissingError("The given key was not present in the dictionary.");
        return valueSlots[static_cast<std::size_t>(s)];
    }

    // Replaces the value of a present key, moving it to the head of its chain, or adds the key.
    void SetItem(const TKey& key, const TValue& value) {
        const std::int32_t h = HashOf(key);
        const std::int32_t bucket = BucketOf(h);
        std::int32_t prev = NO_SLOT;
        for (std::int32_t cur = table[static_cast<std::size_t>(bucket)] - 1; cur != NO_SLOT;
             cur = linkSlots[static_cast<std::size_t>(cur)].Next) {
            Link& link = linkSlots[static_cast<std::size_t>(cur)];
            if (link.HashCode == (h | HASH_FLAG) && KeyEq(keySlots[static_cast<std::size_t>(cur)], key)) {
                if (prev != NO_SLOT) {
                    linkSlots[static_cast<std::size_t>(prev)].Next = link.Next;
                    link.Next = table[static_cast<std::size_t>(bucket)] - 1;
                    table[static_cast<std::size_t>(bucket)] = cur + 1;
                }
                valueSlots[static_cast<std::size_t>(cur)] = value;
                ++generation;
                return;
            }
            prev = cur;
        }
        Insert(key, value, h);
    }

    bool TryGetValue(const TKey& key, TValue& value) const {
        const std::int32_t s = FindSlot(key, HashOf(key));
        if (s == NO_SLOT) {
            value = TValue{};
            return false;
        }
        value = valueSlots[static_cast<std::size_t>(s)];
        return true;
    }

    bool ContainsKey(const TKey& key) const { return FindSlot(key, HashOf(key)) != NO_SLOT; }

    bool ContainsValue(const TValue& value) const {
        for (std::int32_t head : table) {
            for (std::int32_t cur = head - 1; cur != NO_SLOT; cur = linkSlots[static_cast<std::size_t>(cur)].Next) {
                if (valueSlots[static_cast<std::size_t>(cur)] == value) return true;
            }
        }
        return false;
    }

    bool Remove(const TKey& key) {
        const std::int32_t h = HashOf(key);
        const std::int32_t bucket = BucketOf(h);
        std::int32_t prev = NO_SLOT;
        std::int32_t cur = table[static_cast<std::size_t>(bucket)] - 1;
        while (cur != NO_SLOT) {
            const Link& link = linkSlots[static_cast<std::size_t>(cur)];
            if (link.HashCode == (h | HASH_FLAG) && KeyEq(keySlots[static_cast<std::size_t>(cur)], key)) break;
            prev = cur;
            cur = link.Next;
        }
        if (cur == NO_SLOT) return false;
        --count;
        Link& link = linkSlots[static_cast<std::size_t>(cur)];
        if (prev == NO_SLOT) {
            table[static_cast<std::size_t>(bucket)] = link.Next + 1;
        } else {
            linkSlots[static_cast<std::size_t>(prev)].Next = link.Next;
        }
        link.Next = emptySlot;
        emptySlot = cur;
        link.HashCode = 0;
        keySlots[static_cast<std::size_t>(cur)] = TKey{};
        valueSlots[static_cast<std::size_t>(cur)] = TValue{};
        ++generation;
        return true;
    }

    // Keeps the bucket count and the threshold.
    void Clear() {
        count = 0;
        std::fill(table.begin(), table.end(), 0);
        std::fill(keySlots.begin(), keySlots.end(), TKey{});
        std::fill(valueSlots.begin(), valueSlots.end(), TValue{});
        std::fill(linkSlots.begin(), linkSlots.end(), Link{});
        emptySlot = NO_SLOT;
        touchedSlots = 0;
        ++generation;
    }

    void CopyTo(std::span<Pair> array, std::int32_t index) const {
        CheckCopy(array.size(), index);
        WalkSlots([&](std::size_t s) { array[static_cast<std::size_t>(index++)] = Pair{keySlots[s], valueSlots[s]}; });
    }
    void CopyKeysTo(std::span<TKey> array, std::int32_t index) const {
        CheckCopy(array.size(), index);
        WalkSlots([&](std::size_t s) { array[static_cast<std::size_t>(index++)] = keySlots[s]; });
    }
    void CopyValuesTo(std::span<TValue> array, std::int32_t index) const {
        CheckCopy(array.size(), index);
        WalkSlots([&](std::size_t s) { array[static_cast<std::size_t>(index++)] = valueSlots[s]; });
    }

    // The callbacks get copies: they may change the dictionary, which can move its arrays.
    template <class F>
    void ForEach(F&& action) const {
        if (count < 1) return;
        for (std::int32_t i = 0; i < touchedSlots; ++i) {
            if ((linkSlots[static_cast<std::size_t>(i)].HashCode & HASH_FLAG) == 0) continue;
            TKey k = keySlots[static_cast<std::size_t>(i)];
            TValue v = valueSlots[static_cast<std::size_t>(i)];
            action(k, v);
        }
    }
    template <class Ctx, class F>
    void ForEach(Ctx&& ctx, F&& action) const {
        ForEach([&](const TKey& k, const TValue& v) { action(ctx, k, v); });
    }

    // func returns (step, result); the first Break answers its result, otherwise defaultRetval.
    template <class F, class TRet>
    TRet DoIteration(F&& func, TRet defaultRetval) const {
        if (count < 1 || touchedSlots < 1) return defaultRetval;
        for (std::int32_t i = 0; i < touchedSlots; ++i) {
            if ((linkSlots[static_cast<std::size_t>(i)].HashCode & HASH_FLAG) == 0) continue;
            TKey k = keySlots[static_cast<std::size_t>(i)];
            TValue v = valueSlots[static_cast<std::size_t>(i)];
            std::pair<CollectionsIterationOp, TRet> step = func(k, v);
            if (step.first == CollectionsIterationOp::Break) return std::move(step.second);
        }
        return defaultRetval;
    }
    template <class Ctx, class F, class TRet>
    TRet DoIteration(Ctx&& ctx, F&& func, TRet defaultRetval) const {
        return DoIteration([&](const TKey& k, const TValue& v) { return func(ctx, k, v); }, std::move(defaultRetval));
    }

    Iterator Begin() const {
        Iterator it(this, touchedSlots);
        if (count > 0) {
            it.index = -1;
            it.Next();
        }
        return it;
    }
    Iterator End() const { return Iterator(this, touchedSlots); }

private:
    friend struct Common::Collections::detail::CollectionInternals;

    static constexpr float DEFAULT_LOAD_FACTOR = 0.9f;
    static constexpr std::int32_t HASH_FLAG = INT32_MIN;
    static constexpr std::int32_t INITIAL_SIZE = 10;
    static constexpr std::int32_t NO_SLOT = -1;

    void InitArrays(std::int32_t capacity) {
        const float buckets = static_cast<float>(capacity) / DEFAULT_LOAD_FACTOR;
        if (static_cast<double>(buckets) >= 2147483647.0) throw engine::ArgumentRangeError("capacity");
        const std::int32_t size = static_cast<std::int32_t>(buckets) + 1;
        table.assign(static_cast<std::size_t>(size), 0);
        linkSlots.assign(static_cast<std::size_t>(size), Link{});
        keySlots.assign(static_cast<std::size_t>(size), TKey{});
        valueSlots.assign(static_cast<std::size_t>(size), TValue{});
        threshold = ThresholdFor(size);
        emptySlot = NO_SLOT;
        touchedSlots = 0;
        count = 0;
        generation = 0;
    }

    static std::int32_t ThresholdFor(std::int32_t size) {
        const auto t = static_cast<std::int32_t>(static_cast<float>(size) * DEFAULT_LOAD_FACTOR);
        return t == 0 && size > 0 ? 1 : t;
    }

    std::int32_t HashOf(const TKey& key) const {
        return defaultHcp ? DefaultComparer<TKey>::Hash(key) : hcp->GetHashCode(key);
    }
    bool KeyEq(const TKey& stored, const TKey& given) const {
        return defaultHcp ? DefaultComparer<TKey>::Eq(stored, given) : hcp->Equals(stored, given);
    }
    std::int32_t BucketOf(std::int32_t h) const {
        return static_cast<std::int32_t>((static_cast<std::uint32_t>(h) & 0x7FFFFFFFu) %
                                         static_cast<std::uint32_t>(table.size()));
    }

    std::int32_t FindSlot(const TKey& key, std::int32_t h) const {
        const std::int32_t flagged = h | HASH_FLAG;
        for (std::int32_t cur = table[static_cast<std::size_t>(BucketOf(h))] - 1; cur != NO_SLOT;
             cur = linkSlots[static_cast<std::size_t>(cur)].Next) {
            if (linkSlots[static_cast<std::size_t>(cur)].HashCode == flagged &&
                KeyEq(keySlots[static_cast<std::size_t>(cur)], key)) {
                return cur;
            }
        }
        return NO_SLOT;
    }

    void Insert(const TKey& key, const TValue& value, std::int32_t h) {
        // Grown before the count moves, so a failed growth leaves the dictionary as it was.
        if (count + 1 > threshold) Resize();
        ++count;
        const std::int32_t bucket = BucketOf(h);
        std::int32_t cur = emptySlot;
        if (cur == NO_SLOT) {
            cur = touchedSlots++;
        } else {
            emptySlot = linkSlots[static_cast<std::size_t>(cur)].Next;
        }
        Link& link = linkSlots[static_cast<std::size_t>(cur)];
        link.HashCode = h | HASH_FLAG;
        link.Next = table[static_cast<std::size_t>(bucket)] - 1;
        table[static_cast<std::size_t>(bucket)] = cur + 1;
        keySlots[static_cast<std::size_t>(cur)] = key;
        valueSlots[static_cast<std::size_t>(cur)] = value;
        ++generation;
    }

    void Resize() {
        const auto oldSize = static_cast<std::int64_t>(table.size());
        const std::int32_t newSize =
            Common::Collections::Hashtable::ToPrime(static_cast<std::int32_t>(std::min<std::int64_t>(2 * oldSize + 1, INT32_MAX)));
        std::vector<std::int32_t> newTable(static_cast<std::size_t>(newSize), 0);
        std::vector<Link> newLinks(static_cast<std::size_t>(newSize));
        for (std::int32_t head : table) {
            for (std::int32_t cur = head - 1; cur != NO_SLOT; cur = linkSlots[static_cast<std::size_t>(cur)].Next) {
                const std::int32_t h = HashOf(keySlots[static_cast<std::size_t>(cur)]) | HASH_FLAG;
                const auto bucket = static_cast<std::size_t>((static_cast<std::uint32_t>(h) & 0x7FFFFFFFu) %
                                                            static_cast<std::uint32_t>(newSize));
                Link& link = newLinks[static_cast<std::size_t>(cur)];
                link.HashCode = h;
                link.Next = newTable[bucket] - 1;
                newTable[bucket] = cur + 1;
            }
        }
        keySlots.resize(static_cast<std::size_t>(newSize));
        valueSlots.resize(static_cast<std::size_t>(newSize));
        table = std::move(newTable);
        linkSlots = std::move(newLinks);
        threshold = static_cast<std::int32_t>(static_cast<float>(newSize) * DEFAULT_LOAD_FACTOR);
    }

    void CheckCopy(std::size_t length, std::int32_t index) const {
        if (index < 0) throw engine::ArgumentRangeError("index");
        if (static_cast<std::size_t>(index) > length) {
            throw engine::ArgumentError("index larger than largest valid index of array");
        }
        if (static_cast<std::int64_t>(length) - index < count) {
            throw engine::ArgumentError("Destination array cannot hold the requested elements!");
        }
    }

    template <class F>
    void WalkSlots(F&& visit) const {
        for (std::int32_t i = 0; i < touchedSlots; ++i) {
            if ((linkSlots[static_cast<std::size_t>(i)].HashCode & HASH_FLAG) != 0) visit(static_cast<std::size_t>(i));
        }
    }

    std::int32_t count = 0;
    std::int32_t emptySlot = NO_SLOT;
    std::int32_t generation = 0;
    ComparerPtr hcp;
    bool defaultHcp = true;
    std::vector<TKey> keySlots;
    std::vector<Link> linkSlots;
    std::vector<std::int32_t> table;
    std::int32_t threshold = 0;
    std::int32_t touchedSlots = 0;
    std::vector<TValue> valueSlots;
};

}  // namespace Common::Collections::Generic
