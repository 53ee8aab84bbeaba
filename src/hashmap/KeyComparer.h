#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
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

// Texts: hashed in line, eight bytes at a time folded by 128-bit multiplies, where std::hash calls the
// library's byte hash; compared in line up to 32 bytes by overlapping word loads. The hash only picks
// buckets (walks never depend on it), so its values are this build's own.
__extension__ using Wide128 = unsigned __int128;
inline std::uint64_t Load64(const char* p) {
    std::uint64_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline std::uint64_t Load32(const char* p) {
    std::uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline std::uint64_t Mum(std::uint64_t a, std::uint64_t b) {
    const Wide128 r = static_cast<Wide128>(a) * b;
    return static_cast<std::uint64_t>(r) ^ static_cast<std::uint64_t>(r >> 64);
}
inline std::int32_t TextHash(const char* p, std::size_t n) {
    constexpr std::uint64_t k0 = 0xa0761d6478bd642fULL, k1 = 0xe7037ed1a0b428dbULL, k2 = 0x8ebc6af09c88c6e3ULL;
    std::uint64_t seed = k0 ^ static_cast<std::uint64_t>(n);
    std::uint64_t a = 0, b = 0;
    if (n > 16) {
        std::size_t left = n;
        while (left > 16) {
            seed = Mum(Load64(p) ^ k1, Load64(p + 8) ^ seed);
            p += 16;
            left -= 16;
        }
        // The last 16 bytes, overlapping what the loop took.
        a = Load64(p + left - 16);
        b = Load64(p + left - 8);
    } else if (n >= 8) {
        a = Load64(p);
        b = Load64(p + n - 8);
    } else if (n >= 4) {
        a = Load32(p);
        b = Load32(p + n - 4);
    } else if (n > 0) {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        a = (std::uint64_t{u[0]} << 16) | (std::uint64_t{u[n >> 1]} << 8) | u[n - 1];
    }
    return Fold(Mum(Mum(a ^ k1, b ^ seed) ^ k2, k1 ^ static_cast<std::uint64_t>(n)));
}
inline bool TextEq(const std::string& x, const std::string& y) {
    const std::size_t n = x.size();
    if (n != y.size()) return false;
    const char* p = x.data();
    const char* q = y.data();
    if (n >= 8) {
        if (n > 32) return std::memcmp(p, q, n) == 0;
        std::uint64_t d = (Load64(p) ^ Load64(q)) | (Load64(p + n - 8) ^ Load64(q + n - 8));
        if (n > 16) d |= (Load64(p + 8) ^ Load64(q + 8)) | (Load64(p + n - 16) ^ Load64(q + n - 16));
        return d == 0;
    }
    if (n >= 4) return ((Load32(p) ^ Load32(q)) | (Load32(p + n - 4) ^ Load32(q + n - 4))) == 0;
    for (std::size_t i = 0; i < n; ++i) {
        if (p[i] != q[i]) return false;
    }
    return true;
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
    static bool Eq(const K& stored, const K& given) {
        if constexpr (std::is_same_v<K, std::string>) {
            return mapdetail::TextEq(stored, given);
        } else {
            return stored == given;
        }
    }
    static std::int32_t Hash(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return mapdetail::TextHash(key.data(), key.size());
        } else if constexpr (std::is_enum_v<K>) {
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
