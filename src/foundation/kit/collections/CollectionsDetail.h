#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>

#include "engine/runtime/Errors.h"

namespace Common::Collections::Generic {

// An ordering of two elements: negative, zero or positive as the first sorts before, with or after the second.
template <class T>
class IComparer {
public:
    virtual ~IComparer() = default;
    virtual std::int32_t Compare(const T& x, const T& y) const = 0;
};

}  // namespace Common::Collections::Generic

namespace Common::Collections::detail {

// Reaches the collections' counters and slot arrays for their tests; it has no definition in the library.
struct CollectionInternals;

template <class F>
struct IsStdFunction : std::false_type {};
template <class Sig>
struct IsStdFunction<std::function<Sig>> : std::true_type {};

// A callback can be missing only when it is a function pointer or an empty std::function; lambdas and other
// callables are always present.
template <class F>
bool IsMissingCallable(const F& f) {
    using D = std::remove_cvref_t<F>;
    if constexpr (std::is_pointer_v<D> || std::is_member_pointer_v<D>) {
        return f == nullptr;
    } else if constexpr (IsStdFunction<D>::value) {
        return !static_cast<bool>(f);
    } else {
        return false;
    }
}

template <class F>
void RequireCallable(const F& f, const char* paramName) {
    if (IsMissingCallable(f)) throw engine::ArgumentNullError(paramName);
}

// The identity hash of an object address, folded to 32 bits.
inline std::int32_t IdentityHash(const void* p) {
    const auto v = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v ^ (v >> 32)));
}

// The text of an invalid-operation error that has no message of its own.
inline constexpr const char* kInvalidStateText = "Operation is not valid due to the current state of the object.";

}  // namespace Common::Collections::detail
