#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/runtime/Errors.h"
#include "hashmap/HashPrimeNumbers.h"
#include "hashmap/KeyComparer.h"

namespace engine {
class SerializationInfo;
}

// A key and a value, in that order.
template <class K, class V>
struct KeyValuePair {
    K Key{};
    V Value{};

    friend bool operator==(const KeyValuePair&, const KeyValuePair&) = default;
};

// Reaches the map's internals for the untyped roles and the serialisation, which live in their own headers.
struct MapInternals;

// The game's chained hash map. Pairs live in four parallel slot arrays chained into prime-sized buckets,
// and every walk visits them in slot order: a function of the sequence of inserts and removes only, which
// lockstep battles rely on. Growth keeps every pair at its slot.
//
// Copying is explicit (the copying constructor); game code shares maps by reference. Views, enumerators
// and cursors hold a raw pointer to their map, which must outlive them.
template <class K, class V>
class Map {
public:
    using Pair = KeyValuePair<K, V>;
    using ComparerPtr = std::shared_ptr<const IKeyComparer<K>>;
    template <class TRet>
    using Transform = TRet (*)(const K&, const V&);

    static constexpr std::int32_t INITIAL_SIZE = 10;
    static constexpr float DEFAULT_LOAD_FACTOR = 0.9f;
    static constexpr std::int32_t NO_SLOT = -1;
    static constexpr std::int32_t HASH_FLAG = INT32_MIN;
    // The largest array length the map asks for; beyond it sizing is refused before anything changes.
    static constexpr std::int64_t MAX_ARRAY_LENGTH = 0x7FFFFFC7;

    struct Link {
        std::int32_t HashCode = 0;
        std::int32_t Next = 0;
    };

    class Enumerator;
    template <class E, bool Keys>
    class SlotView;
    using KeyCollection = SlotView<K, true>;
    using ValueCollection = SlotView<V, false>;

    // ---- construction -------------------------------------------------------------------------------

    Map() { Init(INITIAL_SIZE, nullptr); }
    explicit Map(ComparerPtr comparer) { Init(INITIAL_SIZE, std::move(comparer)); }
    explicit Map(std::int32_t capacity) { Init(capacity, nullptr); }
    Map(std::int32_t capacity, ComparerPtr comparer) { Init(capacity, std::move(comparer)); }

    // From any sized range of pairs (another Map included), in its walk order; never takes the source's
    // comparer.
    template <class Range>
    requires requires(const Range& r) {
        std::size(r);
        std::begin(r)->Key;
        std::begin(r)->Value;
    }
    explicit Map(const Range& mapContainer, ComparerPtr comparer = nullptr) {
        Init(static_cast<std::int32_t>(std::size(mapContainer)), std::move(comparer));
        for (const auto& pair : mapContainer) Add(pair.Key, pair.Value);
    }
    // From a pointer to a source, so a missing source can be refused as the game's callers expect.
    template <class Source>
    explicit Map(const Source* mapContainer, ComparerPtr comparer = nullptr) {
        if (!mapContainer) throw engine::ArgumentNullError("mapContainer");
        Init(static_cast<std::int32_t>(std::size(*mapContainer)), std::move(comparer));
        for (const auto& pair : *mapContainer) Add(pair.Key, pair.Value);
    }

    // Index by index from two lists of equal length, with the default comparer.
    Map(const std::vector<K>& keyList, const std::vector<V>& valList) {
        if (keyList.size() != valList.size())
            throw engine::GeneralError("Key of the number not equal to value of the number");
        Init(static_cast<std::int32_t>(keyList.size()), nullptr);
        for (std::size_t i = 0; i < keyList.size(); ++i) Add(keyList[i], valList[i]);
    }

    // Keeps the record; the map is unusable until OnDeserialization (MapSerialization.h) rebuilds it.
    explicit Map(std::shared_ptr<engine::SerializationInfo> info) : serialization_info(std::move(info)) {}

    // Explicit, so a map is never copied by accident: `Map copy(source);` is the copying constructor.
    explicit Map(const Map& mapContainer) : Map(mapContainer, ComparerPtr()) {}
    Map& operator=(const Map&) = delete;
    // The source is left an empty, usable map. Moving allocates nothing and cannot fail, so containers
    // that grow move their maps (with their comparers) rather than copy them.
    Map(Map&& other) noexcept : Map(0) { Swap(other); }
    Map& operator=(Map&& other) noexcept {
        if (this != &other) {
            Map taken(std::move(other));
            Swap(taken);
        }
        return *this;
    }
    ~Map() = default;

