/*
 * Lets a Map be used through untyped-dictionary, key or value view, and pair-collection
 * interfaces. The role objects hold a plain pointer to the map and no entries of their own, so the
 * map must outlive them and its changes show through them at once. Untyped arguments are converted
 * by MapUntyped before the typed Map operation runs, and results are wrapped again by
 * mapdetail::Box. Copies test the destination first, then walk the slots through MapInternals. The
 * enumerator objects hold a Map enumerator by value, so each has its own position.
 */
#pragma once

// The map's untyped and pair-collection roles, for code that knows neither the key nor the value type.
// Game code includes only Map.h; these adapters are instantiated only where a role is asked for.

#include <cstdint>
#include <exception>
#include <memory>
#include <span>
#include <string>
#include <type_traits>

#include "engine/runtime/Boxed.h"
#include "engine/runtime/BoxedArray.h"
#include "engine/runtime/DictionaryEntry.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/TypeOf.h"
#include "hashmap/Map.h"

// ---- untyped interfaces ------------------------------------------------------------------------------

class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    virtual bool MoveNext() = 0;
    virtual engine::Boxed Current() const = 0;
    virtual void Reset() = 0;
};

// The virtual base gives an object that answers several enumerator roles, such as
// PairEnumeratorObject, a single IEnumerator part. Without it the conversion to IEnumerator would
// be ambiguous.
template <class T>
class ITypedEnumerator : public virtual IEnumerator {
public:
    virtual T TypedCurrent() const = 0;
    virtual void Dispose() = 0;
};

class IDictionaryEnumerator : public virtual IEnumerator {
public:
    virtual engine::DictionaryEntry Entry() const = 0;
    virtual engine::Boxed Key() const = 0;
    virtual engine::Boxed Value() const = 0;
};

class ICollection {
public:
    virtual ~ICollection() = default;
    virtual std::int32_t Count() const = 0;
    virtual bool IsSynchronized() const = 0;
    // An identity, not an object to work through: the roles here return the address of the wrapped
    // map, so a dictionary and its views give the same one.
    virtual const void* SyncRoot() const = 0;
    virtual void CopyTo(engine::BoxedArray* array, std::int32_t index) const = 0;
    virtual std::unique_ptr<IEnumerator> GetEnumerator() const = 0;
};

class IDictionary : public ICollection {
public:
    // Null for a key of another type, an absent key, or a stored null.
    virtual engine::Boxed Get(const engine::Boxed& key) const = 0;
    virtual void Set(const engine::Boxed& key, const engine::Boxed& value) = 0;
    virtual void Add(const engine::Boxed& key, const engine::Boxed& value) = 0;
    virtual bool Contains(const engine::Boxed& key) const = 0;
    virtual void Remove(const engine::Boxed& key) = 0;
    virtual void Clear() = 0;
    virtual bool IsFixedSize() const = 0;
    virtual bool IsReadOnly() const = 0;
    // MapDictionary answers with a live view, not a snapshot: a key added to the map later raises
    // the view's Count.
    virtual std::unique_ptr<ICollection> Keys() const = 0;
    virtual std::unique_ptr<ICollection> Values() const = 0;
    virtual std::unique_ptr<IDictionaryEnumerator> GetDictionaryEnumerator() const = 0;
};

template <class K, class V>
class IPairCollection {
public:
    using Pair = KeyValuePair<K, V>;
    virtual ~IPairCollection() = default;
    virtual std::int32_t Count() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual void Add(const Pair& keyValuePair) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const Pair& keyValuePair) const = 0;
    virtual bool Remove(const Pair& keyValuePair) = 0;
    virtual void CopyTo(std::span<Pair> array, std::int32_t index) const = 0;
    virtual std::unique_ptr<ITypedEnumerator<Pair>> GetEnumerator() const = 0;
};

