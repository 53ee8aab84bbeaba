#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/runtime/EnumValue.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/TypeOf.h"

namespace engine {

class Boxed;
class BoxedArray;

// What a boxed value is as an array, fixed by its type when it is boxed, so a reader dispatches on it once
// instead of testing one array type after another: an engine BoxedArray (by value, or a reference to one
// or to a type derived from it), a std::vector of Boxed, of std::string, or of a number or bool type.
enum class BoxedArrayKind : std::uint8_t { None, BoxedArray, BoxedVector, TextVector, NumberVector };

namespace detail {

template <class T>
struct VectorElement {
    using type = void;
};
template <class E>
struct VectorElement<std::vector<E>> {
    using type = E;
};

template <class E, class... L>
inline constexpr bool kOneOf = (std::is_same_v<E, L> || ...);

template <class T>
constexpr BoxedArrayKind ValueArrayKind() {
    using E = typename VectorElement<T>::type;
    if constexpr (std::is_same_v<T, BoxedArray>) {
        return BoxedArrayKind::BoxedArray;
    } else if constexpr (std::is_same_v<E, void>) {
        return BoxedArrayKind::None;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
        return BoxedArrayKind::TextVector;
    } else if constexpr (kOneOf<E, bool, char, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t,
                                std::uint32_t, std::int64_t, std::uint64_t, float, double>) {
        return BoxedArrayKind::NumberVector;
    } else if constexpr (std::is_same_v<E, Boxed>) {
        return BoxedArrayKind::BoxedVector;
    } else {
        return BoxedArrayKind::None;
    }
}

template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
template <class T>
concept HasEquality = requires(const T& a, const T& b) {
    { a == b } -> std::convertible_to<bool>;
};
template <class T>
concept HasStdHash = requires(const T& a) {
    { std::hash<T>{}(a) } -> std::convertible_to<std::size_t>;
};

// What a boxed value or reference needs of its type, per type.
struct BoxOps {
    bool (*equals)(const void*, const void*) = nullptr;  // values; null compares by identity
    std::size_t (*hash)(const void*) = nullptr;
    std::string (*toString)(const void*) = nullptr;  // null when the type has no ToString
    void (*raise)(void*) = nullptr;                  // references: throws the typed pointer for base casts
    BoxedArrayKind arrayKind = BoxedArrayKind::None;
};

template <class T>
const BoxOps& ValueOps() {
    static const BoxOps ops = [] {
        BoxOps o;
        if constexpr (HasEquality<T>) {
            o.equals = [](const void* a, const void* b) {
                return static_cast<bool>(*static_cast<const T*>(a) == *static_cast<const T*>(b));
            };
        }
        if constexpr (HasStdHash<T>) o.hash = [](const void* a) { return std::hash<T>{}(*static_cast<const T*>(a)); };
        if constexpr (HasToString<T>) {
            o.toString = [](const void* a) { return std::string(static_cast<const T*>(a)->ToString()); };
        }
        o.arrayKind = ValueArrayKind<T>();
        return o;
    }();
    return ops;
}

template <class T>
const BoxOps& RefOps() {
    static const BoxOps ops = [] {
        BoxOps o;
        if constexpr (HasToString<T>) {
            o.toString = [](const void* a) { return std::string(static_cast<const T*>(a)->ToString()); };
        }
        o.raise = [](void* p) { throw static_cast<T*>(p); };
        if constexpr (std::is_same_v<std::remove_cv_t<T>, BoxedArray> || std::is_base_of_v<BoxedArray, T>) {
            o.arrayKind = BoxedArrayKind::BoxedArray;
        }
        return o;
    }();
    return ops;
}

template <class T>
struct PointeeOf {
    using type = std::remove_pointer_t<T>;
};
template <class T>
struct PointeeOf<std::shared_ptr<T>> {
    using type = T;
};

template <class T>
concept NullableHandle = SharedElement<T>::value || std::is_pointer_v<T> || requires {
    typename T::map_object_tag;
};

}  // namespace detail

// The untyped value: null, a primitive, an enumeration value (type plus value), text (a reference kind
// held by value), a copy of any other value, or a shared reference with its declared type. Equality and
// hash go by value for plain kinds and by identity for references.
class Boxed {
public:
    using map_object_tag = void;