    // ---- properties ---------------------------------------------------------------------------------

    std::int32_t Count() const { return count; }
    const ComparerPtr& Comparer() const { return hcp; }
    KeyCollection Keys() const { return KeyCollection(this); }
    ValueCollection Values() const { return ValueCollection(this); }

    // ---- keyed access -------------------------------------------------------------------------------

    void Add(const K& key, const V& value) {
        CheckKey(key);
        const std::int32_t h = HashOf(key);
        EnsureArrays();
        if (FindSlot(key, h) != NO_SLOT) {
            throw engine::ArgumentError("An element with the same key already exists in the mapContainer.");
        }
        Insert(key, value, h);
    }

    V Item(const K& key) const {
        CheckKey(key);
        const std::uint32_t t = SlotAfter(key);
        if (t == 0) throw engine::KeyMissingError();
        return valueSlots[std::size_t{t} - 1];
    }

    void SetItem(const K& key, const V& value) {
        CheckKey(key);
        const std::int32_t h = HashOf(key);
        EnsureArrays();
        const std::int32_t b = BucketOf(h);
        std::int32_t prev = NO_SLOT;
        std::int32_t s = table[b] - 1;
        const std::int32_t flagged = h | HASH_FLAG;
        while (s != NO_SLOT) {
            if (linkSlots[s].HashCode == flagged && KeyEquals(keySlots[s], key)) break;
            prev = s;
            s = linkSlots[s].Next;
        }
        if (s == NO_SLOT) {
            Insert(key, value, h);
            return;
        }
        valueSlots[s] = value;
        if (prev != NO_SLOT) {
            // A key set again is found first next time; its slot, and so the walk order, stays.
            linkSlots[prev].Next = linkSlots[s].Next;
            linkSlots[s].Next = table[b] - 1;
            table[b] = s + 1;
        }
        ++generation;
    }

    // Assignment through map[key] = value; reading map[key] is Item(key).
    class ItemProxy {
    public:
        ItemProxy& operator=(const V& value) {
            map_->SetItem(key_, value);
            return *this;
        }
        operator V() const { return map_->Item(key_); }

    private:
        friend class Map;
        ItemProxy(Map* map, const K& key) : map_(map), key_(key) {}
        Map* map_;
        K key_;
    };
    ItemProxy operator[](const K& key) { return ItemProxy(this, key); }
    V operator[](const K& key) const { return Item(key); }

    bool TryGetValue(const K& key, V& value) const {
        CheckKey(key);
        const std::uint32_t t = SlotAfter(key);
        if (t == 0) {
            value = V{};
            return false;
        }
        value = valueSlots[std::size_t{t} - 1];
        return true;
    }

    bool ContainsKey(const K& key) const {
        CheckKey(key);
        return SlotAfter(key) != 0;
    }

    bool Remove(const K& key) {
        CheckKey(key);
        const std::int32_t h = HashOf(key);
        if (length == 0) return false;
        const std::int32_t b = BucketOf(h);
        const std::int32_t flagged = h | HASH_FLAG;
        std::int32_t prev = NO_SLOT;
        std::int32_t s = table[b] - 1;
        while (s != NO_SLOT) {
            if (linkSlots[s].HashCode == flagged && KeyEquals(keySlots[s], key)) break;
            prev = s;
            s = linkSlots[s].Next;
        }
        if (s == NO_SLOT) return false;
        --count;
        if (prev == NO_SLOT) {
            table[b] = linkSlots[s].Next + 1;
        } else {
            linkSlots[prev].Next = linkSlots[s].Next;
        }
        linkSlots[s].Next = emptySlot;
        emptySlot = s;
        linkSlots[s].HashCode = 0;
        // The map keeps no hold on a removed key or value.
        keySlots[s] = mapdetail::DefaultKey<K>();
        valueSlots[s] = V{};
        ++generation;
        return true;
    }

    // Compared with ==, the stored value first; a member of the template, so value types without
    // equality stay usable where this is not called.
    bool ContainsValue(const V& value) const {
        for (std::int32_t b = 0; b < length; ++b) {
            for (std::int32_t s = table[b] - 1; s != NO_SLOT; s = linkSlots[s].Next) {
                if (valueSlots[s] == value) return true;
            }
        }
        return false;
    }

    // ---- emptying -----------------------------------------------------------------------------------