namespace mapdetail {

// A key or value as an untyped value: numbers and enumerations wrapped, objects as themselves, a null
// object as null.
template <class T>
engine::Boxed Box(const T& value) {
    // An untyped value passes through as it is, so it is not wrapped a second time.
    if constexpr (std::is_same_v<T, engine::Boxed>) {
        return value;
    } else {
        if constexpr (MapTypeTraits<T>::IsObjectType) {
            // Turns a stored null object into the empty Boxed, so that a caller's IsNull test
            // holds whatever the object type.
            if (MapTypeTraits<T>::IsNull(value)) return engine::Boxed();
        }
        return engine::Boxed(value);
    }
}

// Text is a reference kind in the untyped model: a null value converts to "".
template <class T>
constexpr bool AcceptsNull = MapTypeTraits<T>::IsObjectType || std::is_same_v<T, std::string>;

}  // namespace mapdetail

// The support operations of the untyped roles: conversions, the pair test and the untyped copies.
template <class K, class V>
struct MapUntyped {
    using M = Map<K, V>;
    using Pair = KeyValuePair<K, V>;

    // Null is tested first so that it gives ArgumentNullError and not a type mismatch. There is no
    // numeric conversion: an int64 2 is refused where the key type is int32.
    static K ToTKey(const engine::Boxed& key) {
        if (key.IsNull()) throw engine::ArgumentNullError("key");
        if (!key.Is<K>()) throw engine::ArgumentError("not of type: " + engine::TypeOf<K>().fullName, "key");
        return key.As<K>();
    }

    static V ToTValue(const engine::Boxed& value) {
        // Null becomes V{} for the types that accept it. For a number type it falls through to the
        // type test and is refused there: null for an int32 value gives "not of type: int32".
        if (value.IsNull() && mapdetail::AcceptsNull<V>) return V{};
        if (!value.Is<V>()) throw engine::ArgumentError("not of type: " + engine::TypeOf<V>().fullName, "value");
        return value.As<V>();
    }

    // The pair's value is the first operand of the equality.
    static bool ContainsKeyValuePair(const M& map, const Pair& pair) {
        V stored{};
        // The early return matters: stored starts as V{}, so without it the pair {5, 0} would seem
        // present in a map of numbers that has no key 5.
        if (!map.TryGetValue(pair.Key, stored)) return false;
        return pair.Value == stored;
    }

    // Stores `transform(key, value)` of each used slot as an untyped value. Every failure, the refusal of
    // the element type included, becomes one ArgumentError carrying it; stores made before it stay.
    template <class TRet>
    static void Do_UntypedCopyTo(const M& map, engine::BoxedArray* array, std::int32_t index,
                                 typename M::template Transform<TRet> transform) {
        try {
            const engine::TypeInfo& produced = engine::TypeOf<TRet>();
            const engine::TypeInfo& element = array->ElementType();
            // Runs before the walk, so a mismatch that involves a primitive type is refused even
            // for an empty map. Other mismatches show only when AsObjectArray or SetValue refuses,
            // so an empty map copies its pairs into an array of strings without error.
            if ((produced.IsPrimitive() || element.IsPrimitive()) && !engine::TypeInfo::CanHold(element, produced)) {
                throw engine::GeneralError();
            }
            engine::BoxedArray& objects = array->AsObjectArray();
            MapInternals::ForEachSlot(map, [&](const K& k, const V& v) {
                // index is this call's own copy and moves on only after a store succeeds. If the
                // third value is refused after a start at 0, elements 0 and 1 are already filled.
                objects.SetValue(index, mapdetail::Box(transform(k, v)));
                ++index;
            });
        } catch (...) {
            // std::current_exception has to be taken inside the handler; callers reach the real
            // cause by rethrowing InnerError.
            throw engine::ArgumentError("Cannot copy source collection elements to destination array", "array",
                                        std::current_exception());
        }
    }

    // The map's untyped copy: pairs into an array of pairs, entries into an array of entries, else pairs
    // as untyped values.
    static void UntypedCopyTo(const M& map, engine::BoxedArray* array, std::int32_t index) {
        // The null test only guards the two calls after it; a null array goes on to Check, which
        // throws ArgumentNullError.
        if (array && array->Rank() == 1 && array->HasElementType<Pair>()) {
            CheckedTypedCopy(map, array, index, [](const K& k, const V& v) { return engine::Boxed(Pair{k, v}); });
            return;
        }
        // Must come before the code below, which uses array without a null test and relies on
        // Check having thrown.
        Check(map, array, index);
        if (array->Rank() == 1 && array->HasElementType<engine::DictionaryEntry>()) {
            MapInternals::ForEachSlot(map, [&](const K& k, const V& v) {
                array->SetValue(index++, engine::Boxed(engine::DictionaryEntry{mapdetail::Box(k), mapdetail::Box(v)}));
            });
            return;
        }
        Do_UntypedCopyTo<Pair>(map, array, index, MapInternals::MakePairTransform<K, V>());
    }