    Boxed() = default;
    Boxed(std::nullptr_t) {}  // NOLINT: null converts implicitly, as in the game's untyped calls
    template <class T>
    requires(!std::is_same_v<std::remove_cvref_t<T>, Boxed> &&
             !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t>) explicit Boxed(T&& value) {
        Set(std::forward<T>(value));
    }
    explicit Boxed(const char* text) { Set(std::string(text)); }

    // The same box as Boxed(std::string(text)), but a text met before shares the one copy the process keeps
    // of it (a table made on first use, whose texts are never changed or freed), so boxing a label or a
    // name that recurs costs no allocation. Long texts, and texts met once the table is full, are copied.
    static Boxed SharedText(std::string_view text);

    bool IsNull() const { return rep_ == Rep::Null; }
    bool IsReference() const { return rep_ == Rep::Reference; }
    bool IsText() const { return rep_ == Rep::Text; }
    bool IsEnumeration() const { return rep_ == Rep::Enum; }
    // Null for null.
    const TypeInfo* Type() const { return typeOf_ ? &typeOf_() : nullptr; }
    const std::type_info* CppType() const { return cpp_; }

    // Exact for plain types; for references, the declared type or one of its bases. Null is of no type.
    template <class T>
    bool Is() const;
    // The value as T; InvalidCastError when it is not one. Null gives the empty handle for handle types.
    template <class T>
    T As() const;

    // Numbers as the conventions say (a float to 7 significant digits, a double to 15), bool as
    // "True"/"False", an enumeration by its registered member name or else its number, text as itself, an
    // object by its own ToString or else its full type name; null as "".
    std::string ToString() const;
    // Appends ToString() to `out`, without the temporary text for text, integers and bools.
    void AppendTo(std::string& out) const;

    // The array kind of a value or reference; None for every other kind and for null.
    BoxedArrayKind ArrayKind() const {
        return (rep_ == Rep::Value || rep_ == Rep::Reference) && ops_ ? ops_->arrayKind : BoxedArrayKind::None;
    }
    // The boxed object of a value, text or reference kind (as boxed, before any base conversion); null for
    // the plain kinds.
    const void* Object() const { return obj_.get(); }

    bool Equals(const Boxed& other) const;
    std::size_t Hash() const;
    friend bool operator==(const Boxed& a, const Boxed& b) { return a.Equals(b); }

private:
    enum class Rep : std::uint8_t { Null, Bool, Char, Signed, Unsigned, Float, Double, Enum, Text, Value, Reference };

    template <class T>
    void Set(T&& value);
    template <class U>
    U* RaiseAs() const {
        try {
            ops_->raise(obj_.get());
        } catch (U* p) {
            return p;
        } catch (...) {
        }
        return nullptr;
    }
    [[noreturn]] void FailCast(const std::string& target) const;

    Rep rep_ = Rep::Null;
    const std::type_info* cpp_ = nullptr;
    TypeOfFn typeOf_ = nullptr;
    std::int64_t int_ = 0;
    std::uint64_t uint_ = 0;
    double real_ = 0;
    std::shared_ptr<void> obj_;
    const detail::BoxOps* ops_ = nullptr;
};

template <class T>
void Boxed::Set(T&& value) {
    using D = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<D, EnumValue>) {
        if (value.IsNull()) return;
        rep_ = Rep::Enum;
        cpp_ = value.CppType();
        typeOf_ = value.TypeFn();
        int_ = value.Value();
        return;
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        rep_ = Rep::Text;
        // A string given as an rvalue moves its buffer into the box; an lvalue or a view is copied.
        obj_ = std::make_shared<std::string>(std::forward<T>(value));
        cpp_ = &typeid(std::string);
        typeOf_ = &TypeOf<std::string>;
        return;
    } else if constexpr (detail::SharedElement<D>::value) {
        using U = typename detail::SharedElement<D>::type;
        if (!value) return;
        rep_ = Rep::Reference;
        obj_ = std::const_pointer_cast<U>(std::forward<T>(value));
        cpp_ = &typeid(U);
        typeOf_ = &TypeOf<std::shared_ptr<U>>;
        ops_ = &detail::RefOps<U>();
        return;
    } else if constexpr (std::is_pointer_v<D>) {
        using U = std::remove_cv_t<std::remove_pointer_t<D>>;
        static_assert(!std::is_same_v<U, char>, "box text as std::string");
        if (!value) return;
        rep_ = Rep::Reference;
        // Not owned: a raw pointer is boxed as a reference that the caller keeps alive.
        obj_ = std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<U*>(value));
        cpp_ = &typeid(U);
        typeOf_ = &TypeOf<U*>;
        ops_ = &detail::RefOps<U>();
        return;
    } else {
        cpp_ = &typeid(D);
        typeOf_ = &TypeOf<D>;
        if constexpr (std::is_same_v<D, bool>) {
            rep_ = Rep::Bool;
            int_ = value ? 1 : 0;
        } else if constexpr (std::is_same_v<D, char> || std::is_same_v<D, char16_t>) {
            rep_ = Rep::Char;
            int_ = static_cast<std::int64_t>(value);
        } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
            rep_ = Rep::Signed;
            int_ = value;
        } else if constexpr (std::is_integral_v<D>) {
            rep_ = Rep::Unsigned;
            uint_ = value;
        } else if constexpr (std::is_same_v<D, float>) {
            rep_ = Rep::Float;
            real_ = value;
        } else if constexpr (std::is_floating_point_v<D>) {
            rep_ = Rep::Double;
            real_ = static_cast<double>(value);
        } else if constexpr (std::is_enum_v<D>) {
            rep_ = Rep::Enum;
            int_ = static_cast<std::int64_t>(value);
        } else {
            rep_ = Rep::Value;
            obj_ = std::make_shared<D>(std::forward<T>(value));
            ops_ = &detail::ValueOps<D>();
        }
    }
}

