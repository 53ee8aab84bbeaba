#pragma once

// Template parts of TypeRegistry that need the component and routine types complete.

#include <type_traits>

#include "engine/objects/Component.h"
#include "engine/objects/Script.h"
#include "engine/routines/Routine.h"

namespace engine {

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T>, "a registered base must be a base of the type");
    const TypeInfo* base = registry_.template Find<B>();
    if (!base) throw InvalidOperationError("base of " + info_.simpleName + " is not registered");
    info_.base = base;
    return *this;
}

template <class T>
template <class I>
TypeBuilder<T>& TypeBuilder<T>::Interface() {
    const TypeInfo* i = registry_.template Find<I>();
    if (!i) throw InvalidOperationError("interface of " + info_.simpleName + " is not registered");
    info_.interfaces.push_back(i);
    return *this;
}

template <class T>
TypeBuilder<T>& TypeBuilder<T>::Routine(const std::string& name, engine::Routine (T::*fn)()) {
    info_.routines.push_back({name, 0, 0, [fn](Object& o, const ReflectValue&) { return (static_cast<T&>(o).*fn)(); }});
    return *this;
}

template <class T>
template <class A>
TypeBuilder<T>& TypeBuilder<T>::Routine(const std::string& name, engine::Routine (T::*fn)(A)) {
    info_.routines.push_back({name, 1, detail::ArgKindOf<A>(), [fn](Object& o, const ReflectValue& v) {
                                  return (static_cast<T&>(o).*fn)(detail::FromReflect<A>(v));
                              }});
    return *this;
}

template <class T>
TypeBuilder<T> TypeRegistry::Register(const std::string& simpleName, const std::string& fullName) {
    TypeInfo& info = Entry(std::type_index(typeid(T)), simpleName, fullName.empty() ? simpleName : fullName);
    if constexpr (std::is_base_of_v<Script, T>) {
        info.kind = TypeKind::Script;
        info.tickFlags = detail::TickFlagsOf<T>();
    } else if constexpr (std::is_base_of_v<Component, T>) {
        info.kind = TypeKind::Component;
    } else if constexpr (std::is_abstract_v<T> && std::is_polymorphic_v<T>) {
        info.kind = TypeKind::Interface;
    }
    if constexpr (std::is_base_of_v<Component, T> && std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
        info.factory = []() -> std::unique_ptr<Component> { return std::make_unique<T>(); };
    }
    return TypeBuilder<T>(*this, info);
}

}  // namespace engine