    // Slots from touchedSlots up never held a pair and released slots were reset when released, so only
    // the touched range needs clearing beside the buckets.
    void Clear() {
        count = 0;
        std::fill_n(table.get(), length, 0);
        for (std::int32_t i = 0; i < touchedSlots; ++i) keySlots[i] = mapdetail::DefaultKey<K>();
        for (std::int32_t i = 0; i < touchedSlots; ++i) valueSlots[i] = V{};
        std::fill_n(linkSlots.get(), touchedSlots, Link{});
        emptySlot = NO_SLOT;
        touchedSlots = 0;
        ++generation;
    }

    // Empties the map into new arrays of exactly `size` slots (1 for 0). A refused size keeps the contents.
    void Reset(std::int32_t size) {
        if (size < 0 || size > MAX_ARRAY_LENGTH) throw engine::ArgumentRangeError("size");
        Arrays fresh = MakeArrays(size == 0 ? 1 : size);
        Clear();
        CommitArrays(fresh);
        pendingLength = 0;
        touchedSlots = 0;
        emptySlot = NO_SLOT;
        threshold = ThresholdFor(length, true);
    }

    // ---- built-in cursor ----------------------------------------------------------------------------
    // One per map: a nested Begin takes it over and the outer walk ends.

    void Begin() {
        iteratorIndex = -1;
        iteratorState = true;
    }

    bool Next() {
        if (StepCursor(iteratorIndex)) return true;
        iteratorState = false;
        return false;
    }

    K Key() const {
        if (!iteratorState) throw engine::GeneralError("Key must access in iterator");
        if (iteratorIndex < 0 || iteratorIndex >= touchedSlots) throw engine::IndexRangeError("iterator invalid");
        return keySlots[iteratorIndex];
    }

    V Value() const {
        if (!iteratorState)
            throw engine::GeneralError("Value must access in iterator " + std::to_string(iteratorIndex));
        if (iteratorIndex < 0 || iteratorIndex >= touchedSlots) throw engine::IndexRangeError("iterator invalid");
        return valueSlots[iteratorIndex];
    }

    // ---- external cursors ---------------------------------------------------------------------------

    static constexpr std::int32_t GetBegin() { return -1; }
    bool Next(std::int32_t& cursor) const {
        if (cursor < -1) throw engine::IndexRangeError("iterator invalid");
        return StepCursor(cursor);
    }
    V GetValue(std::int32_t cursor) const {
        if (cursor < 0 || cursor >= touchedSlots) throw engine::IndexRangeError("iterator invalid");
        return valueSlots[cursor];
    }

    // ---- pair enumerator ----------------------------------------------------------------------------

    // Walks the pairs in slot order and fails at its next step once the map has changed. A value: copies
    // walk on independently. The typed Current never checks.
    class Enumerator {
    public:
        Enumerator() = default;
        explicit Enumerator(const Map* mapContainer) : mapContainer_(mapContainer), stamp_(mapContainer->generation) {}

        bool MoveNext() {
            VerifyState();
            if (next_ < 0) return false;
            const std::int32_t touched = mapContainer_->touchedSlots;
            const Link* links = mapContainer_->linkSlots.get();
            for (std::int32_t i = next_; i < touched; ++i) {
                if (links[i].HashCode < 0) {
                    next_ = i + 1;
                    current_.Key = mapContainer_->keySlots[i];
                    current_.Value = mapContainer_->valueSlots[i];
                    return true;
                }
            }
            next_ = -1;
            return false;
        }

        const Pair& Current() const { return current_; }
        K CurrentKey() const {
            VerifyCurrent();
            return current_.Key;
        }
        V CurrentValue() const {
            VerifyCurrent();
            return current_.Value;
        }
        void Reset() {
            VerifyState();
            next_ = 0;
        }
        void Dispose() { mapContainer_ = nullptr; }

        // Disposed first, then out of sync.
        void VerifyState() const {
            if (!mapContainer_) throw engine::ObjectDisposedError();
            if (mapContainer_->generation != stamp_) throw engine::InvalidOperationError("out of sync");
        }
        void VerifyCurrent() const {
            VerifyState();
            if (next_ <= 0) throw engine::InvalidOperationError("Current is not valid");
        }

    private:
        const Map* mapContainer_ = nullptr;
        std::int32_t next_ = 0;
        std::uint32_t stamp_ = 0;
        Pair current_{};
    };

