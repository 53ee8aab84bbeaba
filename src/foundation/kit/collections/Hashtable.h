#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <variant>
#include <vector>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/DictionaryEntry.h"
#include "engine/runtime/SerializationInfo.h"
#include "foundation/kit/collections/CollectionsDetail.h"
#include "hashmap/HashPrimeNumbers.h"
#include "hashmap/MapRoles.h"

namespace Common::Collections {

// The caller-supplied roles of a hashtable's keys. Each is kept by reference.
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;
    virtual bool Equals(const engine::Boxed& x, const engine::Boxed& y) const = 0;
    virtual std::int32_t GetHashCode(const engine::Boxed& obj) const = 0;
};

class IHashCodeProvider {
public:
    virtual ~IHashCodeProvider() = default;
    virtual std::int32_t GetHashCode(const engine::Boxed& obj) const = 0;
};

// Zero means equal.
class IComparer {
public:
    virtual ~IComparer() = default;
    virtual std::int32_t Compare(const engine::Boxed& x, const engine::Boxed& y) const = 0;
};

// Marks a slot whose entry was removed while a collision chain passed through it; known by identity.
class KeyMarker {
public:
    static const KeyMarker Removed;

private:
    KeyMarker() = default;
};

enum class EnumeratorMode : std::int32_t { KEY_MODE = 0, VALUE_MODE = 1, ENTRY_MODE = 2 };

class Hashtable;
class SyncHashtable;

// A live view of a table's keys or values, in slot order.
class HashKeys;
class HashValues;

// Object keys to object values in one slot array: open addressing by double hashing over prime sizes, a chain
// bit per slot so that a probe knows when to stop, and a removed marker where a chain still passes. Keys are
// never null; values may be.
class Hashtable {
public:
    using EqualityComparerPtr = std::shared_ptr<const IEqualityComparer>;
    using HashCodeProviderPtr = std::shared_ptr<const IHashCodeProvider>;
    using ComparerPtr = std::shared_ptr<const IComparer>;

    static constexpr std::uint32_t CHAIN_MARKER = 0x80000000u;

    // Walks the host's slots; fails once the host has changed since the walk began. The host must outlive it.
    class Enumerator final : public IDictionaryEnumerator {
    public:
        static constexpr const char* xstr = "Hashtable.Enumerator: snapshot out of sync.";

        Enumerator(const Hashtable* host, EnumeratorMode mode);

        bool MoveNext() override;
        engine::Boxed Current() const override;
        void Reset() override;
        engine::DictionaryEntry Entry() const override;
        engine::Boxed Key() const override;
        engine::Boxed Value() const override;

    private:
        void FailFast() const;
        void RequireCurrent() const;

        engine::Boxed currentKey;
        engine::Boxed currentValue;
        const Hashtable* host;
        EnumeratorMode mode;
        std::int32_t pos;
        std::int32_t size;
        std::int32_t stamp;
    };

    Hashtable() : Hashtable(0, 1.0f) {}
    explicit Hashtable(std::int32_t capacity) : Hashtable(capacity, 1.0f) {}
    Hashtable(std::int32_t capacity, float loadFactor) : Hashtable(capacity, loadFactor, nullptr, ComparerPtr()) {}
    Hashtable(std::int32_t capacity, float loadFactor, HashCodeProviderPtr hcp, ComparerPtr comparer);
    Hashtable(std::int32_t capacity, HashCodeProviderPtr hcp, ComparerPtr comparer)
        : Hashtable(capacity, 1.0f, std::move(hcp), std::move(comparer)) {}
    Hashtable(HashCodeProviderPtr hcp, ComparerPtr comparer) : Hashtable(1, 1.0f, std::move(hcp), std::move(comparer)) {}
    explicit Hashtable(EqualityComparerPtr equalityComparer) : Hashtable(1, 1.0f, std::move(equalityComparer)) {}
    Hashtable(std::int32_t capacity, EqualityComparerPtr equalityComparer)
        : Hashtable(capacity, 1.0f, std::move(equalityComparer)) {}
    Hashtable(std::int32_t capacity, float loadFactor, EqualityComparerPtr equalityComparer);

    // Filled from another table in its enumeration order.
    explicit Hashtable(const Hashtable* source) : Hashtable(source, 1.0f) {}
    Hashtable(const Hashtable* source, float loadFactor) : Hashtable(source, loadFactor, nullptr, ComparerPtr()) {}
    Hashtable(const Hashtable* source, HashCodeProviderPtr hcp, ComparerPtr comparer)
        : Hashtable(source, 1.0f, std::move(hcp), std::move(comparer)) {}
    Hashtable(const Hashtable* source, float loadFactor, HashCodeProviderPtr hcp, ComparerPtr comparer);
    Hashtable(const Hashtable* source, EqualityComparerPtr equalityComparer)
        : Hashtable(source, 1.0f, std::move(equalityComparer)) {}
    Hashtable(const Hashtable* source, float loadFactor, EqualityComparerPtr equalityComparer);

    // Keeps the record only; the table has no slots until OnDeserialization rebuilds it.
    explicit Hashtable(std::shared_ptr<const engine::SerializationInfo> info);

    Hashtable(const Hashtable&) = delete;
    Hashtable& operator=(const Hashtable&) = delete;
    virtual ~Hashtable();

