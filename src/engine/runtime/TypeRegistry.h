#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/runtime/ReflectValue.h"

namespace engine {

class Component;
class Object;
class Routine;

// Component, Script, Record, Static and Interface are registered classes, all held by reference. The
// untyped value model adds the kinds of types that nobody registers as classes: the built-in primitives,
// enumerations, value records copied by value (pairs, entries), other reference types, and the untyped
// value type itself.
enum class TypeKind { Component, Script, Record, Static, Interface, Primitive, Enumeration, Value, Reference, Untyped };

struct FieldInfo {
    std::string name;
    std::function<ReflectValue(const Object&)> get;
    std::function<void(Object&, const ReflectValue&)> set;
};

struct MethodInfo {
    std::string name;
    // 0 or 1; `argKind` is the variant index of the one argument (0 when none).
    int arity = 0;
    std::size_t argKind = 0;
    std::function<void(Object&, const ReflectValue&)> call;
};

struct RoutineInfo {
    std::string name;
    int arity = 0;
    std::size_t argKind = 0;
    std::function<Routine(Object&, const ReflectValue&)> make;
};

struct StaticMemberInfo {
    std::string name;
    std::function<ReflectValue()> get;
};

// Per-type flags taken from the hooks a script type overrides, so idle types cost nothing per frame.
enum TickFlags : std::uint8_t {
    TickNone = 0,
    TickFixed = 1,
    TickFrame = 2,
    TickLate = 4,
    TickGui = 8,
};

struct EnumMemberInfo {
    std::string name;
    std::int64_t value = 0;
};

struct TypeInfo {
    std::string simpleName;
    std::string fullName;
    TypeKind kind = TypeKind::Record;
    std::type_index type = typeid(void);
    const TypeInfo* base = nullptr;
    std::vector<const TypeInfo*> interfaces;
    std::function<std::unique_ptr<Component>()> factory;
    std::uint8_t tickFlags = TickNone;
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    std::vector<RoutineInfo> routines;
    std::vector<StaticMemberInfo> statics;
    // Named members of an enumeration, in registration order.
    std::vector<EnumMemberInfo> enumMembers;

    // Lookups walk the bases.
    const FieldInfo* FindField(const std::string& name) const;
    const MethodInfo* FindMethod(const std::string& name) const;
    const RoutineInfo* FindRoutine(const std::string& name) const;

    bool IsPrimitive() const { return kind == TypeKind::Primitive; }
    // Primitives, enumerations and value records are copied by value; every other kind is a reference.
    bool IsValueType() const {
        return kind == TypeKind::Primitive || kind == TypeKind::Enumeration || kind == TypeKind::Value;
    }
    bool IsReferenceType() const { return !IsValueType(); }
    // The first registered member name of an enumeration value; null when none has that value.
    const std::string* EnumMemberName(std::int64_t value) const;

    // Whether a slot of type `dst` can hold a value of type `src`: the same type, a base or an interface of
    // it; the untyped value type holds every type, and a primitive only itself.
    static bool CanHold(const TypeInfo& dst, const TypeInfo& src);
};

namespace detail {
template <class A>
constexpr std::size_t ArgKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>) return 1;
    else if constexpr (std::is_same_v<D, std::int32_t>) return 2;
    else if constexpr (std::is_same_v<D, float>) return 3;
    else if constexpr (std::is_same_v<D, std::string>) return 4;
    else if constexpr (std::is_base_of_v<RefBase, D>) return 5;
    else static_assert(sizeof(A) == 0, "reflected arguments are bool, int, float, string or a Ref");
}

template <class A>
std::remove_cvref_t<A> FromReflect(const ReflectValue& v) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_base_of_v<RefBase, D>) {
        if (auto* r = std::get_if<RefBase>(&v)) {
            if (auto* o = r->TryGetObject()) {
                using Target = std::remove_pointer_t<decltype(std::declval<D>().TryGet())>;
                if (auto* t = dynamic_cast<Target*>(o)) return D(t);
            }
        }
        return D();
    } else {
        if (auto* x = std::get_if<D>(&v)) return *x;
        return D{};
    }
}