    Enumerator GetEnumerator() const { return Enumerator(this); }

    // Range-for over the pair enumerator; each increment is a MoveNext, so a change mid-walk still throws
    // "out of sync".
    struct End {};
    template <class E, class T>
    class Iterator {
    public:
        explicit Iterator(E e) : e_(std::move(e)) { done_ = !e_.MoveNext(); }
        const T& operator*() const { return e_.Current(); }
        const T* operator->() const { return &e_.Current(); }
        Iterator& operator++() {
            done_ = !e_.MoveNext();
            return *this;
        }
        bool operator==(End) const { return done_; }
        bool operator!=(End) const { return !done_; }

    private:
        E e_;
        bool done_ = false;
    };
    Iterator<Enumerator, Pair> begin() const { return Iterator<Enumerator, Pair>(GetEnumerator()); }
    End end() const { return {}; }
    std::size_t size() const { return static_cast<std::size_t>(count); }

    // ---- key and value views ------------------------------------------------------------------------

    // The read-only views of the keys (Keys = true) and of the values; both walk the map's own order.
    template <class E, bool Keys>
    class SlotView {
    public:
        explicit SlotView(const Map* mapContainer) : mapContainer_(mapContainer) {
            if (!mapContainer) throw engine::ArgumentNullError("mapContainer");
        }

        class Enumerator {
        public:
            explicit Enumerator(const Map* host) : host_enumerator(host->GetEnumerator()) {}
            bool MoveNext() { return host_enumerator.MoveNext(); }
            const E& Current() const {
                if constexpr (Keys) {
                    return host_enumerator.Current().Key;
                } else {
                    return host_enumerator.Current().Value;
                }
            }
            void Reset() { host_enumerator.Reset(); }
            void Dispose() { host_enumerator.Dispose(); }
            typename Map::Enumerator host_enumerator;
        };

        std::int32_t Count() const { return mapContainer_->Count(); }
        bool IsReadOnly() const { return true; }
        bool Contains(const E& item) const {
            if constexpr (Keys) {
                return mapContainer_->ContainsKey(item);
            } else {
                return mapContainer_->ContainsValue(item);
            }
        }
        void Add(const E&) const { throw engine::NotSupportedError("this is a read-only collection"); }
        void Clear() const { throw engine::NotSupportedError("this is a read-only collection"); }
        bool Remove(const E&) const { throw engine::NotSupportedError("this is a read-only collection"); }
        void CopyTo(std::span<E> array, std::int32_t index) const {
            mapContainer_->CopyToCheck(true, array.size(), index);
            if constexpr (Keys) {
                mapContainer_->CopySlots(array, index, mapContainer_->keySlots);
            } else {
                mapContainer_->CopySlots(array, index, mapContainer_->valueSlots);
            }
        }
        Enumerator GetEnumerator() const { return Enumerator(mapContainer_); }
        Iterator<Enumerator, E> begin() const { return Iterator<Enumerator, E>(GetEnumerator()); }
        End end() const { return {}; }
        std::size_t size() const { return static_cast<std::size_t>(Count()); }
        const Map* MapContainer() const { return mapContainer_; }

    private:
        const Map* mapContainer_;
    };

    // ---- copies -------------------------------------------------------------------------------------

    // The pairs in slot order, packed from `index`.
    void CopyTo(std::span<Pair> array, std::int32_t index) const {
        CopyToCheck(true, array.size(), index);
        for (std::int32_t i = 0; i < touchedSlots; ++i) {
            if (linkSlots[i].HashCode < 0 && static_cast<std::size_t>(index) < array.size()) {
                array[static_cast<std::size_t>(index++)] = Pair{keySlots[i], valueSlots[i]};
            }
        }
    }

    // ---- serialisation (defined in MapSerialization.h) ----------------------------------------------

    void GetObjectData(engine::SerializationInfo* info) const;
    void OnDeserialization();

private:
    friend struct MapInternals;

    struct Arrays {
        std::unique_ptr<std::int32_t[]> table;
        std::unique_ptr<Link[]> links;
        std::vector<K> keys;
        std::unique_ptr<V[]> values;
        std::int32_t length = 0;
    };

    static bool IsNullKey(const K& key) {
        if constexpr (MapTypeTraits<K>::IsObjectType) {
            return MapTypeTraits<K>::IsNull(key);
        } else {
            (void)key;
            return false;
        }
    }
    static void CheckKey(const K& key) {
        if (IsNullKey(key)) throw engine::ArgumentNullError("key");
    }