    virtual void Add(const engine::Boxed& key, const engine::Boxed& value);
    virtual void Clear();
    virtual std::unique_ptr<Hashtable> Clone() const;
    virtual bool Contains(const engine::Boxed& key) const;
    virtual bool ContainsKey(const engine::Boxed& key) const;
    virtual bool ContainsValue(const engine::Boxed& value) const;
    virtual void CopyTo(std::span<engine::DictionaryEntry> array, std::int32_t arrayIndex) const;
    virtual std::unique_ptr<IDictionaryEnumerator> GetEnumerator() const;
    virtual void GetObjectData(engine::SerializationInfo* info) const;
    virtual void OnDeserialization(const void* sender);
    virtual void Remove(const engine::Boxed& key);
    virtual std::int32_t Count() const;
    virtual bool IsFixedSize() const;
    virtual bool IsReadOnly() const;
    virtual bool IsSynchronized() const;
    // Null when the key is absent.
    virtual engine::Boxed Item(const engine::Boxed& key) const;
    virtual void SetItem(const engine::Boxed& key, const engine::Boxed& value);
    virtual HashKeys& Keys() const;
    virtual const Hashtable* SyncRoot() const;
    virtual HashValues& Values() const;

    const HashCodeProviderPtr& hcp() const { return hcpRef; }
    void hcp(HashCodeProviderPtr provider) { hcpRef = std::move(provider); }
    const ComparerPtr& comparer() const { return comparerRef; }
    void comparer(ComparerPtr ordering) { comparerRef = std::move(ordering); }
    const EqualityComparerPtr& EqualityComparer() const { return equalityComparer; }

    static std::int32_t ToPrime(std::int32_t x) { return HashPrimeNumbers::ToPrime(x); }
    static std::int32_t CalcPrime(std::int32_t x) { return HashPrimeNumbers::CalcPrime(x); }
    static bool TestPrime(std::int32_t x) { return HashPrimeNumbers::TestPrime(x); }
    static std::unique_ptr<SyncHashtable> Synchronized(Hashtable* table);

    // What an enumerator of that mode yields, stored from index on; the caller has checked the room.
    void CopyToArray(std::span<engine::Boxed> array, std::int32_t index, EnumeratorMode mode) const;
    void CopyToArray(std::span<engine::DictionaryEntry> array, std::int32_t index) const;

protected:
    // Hashing and key equality, in this order of choice: the equality comparer, the provider (hash) or the
    // ordering comparer (equality), the key's own. `key` is always a stored live key: removed slots are never
    // compared.
    virtual std::int32_t GetHash(const engine::Boxed& key) const;
    virtual bool KeyEquals(const engine::Boxed& item, const engine::Boxed& key) const;

    // The lock of this table as a SyncRoot; re-entrant, so a holder may call in again.
    std::recursive_mutex& SyncLock() const { return syncLock; }

private:
    friend class SyncHashtable;
    friend struct detail::CollectionInternals;

    // empty, removed, or a live key
    using SlotKey = std::variant<std::monostate, const KeyMarker*, engine::Boxed>;
    struct Slot {
        SlotKey key;
        engine::Boxed value;

        bool IsEmpty() const { return key.index() == 0; }
        bool IsRemoved() const { return key.index() == 1; }
        bool IsLive() const { return key.index() == 2; }
        const engine::Boxed& LiveKey() const { return std::get<2>(key); }
    };

    struct CloneTag {};
    Hashtable(const Hashtable& source, CloneTag);

    void Init(std::int32_t capacity, float factor);
    void Fill(const Hashtable* source);
    void SetTable(std::vector<Slot> slots, std::vector<std::uint32_t> words);
    void AdjustThreshold();
    void PutImpl(const engine::Boxed& key, const engine::Boxed& value, bool overwrite);
    std::int32_t Find(const engine::Boxed& key) const;
    void Rehash();
    void ReadRecord(const engine::SerializationInfo& info);
    std::int32_t TableSize() const { return static_cast<std::int32_t>(table.size()); }

    ComparerPtr comparerRef;
    EqualityComparerPtr equalityComparer;
    std::vector<std::uint32_t> hashes;
    mutable std::unique_ptr<HashKeys> hashKeys;
    mutable std::unique_ptr<HashValues> hashValues;
    HashCodeProviderPtr hcpRef;
    std::int32_t inUse = 0;
    float loadFactor = 0.75f;
    std::int32_t modificationCount = 0;
    std::shared_ptr<const engine::SerializationInfo> serializationInfo;
    std::vector<Slot> table;
    std::int32_t threshold = 0;
    mutable std::recursive_mutex syncLock;
};

class HashKeys {
public:
    explicit HashKeys(const Hashtable* host);
    void CopyTo(std::span<engine::Boxed> array, std::int32_t arrayIndex) const;
    Hashtable::Enumerator GetEnumerator() const { return Hashtable::Enumerator(host, EnumeratorMode::KEY_MODE); }
    std::int32_t Count() const { return host->Count(); }
    bool IsSynchronized() const { return host->IsSynchronized(); }
    const Hashtable* SyncRoot() const { return host->SyncRoot(); }

private:
    const Hashtable* host;
};

class HashValues {
public:
    explicit HashValues(const Hashtable* host);
    void CopyTo(std::span<engine::Boxed> array, std::int32_t arrayIndex) const;
    Hashtable::Enumerator GetEnumerator() const { return Hashtable::Enumerator(host, EnumeratorMode::VALUE_MODE); }
    std::int32_t Count() const { return host->Count(); }
    bool IsSynchronized() const { return host->IsSynchronized(); }
    const Hashtable* SyncRoot() const { return host->SyncRoot(); }

private:
    const Hashtable* host;
};

}  // namespace Common::Collections