template <class F>
ReflectValue ToReflect(const F& value) {
    if constexpr (std::is_base_of_v<RefBase, F>) return ReflectValue(static_cast<const RefBase&>(value));
    else if constexpr (std::is_same_v<F, int> || std::is_same_v<F, bool> || std::is_same_v<F, float> ||
                       std::is_same_v<F, std::string>)
        return ReflectValue(value);
    else static_assert(sizeof(F) == 0, "reflected fields are bool, int, float, string or a Ref");
}
}  // namespace detail

class TypeRegistry;

// Fluent registration of an enumeration's member names: RegisterEnum<E>("E", "Ns.E").Member("A", E::A)...
template <class E>
class EnumBuilder {
public:
    explicit EnumBuilder(TypeInfo& info) : info_(info) {}
    EnumBuilder& Member(const std::string& name, E value) {
        info_.enumMembers.push_back({name, static_cast<std::int64_t>(value)});
        return *this;
    }
    const TypeInfo& Info() const { return info_; }

private:
    TypeInfo& info_;
};

// Fluent registration of one type: TypeRegistry::Register<T>("Name", "Ns.Name").Base<B>().Field(...)...
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry_(registry), info_(info) {}

    template <class B>
    TypeBuilder& Base();
    template <class I>
    TypeBuilder& Interface();

    TypeBuilder& Kind(TypeKind kind) {
        info_.kind = kind;
        return *this;
    }

    template <class F>
    TypeBuilder& Field(const std::string& name, F T::*member) {
        info_.fields.push_back({name,
                                [member](const Object& o) {
                                    return detail::ToReflect(static_cast<const T&>(o).*member);
                                },
                                [member](Object& o, const ReflectValue& v) {
                                    static_cast<T&>(o).*member = detail::FromReflect<F>(v);
                                }});
        return *this;
    }

    TypeBuilder& Method(const std::string& name, void (T::*fn)()) {
        info_.methods.push_back({name, 0, 0, [fn](Object& o, const ReflectValue&) { (static_cast<T&>(o).*fn)(); }});
        return *this;
    }
    template <class A>
    TypeBuilder& Method(const std::string& name, void (T::*fn)(A)) {
        info_.methods.push_back({name, 1, detail::ArgKindOf<A>(), [fn](Object& o, const ReflectValue& v) {
                                     (static_cast<T&>(o).*fn)(detail::FromReflect<A>(v));
                                 }});
        return *this;
    }

    TypeBuilder& Routine(const std::string& name, engine::Routine (T::*fn)());
    template <class A>
    TypeBuilder& Routine(const std::string& name, engine::Routine (T::*fn)(A));

    template <class F>
    TypeBuilder& Static(const std::string& name, F (*getter)()) {
        info_.statics.push_back({name, [getter]() { return detail::ToReflect(getter()); }});
        return *this;
    }

    const TypeInfo& Info() const { return info_; }

private:
    TypeRegistry& registry_;
    TypeInfo& info_;
};

// The project's one runtime type model: simple and full names, bases, factories, fields, methods and
// routines. Each library registers its types explicitly at start-up (static self-registration in static
// libraries would be dropped by the linker).
class TypeRegistry {
public:
    TypeRegistry() = default;
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Registering a type twice returns the existing entry for further additions.
    template <class T>
    TypeBuilder<T> Register(const std::string& simpleName, const std::string& fullName = "");
    template <class E>
        requires std::is_enum_v<E>
    EnumBuilder<E> RegisterEnum(const std::string& simpleName, const std::string& fullName = "") {
        TypeInfo& info = Entry(std::type_index(typeid(E)), simpleName, fullName.empty() ? simpleName : fullName);
        info.kind = TypeKind::Enumeration;
        return EnumBuilder<E>(info);
    }

    // By simple or full name; null when unknown.
    const TypeInfo* Find(const std::string& name) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    static bool IsA(const TypeInfo* type, const TypeInfo* base);
    std::vector<const TypeInfo*> All() const;

    // The current runtime's registry.
    static TypeRegistry& Current();
    // The same, or null when no runtime is current.
    static TypeRegistry* CurrentOrNull();

private:
    TypeInfo& Entry(std::type_index type, const std::string& simpleName, const std::string& fullName);

    std::vector<std::unique_ptr<TypeInfo>> types_;
    std::unordered_map<std::string, TypeInfo*> byName_;
    std::unordered_map<std::type_index, TypeInfo*> byType_;
};

}  // namespace engine

#include "engine/runtime/TypeRegistry.inl"
