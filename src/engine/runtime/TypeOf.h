#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/runtime/TypeRegistry.h"

namespace engine {

namespace detail {

template <class T>
struct SharedElement : std::false_type {};
template <class T>
struct SharedElement<std::shared_ptr<T>> : std::true_type {
    using type = std::remove_cv_t<T>;
};

// The entry of a C++ type: the current runtime's registry first, then the process-wide table of built-ins
// ("int32", "string", "object", ...), then a process-wide entry made on first use from the demangled C++
// name, with the kind the caller's use of the type implies. Process-wide entries live for the process.
const TypeInfo& ResolveType(std::type_index type, TypeKind kind);

// "ns::Name<int>" as "ns.Name<int>".
std::string DemangledName(const char* mangled);

}  // namespace detail

// The one runtime type model for any C++ type. A shared_ptr<T> or T* stands for the reference type T.
template <class T>
const TypeInfo& TypeOf() {
    using D = std::remove_cv_t<std::remove_reference_t<T>>;
    if constexpr (detail::SharedElement<D>::value) {
        return detail::ResolveType(typeid(typename detail::SharedElement<D>::type), TypeKind::Reference);
    } else if constexpr (std::is_pointer_v<D>) {
        return detail::ResolveType(typeid(std::remove_cv_t<std::remove_pointer_t<D>>), TypeKind::Reference);
    } else if constexpr (std::is_enum_v<D>) {
        return detail::ResolveType(typeid(D), TypeKind::Enumeration);
    } else if constexpr (std::is_arithmetic_v<D>) {
        return detail::ResolveType(typeid(D), TypeKind::Primitive);
    } else if constexpr (std::is_polymorphic_v<D>) {
        return detail::ResolveType(typeid(D), TypeKind::Reference);
    } else {
        return detail::ResolveType(typeid(D), TypeKind::Value);
    }
}

// A function that gives a type's entry; values keep it rather than the entry, whose registry may belong
// to a runtime that has since ended.
using TypeOfFn = const TypeInfo& (*)();

}  // namespace engine
