#pragma once

#include <bit>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/math/Quaternion.h"
#include "engine/runtime/Boxed.h"
#include "engine/runtime/Errors.h"

// The conversions that DataTable, DataTableEx, SValue and StackValue share. Each type numbers its kinds its
// own way and maps them onto these meanings through a table, so one rule set serves all four.
namespace Common::ValueRules {

enum class Meaning : std::uint8_t { None, Bool, Integer, Int64, Double, Text, Record };

// The 8-byte scalar payload read with the meaning of the overlaid fields (little-endian): iVal is the low
// 32 bits, bVal the low byte, dVal the whole pattern as a double.
constexpr std::int32_t IVal(std::uint64_t bits) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
constexpr bool BVal(std::uint64_t bits) { return (bits & 0xffu) != 0; }
constexpr std::int64_t IVal64(std::uint64_t bits) { return static_cast<std::int64_t>(bits); }
constexpr double DVal(std::uint64_t bits) { return std::bit_cast<double>(bits); }
// Storing a narrower field replaces only its own bytes, as the overlay does.
constexpr std::uint64_t WithIVal(std::uint64_t bits, std::int32_t v) {
    return (bits & 0xffffffff00000000ull) | static_cast<std::uint32_t>(v);
}
constexpr std::uint64_t WithBVal(std::uint64_t bits, bool v) { return (bits & ~0xffull) | (v ? 1u : 0u); }
constexpr std::uint64_t WithIVal64(std::int64_t v) { return static_cast<std::uint64_t>(v); }
constexpr std::uint64_t WithDVal(double v) { return std::bit_cast<std::uint64_t>(v); }

// Truncated toward zero and clamped to the target's range; NaN gives 0.
std::int32_t DoubleToInt32(double v);
std::int64_t DoubleToInt64(double v);

// Text parses in the C locale, surrounding white space ignored; a text that is not wholly a number gives 0.
std::int32_t ParseInt32(std::string_view text);
std::int64_t ParseInt64(std::string_view text);
double ParseDouble(std::string_view text);
// "True" or "False" in any case; anything else is false.
bool ParseBool(std::string_view text);

// At most 15 significant digits, exponent form for large and small magnitudes ("0.5", "1E+16").
std::string DoubleText(double v);

// Conversions of a scalar payload by meaning. `text` is the held text for Meaning::Text, else ignored.
bool ToBoolean(Meaning m, std::uint64_t bits, const std::string* text);
std::int32_t ToInteger(Meaning m, std::uint64_t bits, const std::string* text);
std::int64_t ToInt64(Meaning m, std::uint64_t bits, const std::string* text);
double ToNumber(Meaning m, std::uint64_t bits, const std::string* text);
// The text of a Bool, Integer, Int64 or Double payload, or the held text; empty for the other meanings.
std::string ScalarText(Meaning m, std::uint64_t bits, const std::string* text);

// The zero value of a type, as an absent entry reads: a quaternion has all four components 0, not identity.
template <class T>
T ZeroOf() {
    if constexpr (std::is_same_v<T, engine::Quaternion>) {
        return engine::Quaternion(0.0f, 0.0f, 0.0f, 0.0f);
    } else {
        return T{};
    }
}

// Whether a read result is "none": a null table, object or pointer. Texts are never none.
template <class T>
bool IsNone(const T& v) {
    if constexpr (std::is_same_v<T, engine::Boxed>) {
        return v.IsNull();
    } else if constexpr (engine::detail::SharedElement<T>::value || std::is_pointer_v<T>) {
        return v == nullptr;
    } else {
        return false;
    }
}

// The type a typed write stores for an argument: string literals and views are stored as texts.
template <class T>
using StoredAs = std::conditional_t<std::is_convertible_v<const std::decay_t<T>&, std::string_view> &&
                                        !std::is_same_v<std::decay_t<T>, std::nullptr_t>,
                                    std::string, std::decay_t<T>>;

// A typed write's argument in the form it is stored in, without a copy when it already is.
template <class T>
decltype(auto) StoreForm(const T& v) {
    if constexpr (std::is_same_v<StoredAs<T>, T>) {
        return (v);
    } else {
        return StoredAs<T>(v);
    }
}

// The fallback read of a caller's object as T: a handle type reads none from no object; a value type needs
// an object holding exactly a T.
template <class T>
T ReadObject(const engine::Boxed& obj) {
    if constexpr (!engine::detail::NullableHandle<T>) {
        if (obj.IsNull()) throw engine::ArgumentNullError("obj");
    }
    return obj.template As<T>();
}

}  // namespace Common::ValueRules