    // An array of the key type itself takes the direct path. Others take the general path with its
    // element-type test: int32 keys are refused by an int64 array, while an array of untyped
    // values stores each key wrapped.
    static void KeysUntypedCopyTo(const M& map, engine::BoxedArray* array, std::int32_t index) {
        if (array && array->Rank() == 1 && array->HasElementType<K>()) {
            CheckedTypedCopy(map, array, index, [](const K& k, const V&) { return mapdetail::Box(k); });
            return;
        }
        Check(map, array, index);
        Do_UntypedCopyTo<K>(map, array, index, MapInternals::PickKeyTransform<K, V>());
    }

    // Follows the same two paths as the keys. When the values are themselves untyped, the general
    // path can fail partway: "a", "b" and 5 into an array of strings leaves the first two stored.
    static void ValuesUntypedCopyTo(const M& map, engine::BoxedArray* array, std::int32_t index) {
        if (array && array->Rank() == 1 && array->HasElementType<V>()) {
            CheckedTypedCopy(map, array, index, [](const K&, const V& v) { return mapdetail::Box(v); });
            return;
        }
        Check(map, array, index);
        Do_UntypedCopyTo<V>(map, array, index, MapInternals::PickValueTransform<K, V>());
    }

private:
    // A null array is passed as a flag with length 0, so the array is not read before CopyToCheck
    // reports it. Null is reported ahead of a bad index: a null array with index -1 gives
    // ArgumentNullError.
    static void Check(const M& map, const engine::BoxedArray* array, std::int32_t index) {
        MapInternals::CopyToCheck(map, array != nullptr, array ? static_cast<std::size_t>(array->Length()) : 0, index);
    }
    // Tests the destination before the first store, so a call refused there leaves the array
    // untouched. element must return a value that fits the element type, because a failure of
    // SetValue is not wrapped here as it is in Do_UntypedCopyTo.
    template <class F>
    static void CheckedTypedCopy(const M& map, engine::BoxedArray* array, std::int32_t index, F element) {
        Check(map, array, index);
        MapInternals::ForEachSlot(map, [&](const K& k, const V& v) { array->SetValue(index++, element(k, v)); });
    }
};

// ---- enumerator objects ------------------------------------------------------------------------------

// A copy of the pair enumerator as an object, answering the typed, untyped, entry and disposable roles.
template <class K, class V>
class PairEnumeratorObject final : public ITypedEnumerator<KeyValuePair<K, V>>, public IDictionaryEnumerator {
public:
    explicit PairEnumeratorObject(typename Map<K, V>::Enumerator e) : e_(e) {}
    bool MoveNext() override { return e_.MoveNext(); }
    engine::Boxed Current() const override {
        // The map enumerator's Current() returns the last pair with no test, so the check has to
        // come first; TypedCurrent goes without it.
        e_.VerifyCurrent();
        return engine::Boxed(e_.Current());
    }
    void Reset() override { e_.Reset(); }
    KeyValuePair<K, V> TypedCurrent() const override { return e_.Current(); }
    void Dispose() override { e_.Dispose(); }
    engine::DictionaryEntry Entry() const override {
        e_.VerifyCurrent();
        return {mapdetail::Box(e_.Current().Key), mapdetail::Box(e_.Current().Value)};
    }
    engine::Boxed Key() const override { return mapdetail::Box(e_.CurrentKey()); }
    engine::Boxed Value() const override { return mapdetail::Box(e_.CurrentValue()); }

private:
    typename Map<K, V>::Enumerator e_;
};