    // The bucket count, made or waiting.
    std::int32_t BucketCount() const { return length != 0 ? length : pendingLength; }

    std::int32_t HashOf(const K& key) const {
        // A map made for deserialisation has no arrays until its rebuild; any other map without arrays
        // has its length waiting for the first pair.
        if (length == 0 && pendingLength == 0) throw engine::InvalidOperationError("the mapContainer is not initialised");
        if (defaultHcp) return DefaultComparer<K>::Hash(key);
        return hcp->GetHashCode(key);
    }
    bool KeyEquals(const K& stored, const K& given) const {
        if (defaultHcp) return DefaultComparer<K>::Eq(stored, given);
        return hcp->Equals(stored, given);
    }
    // The bucket is the hash's low 31 bits modulo the prime length. The modulo is taken by a multiply with
    // the length's reciprocal (exact for every 32-bit dividend and divisor), which costs a few cycles
    // where a division costs dozens.
    __extension__ using Wide = unsigned __int128;
    static std::uint64_t ReciprocalOf(std::int32_t len) {
        return len > 0 ? ~std::uint64_t{0} / static_cast<std::uint32_t>(len) + 1 : 0;
    }
    static std::uint32_t BucketIndex(std::int32_t h, std::int32_t len, std::uint64_t reciprocal) {
        const std::uint64_t low = reciprocal * (static_cast<std::uint32_t>(h) & 0x7FFFFFFFu);
        return static_cast<std::uint32_t>((static_cast<Wide>(low) * static_cast<std::uint32_t>(len)) >> 64);
    }
    static std::int32_t Bucket(std::int32_t h, std::int32_t len, std::uint64_t reciprocal) {
        return static_cast<std::int32_t>(BucketIndex(h, len, reciprocal));
    }
    static std::int32_t Bucket(std::int32_t h, std::int32_t len) { return Bucket(h, len, ReciprocalOf(len)); }
    std::int32_t BucketOf(std::int32_t h) const { return Bucket(h, length, lengthReciprocal); }

    // Keys whose default equality is a plain compare: equal keys have equal hashes and the compare has no
    // effect, so a chain slot's key is compared without its stored hash first.
    static constexpr bool kPlainKey = std::is_integral_v<K> || std::is_enum_v<K>;

    std::int32_t FindSlot(const K& key, std::int32_t h) const {
        if (length == 0) return NO_SLOT;
        std::int32_t s = table[BucketOf(h)] - 1;
        if constexpr (kPlainKey) {
            if (defaultHcp) {
                for (; s != NO_SLOT; s = linkSlots[s].Next) {
                    if (keySlots[s] == key) return s;
                }
                return NO_SLOT;
            }
        }
        const std::int32_t flagged = h | HASH_FLAG;
        for (; s != NO_SLOT; s = linkSlots[s].Next) {
            if (linkSlots[s].HashCode == flagged && KeyEquals(keySlots[s], key)) return s;
        }
        return NO_SLOT;
    }

    // The chain walk of the reading operations: 1 + the slot of `key`, 0 when it is absent (the bucket
    // heads' own form, followed unsigned, which spares a sign extension per step). With the default
    // comparer (which a map holds only once it has arrays) the hash and the compares are called directly
    // and the array bases are read once, not at every step of the chain.
    std::uint32_t SlotAfter(const K& key) const {
        if (defaultHcp) [[likely]] {
            const std::int32_t h = DefaultComparer<K>::Hash(key);
            const K* keys = keySlots.data();
            const Link* links = linkSlots.get();
            std::uint32_t t = static_cast<std::uint32_t>(table[BucketIndex(h, length, lengthReciprocal)]);
            if constexpr (kPlainKey) {
                for (; t != 0; t = static_cast<std::uint32_t>(links[std::size_t{t} - 1].Next + 1)) {
                    if (keys[std::size_t{t} - 1] == key) return t;
                }
            } else {
                const std::int32_t flagged = h | HASH_FLAG;
                for (; t != 0; t = static_cast<std::uint32_t>(links[std::size_t{t} - 1].Next + 1)) {
                    const std::size_t s = std::size_t{t} - 1;
                    if (links[s].HashCode == flagged && DefaultComparer<K>::Eq(keys[s], key)) return t;
                }
            }
            return 0;
        }
        return static_cast<std::uint32_t>(FindSlot(key, HashOf(key)) + 1);
    }