template <class T>
bool Boxed::Is() const {
    using D = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<D, Boxed>) {
        return !IsNull();
    } else if constexpr (std::is_same_v<D, EnumValue>) {
        return rep_ == Rep::Enum;
    } else if constexpr (detail::SharedElement<D>::value || std::is_pointer_v<D>) {
        using U = typename detail::PointeeOf<D>::type;
        if (rep_ != Rep::Reference) return false;
        if (*cpp_ == typeid(std::remove_cv_t<U>)) return true;
        return RaiseAs<U>() != nullptr;
    } else {
        return rep_ != Rep::Null && rep_ != Rep::Reference && *cpp_ == typeid(D);
    }
}

template <class T>
T Boxed::As() const {
    using D = std::remove_cv_t<T>;
    if constexpr (std::is_same_v<D, Boxed>) {
        return *this;
    } else {
        if (IsNull()) {
            if constexpr (detail::NullableHandle<D>) {
                return D{};
            } else {
                FailCast(TypeOf<D>().fullName);
            }
        }
        if constexpr (std::is_same_v<D, EnumValue>) {
            if (rep_ != Rep::Enum) FailCast("engine.EnumValue");
            return EnumValue(*cpp_, typeOf_, static_cast<std::int32_t>(int_));
        } else if constexpr (detail::SharedElement<D>::value || std::is_pointer_v<D>) {
            using U = typename detail::PointeeOf<D>::type;
            if (rep_ != Rep::Reference) FailCast(TypeOf<D>().fullName);
            U* p = *cpp_ == typeid(std::remove_cv_t<U>) ? static_cast<U*>(obj_.get()) : RaiseAs<U>();
            if (!p) FailCast(TypeOf<D>().fullName);
            if constexpr (std::is_pointer_v<D>) {
                return p;
            } else {
                return std::shared_ptr<U>(obj_, p);
            }
        } else {
            if (!Is<D>()) FailCast(TypeOf<D>().fullName);
            if constexpr (std::is_same_v<D, bool>) {
                return int_ != 0;
            } else if constexpr (std::is_integral_v<D>) {
                return rep_ == Rep::Unsigned ? static_cast<D>(uint_) : static_cast<D>(int_);
            } else if constexpr (std::is_floating_point_v<D>) {
                return static_cast<D>(real_);
            } else if constexpr (std::is_enum_v<D>) {
                return static_cast<D>(int_);
            } else if constexpr (std::is_same_v<D, std::string>) {
                return *static_cast<const std::string*>(obj_.get());
            } else {
                return *static_cast<const D*>(obj_.get());
            }
        }
    }
}

}  // namespace engine

template <>
struct std::hash<engine::Boxed> {
    std::size_t operator()(const engine::Boxed& b) const noexcept { return b.Hash(); }
};
