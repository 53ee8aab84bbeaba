#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "engine/runtime/Errors.h"
#include "engine/runtime/TypeOf.h"

namespace engine {

// An enumeration value of any enumeration type: the type and the value. The empty value is null. Two are
// equal only when both their types and their values are; it keys maps by enumerations of mixed types (the
// UI event bus).
class EnumValue {
public:
    using map_object_tag = void;

    EnumValue() = default;
    template <class E>
    requires std::is_enum_v<E> EnumValue(
        E value)  // NOLINT: implicit, so any enumeration value can be passed where one is kept
        : type_(&typeid(E)), typeOf_(&TypeOf<E>), value_(static_cast<std::int32_t>(value)) {}
    EnumValue(const std::type_info& type, TypeOfFn typeOf, std::int32_t value)
        : type_(&type), typeOf_(typeOf), value_(value) {}

    bool IsNull() const { return type_ == nullptr; }
    std::int32_t Value() const { return value_; }
    const std::type_info* CppType() const { return type_; }
    // Null for the null value.
    const TypeInfo* Type() const { return typeOf_ ? &typeOf_() : nullptr; }
    TypeOfFn TypeFn() const { return typeOf_; }

    template <class E>
    bool Is() const {
        return type_ && *type_ == typeid(E);
    }
    template <class E>
    E As() const {
        if (!Is<E>()) throw InvalidCastError("the enumeration value is not of type " + TypeOf<E>().fullName);
        return static_cast<E>(value_);
    }

    // The registered member name, else the number; empty for null.
    std::string ToString() const;
    std::size_t Hash() const;

    friend bool operator==(const EnumValue& a, const EnumValue& b) {
        if (!a.type_ || !b.type_) return !a.type_ && !b.type_;
        return *a.type_ == *b.type_ && a.value_ == b.value_;
    }

private:
    const std::type_info* type_ = nullptr;
    TypeOfFn typeOf_ = nullptr;
    std::int32_t value_ = 0;
};

}  // namespace engine

template <>
struct std::hash<engine::EnumValue> {
    std::size_t operator()(const engine::EnumValue& v) const noexcept { return v.Hash(); }
};