    // Everything that can fail (growth, the key and value copies) runs before any field changes.
    void Insert(const K& key, const V& value, std::int32_t h) {
        if (count + 1 > threshold) Resize();
        std::int32_t s;
        const bool fromFree = emptySlot != NO_SLOT;
        s = fromFree ? emptySlot : touchedSlots;
        keySlots[s] = key;
        try {
            valueSlots[s] = value;
        } catch (...) {
            keySlots[s] = mapdetail::DefaultKey<K>();
            throw;
        }
        ++count;
        if (fromFree) {
            emptySlot = linkSlots[s].Next;
        } else {
            ++touchedSlots;
        }
        const std::int32_t b = BucketOf(h);
        linkSlots[s].HashCode = h | HASH_FLAG;
        linkSlots[s].Next = table[b] - 1;
        table[b] = s + 1;
        ++generation;
    }

    static std::int32_t ThresholdFor(std::int32_t size, bool atLeastOne) {
        const std::int32_t t = static_cast<std::int32_t>(static_cast<float>(size) * DEFAULT_LOAD_FACTOR);
        return (t == 0 && atLeastOne && size > 0) ? 1 : t;
    }

    static Arrays MakeArrays(std::int32_t size) {
        Arrays a;
        a.table = std::make_unique<std::int32_t[]>(static_cast<std::size_t>(size));
        a.links = std::make_unique<Link[]>(static_cast<std::size_t>(size));
        a.keys = std::vector<K>(static_cast<std::size_t>(size), mapdetail::DefaultKey<K>());
        a.values = std::make_unique<V[]>(static_cast<std::size_t>(size));
        a.length = size;
        return a;
    }
    void CommitArrays(Arrays& a) noexcept {
        table.swap(a.table);
        linkSlots.swap(a.links);
        keySlots.swap(a.keys);
        valueSlots.swap(a.values);
        std::swap(length, a.length);
        lengthReciprocal = ReciprocalOf(length);
        // The direct calls of the default comparer assume arrays (SlotAfter).
        defaultHcp = length > 0 && hcp == DefaultComparer<K>::Instance();
    }

    // A map's arrays are made when its first pair comes: a map that stays empty (a row's unused map, the
    // source of a move) allocates nothing. Growth starts from the same length either way.
    void EnsureArrays() {
        if (length == 0) [[unlikely]] MakePendingArrays();
    }
    void MakePendingArrays() {
        Arrays fresh = MakeArrays(pendingLength);
        CommitArrays(fresh);
        pendingLength = 0;
    }

    void Init(std::int32_t capacity, ComparerPtr comparer) {
        if (capacity < 0) throw engine::ArgumentRangeError("capacity");
        const float q = static_cast<float>(capacity) / DEFAULT_LOAD_FACTOR;
        // Out of int32 range the conversion would be undefined; refuse before anything changes.
        if (q >= static_cast<float>(MAX_ARRAY_LENGTH)) throw engine::ArgumentRangeError("capacity");
        const std::int32_t len = static_cast<std::int32_t>(q) + 1;
        hcp = comparer ? std::move(comparer) : DefaultComparer<K>::Instance();
        defaultHcp = false;
        pendingLength = len;
        emptySlot = NO_SLOT;
        touchedSlots = 0;
        threshold = ThresholdFor(len, true);
        generation = 0;
    }

    // Rehashes in old bucket order, chain order, into new arrays; nothing is replaced until the new
    // arrays are complete, so a failing hash or allocation leaves the map as it was.
    void Resize() {
        const std::int64_t request = 2 * static_cast<std::int64_t>(length) + 1;
        if (request > MAX_ARRAY_LENGTH) throw engine::InvalidOperationError("the mapContainer cannot grow any further");
        const std::int32_t newLength = HashPrimeNumbers::ToPrime(static_cast<std::int32_t>(request));
        Arrays fresh = MakeArrays(newLength);
        const std::uint64_t reciprocal = ReciprocalOf(newLength);
        for (std::int32_t b = 0; b < length; ++b) {
            for (std::int32_t s = table[b] - 1; s != NO_SLOT; s = linkSlots[s].Next) {
                const std::int32_t h = HashOf(keySlots[s]);
                const std::int32_t nb = Bucket(h, newLength, reciprocal);
                fresh.links[s].HashCode = h | HASH_FLAG;
                fresh.links[s].Next = fresh.table[nb] - 1;
                fresh.table[nb] = s + 1;
            }
        }
        if constexpr (std::is_nothrow_move_assignable_v<K> && std::is_nothrow_move_assignable_v<V>) {
            for (std::int32_t i = 0; i < touchedSlots; ++i) fresh.keys[i] = std::move(keySlots[i]);
            for (std::int32_t i = 0; i < touchedSlots; ++i) fresh.values[i] = std::move(valueSlots[i]);
        } else {
            for (std::int32_t i = 0; i < touchedSlots; ++i) fresh.keys[i] = keySlots[i];
            for (std::int32_t i = 0; i < touchedSlots; ++i) fresh.values[i] = valueSlots[i];
        }
        CommitArrays(fresh);
        threshold = ThresholdFor(length, false);
    }