// The untyped dictionary's entry enumerator. Its Key and Value read the last pair with no test; Entry and
// Current verify.
template <class K, class V>
class ShimEnumerator final : public IDictionaryEnumerator {
public:
    explicit ShimEnumerator(const Map<K, V>& host) : host_enumerator(host.GetEnumerator()) {}
    bool MoveNext() override { return host_enumerator.MoveNext(); }
    engine::DictionaryEntry Entry() const override {
        // Verifies and reads one local copy, so the entry's key and value come from the same pair
        // and host_enumerator is not touched.
        typename Map<K, V>::Enumerator copy = host_enumerator;
        copy.VerifyCurrent();
        return {mapdetail::Box(copy.Current().Key), mapdetail::Box(copy.Current().Value)};
    }
    // Before the first MoveNext this gives a default key, such as 0 for int32, and past the end
    // the key of the last pair.
    engine::Boxed Key() const override { return mapdetail::Box(host_enumerator.Current().Key); }
    engine::Boxed Value() const override { return mapdetail::Box(host_enumerator.Current().Value); }
    // Goes through Entry, so it fails in the same cases and yields a wrapped DictionaryEntry,
    // where PairEnumeratorObject yields a wrapped pair.
    engine::Boxed Current() const override { return engine::Boxed(Entry()); }
    void Reset() override { host_enumerator.Reset(); }
    void Dispose() { host_enumerator.Dispose(); }

private:
    typename Map<K, V>::Enumerator host_enumerator;
};

// A copy of a view's enumerator as an object; Pick chooses the key or the value.
template <class K, class V, bool Keys>
class ViewEnumeratorObject final : public ITypedEnumerator<std::conditional_t<Keys, K, V>> {
public:
    using T = std::conditional_t<Keys, K, V>;
    using Inner = std::conditional_t<Keys, typename Map<K, V>::KeyCollection::Enumerator,
                                     typename Map<K, V>::ValueCollection::Enumerator>;
    explicit ViewEnumeratorObject(Inner e) : e_(e) {}
    bool MoveNext() override { return e_.MoveNext(); }
    // Goes past the view's enumerator to the pair enumerator inside it; a read before the first
    // MoveNext fails there with "Current is not valid".
    engine::Boxed Current() const override {
        if constexpr (Keys) {
            return mapdetail::Box(e_.host_enumerator.CurrentKey());
        } else {
            return mapdetail::Box(e_.host_enumerator.CurrentValue());
        }
    }
    void Reset() override { e_.Reset(); }
    T TypedCurrent() const override { return e_.Current(); }
    void Dispose() override { e_.Dispose(); }

private:
    Inner e_;
};

// ---- role adapters -----------------------------------------------------------------------------------

// A key or value view in its untyped collection and typed sequence roles; SyncRoot is the map.
template <class K, class V, bool Keys>
class MapViewRole final : public ICollection {
public:
    using T = std::conditional_t<Keys, K, V>;
    explicit MapViewRole(const Map<K, V>& map) : map_(&map) {}
    std::int32_t Count() const override { return map_->Count(); }
    bool IsSynchronized() const override { return false; }
    const void* SyncRoot() const override { return map_; }
    void CopyTo(engine::BoxedArray* array, std::int32_t index) const override {
        if constexpr (Keys) {
            MapUntyped<K, V>::KeysUntypedCopyTo(*map_, array, index);
        } else {
            MapUntyped<K, V>::ValuesUntypedCopyTo(*map_, array, index);
        }
    }
    std::unique_ptr<IEnumerator> GetEnumerator() const override { return GetTypedEnumerator(); }
    std::unique_ptr<ITypedEnumerator<T>> GetTypedEnumerator() const {
        if constexpr (Keys) {
            return std::make_unique<ViewEnumeratorObject<K, V, true>>(map_->Keys().GetEnumerator());
        } else {
            return std::make_unique<ViewEnumeratorObject<K, V, false>>(map_->Values().GetEnumerator());
        }
    }

private:
    const Map<K, V>* map_;
};

template <class K, class V>
using MapKeysRole = MapViewRole<K, V, true>;
template <class K, class V>
using MapValuesRole = MapViewRole<K, V, false>;

