#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeindex>

// What a map needs of its key type: equality and a signed 32-bit hash, given by a comparer object, and
// whether keys and values of a type may be null.

template <class K>
class IKeyComparer {
public:
    virtual ~IKeyComparer() = default;
    // The stored key comes first, the key given to the map second.
    virtual bool Equals(const K& stored, const K& given) const = 0;
    virtual std::int32_t GetHashCode(const K& key) const = 0;
};

namespace mapdetail {

template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};

template <class T>
concept HasObjectTag = requires {
    typename T::map_object_tag;
};

// Folds a wider hash into 32 bits as the game's runtime does for 64-bit numbers.
inline std::int32_t Fold(std::uint64_t v) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v ^ (v >> 32)));
}

// What a released key slot holds. Keys need not be default-constructible: a type key uses void's.
template <class K>
K DefaultKey() {
    if constexpr (std::is_same_v<K, std::type_index>) {
        return std::type_index(typeid(void));
    } else {
        return K{};
    }
}

}  // namespace mapdetail

// Object types may be null and are refused as keys when null; plain types (numbers, enumerations, bool,
// text, type indexes, pairs) never are. A type opts in as an object type by declaring `map_object_tag` and
// `IsNull()`, or by specialising this trait.
template <class T, class Enable = void>
struct MapTypeTraits {
    static constexpr bool IsObjectType = false;
    static bool IsNull(const T&) { return false; }
};

template <class T>
struct MapTypeTraits<T, std::enable_if_t<mapdetail::HasObjectTag<T>>> {
    static constexpr bool IsObjectType = true;
    static bool IsNull(const T& v) { return v.IsNull(); }
};

template <class T>
struct MapTypeTraits<std::shared_ptr<T>> {
    static constexpr bool IsObjectType = true;
    static bool IsNull(const std::shared_ptr<T>& v) { return !v; }
};

template <class T>
struct MapTypeTraits<T*> {
    static constexpr bool IsObjectType = true;
    static bool IsNull(T* v) { return v == nullptr; }
};

// Equality by ==; hashes by value for integers, bool and enumerations (the underlying value), std::hash
// for everything else. Object handles hash and compare by identity through their own == and std::hash.
template <class K>
class DefaultComparer final : public IKeyComparer<K> {
public:
    static const std::shared_ptr<const IKeyComparer<K>>& Instance() {
        static const std::shared_ptr<const IKeyComparer<K>> instance = std::make_shared<const DefaultComparer>();
        return instance;
    }

    // Non-virtual forms, so a map holding the default instance needs no dispatch.
    static bool Eq(const K& stored, const K& given) { return stored == given; }
    static std::int32_t Hash(const K& key) {
        if constexpr (std::is_enum_v<K>) {
            return HashNumber(static_cast<std::underlying_type_t<K>>(key));
        } else if constexpr (std::is_integral_v<K>) {
            return HashNumber(key);
        } else {
            return mapdetail::Fold(static_cast<std::uint64_t>(std::hash<K>{}(key)));
        }
    }

    bool Equals(const K& stored, const K& given) const override { return Eq(stored, given); }
    std::int32_t GetHashCode(const K& key) const override { return Hash(key); }

private:
    template <class N>
    static std::int32_t HashNumber(N n) {
        if constexpr (sizeof(N) <= 4) {
            return static_cast<std::int32_t>(n);
        } else {
            return mapdetail::Fold(static_cast<std::uint64_t>(n));
        }
    }
};