    // Nothing can change the map within one step, so the position and touchedSlots are read once into
    // locals (a store per slot through the reference would alias the slot arrays).
    bool StepCursor(std::int32_t& position) const {
        std::int32_t p = position;
        const std::int32_t touched = touchedSlots;
        const Link* links = linkSlots.get();
        if (p < touched) {
            while (++p < touched) {
                if (links[p].HashCode < 0) {
                    position = p;
                    return true;
                }
            }
        }
        position = -1;
        return false;
    }

    // The four checks of every copy into an array, in order; nothing is written when one fails.
    void CopyToCheck(bool present, std::size_t arrayLength, std::int32_t index) const {
        if (!present) throw engine::ArgumentNullError("array");
        if (index < 0) throw engine::ArgumentRangeError("index");
        if (static_cast<std::size_t>(index) > arrayLength) {
            throw engine::ArgumentError("index larger than largest valid index of array");
        }
        if (arrayLength - static_cast<std::size_t>(index) < static_cast<std::size_t>(count)) {
            throw engine::ArgumentError("Destination array cannot hold the requested elements!");
        }
    }
    // The live slots' keys or values (`slots` is keySlots or valueSlots), packed from `index`.
    template <class E, class Slots>
    void CopySlots(std::span<E> array, std::int32_t index, const Slots& slots) const {
        for (std::int32_t i = 0; i < touchedSlots; ++i) {
            // The caller checked the room; the test also lets the compiler see every write is in range.
            if (linkSlots[i].HashCode < 0 && static_cast<std::size_t>(index) < array.size()) {
                array[static_cast<std::size_t>(index++)] = slots[i];
            }
        }
    }

    static Pair make_pair(const K& key, const V& value) { return Pair{key, value}; }
    static K pick_key(const K& key, const V&) { return key; }
    static V pick_value(const K&, const V& value) { return value; }

    void Swap(Map& o) noexcept {
        table.swap(o.table);
        linkSlots.swap(o.linkSlots);
        keySlots.swap(o.keySlots);
        valueSlots.swap(o.valueSlots);
        std::swap(length, o.length);
        std::swap(pendingLength, o.pendingLength);
        std::swap(lengthReciprocal, o.lengthReciprocal);
        hcp.swap(o.hcp);
        std::swap(defaultHcp, o.defaultHcp);
        serialization_info.swap(o.serialization_info);
        std::swap(touchedSlots, o.touchedSlots);
        std::swap(emptySlot, o.emptySlot);
        std::swap(count, o.count);
        std::swap(threshold, o.threshold);
        std::swap(generation, o.generation);
        std::swap(iteratorIndex, o.iteratorIndex);
        std::swap(iteratorState, o.iteratorState);
    }

    std::unique_ptr<std::int32_t[]> table;
    std::unique_ptr<Link[]> linkSlots;
    std::vector<K> keySlots;
    std::unique_ptr<V[]> valueSlots;
    std::int32_t length = 0;
    // The length the arrays are made with at the first pair while there are none (0 once made).
    std::int32_t pendingLength = 0;
    std::uint64_t lengthReciprocal = 0;
    ComparerPtr hcp;
    bool defaultHcp = false;
    std::shared_ptr<engine::SerializationInfo> serialization_info;
    std::int32_t touchedSlots = 0;
    std::int32_t emptySlot = NO_SLOT;
    std::int32_t count = 0;
    std::int32_t threshold = 0;
    // Wraps around; compared for equality only.
    std::uint32_t generation = 0;
    std::int32_t iteratorIndex = -1;
    bool iteratorState = false;
};