// The map as an untyped dictionary. Every conversion and type test runs before the typed operation, so a
// refused call leaves the map as it was.
template <class K, class V>
class MapDictionary final : public IDictionary {
public:
    using U = MapUntyped<K, V>;
    explicit MapDictionary(Map<K, V>& map) : map_(&map) {}

    engine::Boxed Get(const engine::Boxed& key) const override {
        // Also catches a null key, so Get returns null where Contains and Remove throw.
        if (!key.Is<K>()) return engine::Boxed();
        // Item throws KeyMissingError for an absent key, so presence is tested first.
        if (!map_->ContainsKey(U::ToTKey(key))) return engine::Boxed();
        return mapdetail::Box(map_->Item(U::ToTKey(key)));
    }
    // The key is converted first, so when both arguments are unfit the error names "key".
    void Set(const engine::Boxed& key, const engine::Boxed& value) override {
        K k = U::ToTKey(key);
        V v = U::ToTValue(value);
        map_->SetItem(k, v);
    }
    void Add(const engine::Boxed& key, const engine::Boxed& value) override {
        K k = U::ToTKey(key);
        V v = U::ToTValue(value);
        map_->Add(k, v);
    }
    bool Contains(const engine::Boxed& key) const override {
        if (key.IsNull()) throw engine::ArgumentNullError("key");
        if (!key.Is<K>()) return false;
        return map_->ContainsKey(key.As<K>());
    }
    void Remove(const engine::Boxed& key) override {
        if (key.IsNull()) throw engine::ArgumentNullError("key");
        // A key of another type cannot be in the map, so removing it is no error. The result of
        // the typed Remove below is dropped, which makes an absent key silent too.
        if (!key.Is<K>()) return;
        map_->Remove(key.As<K>());
    }
    void Clear() override { map_->Clear(); }
    bool IsFixedSize() const override { return false; }
    bool IsReadOnly() const override { return false; }
    std::int32_t Count() const override { return map_->Count(); }
    bool IsSynchronized() const override { return false; }
    const void* SyncRoot() const override { return map_; }
    void CopyTo(engine::BoxedArray* array, std::int32_t index) const override { U::UntypedCopyTo(*map_, array, index); }
    std::unique_ptr<ICollection> Keys() const override { return std::make_unique<MapKeysRole<K, V>>(*map_); }
    std::unique_ptr<ICollection> Values() const override { return std::make_unique<MapValuesRole<K, V>>(*map_); }
    std::unique_ptr<IEnumerator> GetEnumerator() const override {
        return std::make_unique<PairEnumeratorObject<K, V>>(map_->GetEnumerator());
    }
    std::unique_ptr<IDictionaryEnumerator> GetDictionaryEnumerator() const override {
        return std::make_unique<ShimEnumerator<K, V>>(*map_);
    }

private:
    Map<K, V>* map_;
};

// The map as a collection of pairs.
template <class K, class V>
class MapPairCollection final : public IPairCollection<K, V> {
public:
    using Pair = KeyValuePair<K, V>;
    explicit MapPairCollection(Map<K, V>& map) : map_(&map) {}

    std::int32_t Count() const override { return map_->Count(); }
    bool IsReadOnly() const override { return false; }
    // Does not overwrite: a key already present throws ArgumentError, even when the value differs.
    void Add(const Pair& keyValuePair) override { map_->Add(keyValuePair.Key, keyValuePair.Value); }
    void Clear() override { map_->Clear(); }
    bool Contains(const Pair& keyValuePair) const override {
        return MapUntyped<K, V>::ContainsKeyValuePair(*map_, keyValuePair);
    }
    bool Remove(const Pair& keyValuePair) override {
        // Key and value must both match: with {1, "a"} stored, Remove({1, "b"}) returns false and
        // key 1 stays.
        if (!MapUntyped<K, V>::ContainsKeyValuePair(*map_, keyValuePair)) return false;
        return map_->Remove(keyValuePair.Key);
    }
    void CopyTo(std::span<Pair> array, std::int32_t index) const override { map_->CopyTo(array, index); }
    std::unique_ptr<ITypedEnumerator<Pair>> GetEnumerator() const override {
        return std::make_unique<PairEnumeratorObject<K, V>>(map_->GetEnumerator());
    }

private:
    Map<K, V>* map_;
};