// Read-only state for tests and diagnostics: bucket count, threshold, slot bookkeeping and version.
struct MapInternals {
    template <class K, class V>
    static std::int32_t TableLength(const Map<K, V>& m) {
        return m.BucketCount();
    }
    // Whether the slot arrays are made (a map makes them at its first pair).
    template <class K, class V>
    static bool HasArrays(const Map<K, V>& m) {
        return m.length != 0;
    }
    template <class K, class V>
    static std::int32_t Threshold(const Map<K, V>& m) {
        return m.threshold;
    }
    template <class K, class V>
    static std::int32_t TouchedSlots(const Map<K, V>& m) {
        return m.touchedSlots;
    }
    template <class K, class V>
    static std::int32_t EmptySlot(const Map<K, V>& m) {
        return m.emptySlot;
    }
    template <class K, class V>
    static std::uint32_t Generation(const Map<K, V>& m) {
        return m.generation;
    }
    template <class K, class V>
    static std::int32_t IteratorIndex(const Map<K, V>& m) {
        return m.iteratorIndex;
    }
    template <class K, class V>
    static bool IteratorState(const Map<K, V>& m) {
        return m.iteratorState;
    }
    // The bucket of hash `h` in a table of `len` buckets.
    template <class K, class V>
    static std::int32_t BucketOf(std::int32_t h, std::int32_t len) {
        return Map<K, V>::Bucket(h, len);
    }
    // The slot index of a key, or -1.
    template <class K, class V>
    static std::int32_t SlotOf(const Map<K, V>& m, const K& key) {
        return m.FindSlot(key, m.HashOf(key));
    }
    // Whether slot `i` holds a pair.
    template <class K, class V>
    static bool SlotUsed(const Map<K, V>& m, std::int32_t i) {
        return i < m.touchedSlots && m.linkSlots[i].HashCode < 0;
    }
    template <class K, class V>
    static const K& SlotKey(const Map<K, V>& m, std::int32_t i) {
        return m.keySlots[i];
    }
    template <class K, class V>
    static const V& SlotValue(const Map<K, V>& m, std::int32_t i) {
        return m.valueSlots[i];
    }

    // Used by the roles and the serialisation.
    template <class K, class V>
    static void CopyToCheck(const Map<K, V>& m, bool present, std::size_t length, std::int32_t index) {
        m.CopyToCheck(present, length, index);
    }
    template <class K, class V>
    static std::shared_ptr<engine::SerializationInfo>& Record(Map<K, V>& m) {
        return m.serialization_info;
    }
    template <class K, class V>
    static std::uint32_t& GenerationRef(Map<K, V>& m) {
        return m.generation;
    }
    template <class K, class V>
    static typename Map<K, V>::ComparerPtr& ComparerRef(Map<K, V>& m) {
        return m.hcp;
    }
    template <class K, class V>
    static void Rebuild(Map<K, V>& m, std::int32_t size) {
        typename Map<K, V>::Arrays fresh = Map<K, V>::MakeArrays(size);
        m.CommitArrays(fresh);
        m.pendingLength = 0;
        m.emptySlot = Map<K, V>::NO_SLOT;
        m.touchedSlots = 0;
        m.threshold = Map<K, V>::ThresholdFor(m.length, true);
        m.count = 0;
    }
    // Visits the used slots in slot order with (key, value).
    template <class K, class V, class F>
    static void ForEachSlot(const Map<K, V>& m, F&& f) {
        for (std::int32_t i = 0; i < m.touchedSlots; ++i) {
            if (m.linkSlots[i].HashCode < 0) f(m.keySlots[i], m.valueSlots[i]);
        }
    }
    template <class K, class V>
    static typename Map<K, V>::template Transform<KeyValuePair<K, V>> MakePairTransform() {
        return &Map<K, V>::make_pair;
    }
    template <class K, class V>
    static typename Map<K, V>::template Transform<K> PickKeyTransform() {
        return &Map<K, V>::pick_key;
    }
    template <class K, class V>
    static typename Map<K, V>::template Transform<V> PickValueTransform() {
        return &Map<K, V>::pick_value;
    }
    template <class K, class V>
    static std::int32_t ThresholdOf(std::int32_t length) {
        return Map<K, V>::ThresholdFor(length, true);
    }
    template <class K, class V>
    static std::int32_t InitLength(std::int32_t capacity) {
        return static_cast<std::int32_t>(static_cast<float>(capacity) / Map<K, V>::DEFAULT_LOAD_FACTOR) + 1;
    }
};
