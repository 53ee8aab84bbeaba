/*
 * Holds the tables that tie C++ component fields and signals to template values. Registration goes
 * through small builders, which store for a member its name, its value type or argument kind, and
 * functions that read, write or bind it on an untyped pointer. FieldCodec supplies the field
 * functions per C++ type and nests through vectors and records, so the reader can check a document
 * by value type, and fields can be set or copied without knowing the class. The functions cast
 * without a test, so the pointer must be of the type that declared the member.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/events/Signal.h"
#include "engine/objects/Component.h"
#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/ReflectValue.h"
#include "engine/runtime/TypeRegistry.h"
#include "engine/templates/PersistentBinding.h"
#include "engine/templates/TemplateValue.h"
#include "engine/tween/Curve.h"

namespace engine {

// The shape of a field value, for the strict reader and for copying.
enum class ValueKind {
    Bool,
    Int,
    Float,
    String,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Enum,
    ObjectRef,
    ComponentRef,
    Asset,
    Curve,
    List,
    Record,
};

// Describes the shape of a value; which members count depends on `kind`. `asset` matters for
// assets and `element` for lists, where it must be set. A vector of vectors of int32 becomes a
// List whose element is a List whose element is Int.
struct ValueType {
    ValueType() = default;
    // Not explicit, so that a codec can return {ValueKind::Bool} as a ValueType.
    ValueType(ValueKind k, std::type_index t = typeid(void)) : kind(k), type(t) {}  // NOLINT

    ValueKind kind = ValueKind::Bool;
    std::type_index type = typeid(void);  // the enum, record or component type
    AssetKind asset = AssetKind::Template;
    // Shared and const, so copying a ValueType copies a pointer and not the nested description.
    std::shared_ptr<const ValueType> element;  // of a list
};

// A field that templates set and instantiation copies. `get` and `set` act on the declaring type.
struct FieldSpec {
    std::string name;
    ValueType type;
    std::function<FieldValue(const void*)> get;
    std::function<void(void*, const FieldValue&)> set;
};

// A signal field that templates bind to. argKind is that of the signal's one argument (0 when none or
// several; then a dynamic binding is refused).
struct EventSpec {
    std::string name;
    // Numbered as in SignalArgKind: 1 bool, 2 int32, 3 float, 4 string. The reader compares it
    // with the argument kind of the bound method.
    std::size_t argKind = 0;
    // Subscribes a binding to the signal of the given owner; `bindings` lists those subscribed
    // this way.
    std::function<void(void*, std::shared_ptr<const PersistentBinding>)> add;
    std::function<std::vector<std::shared_ptr<const PersistentBinding>>(const void*)> bindings;
};

struct TypeSpec {
    std::type_index type = typeid(void);
    // Converts an object to the address of its T part, which the functions of this spec expect. It
    // is a static cast without a test, so the object must really be of the spec's type. For an
    // inherited field, take `self` from the base's spec, which FindField hands out through
    // `owner`.
    std::function<void*(Object*)> self;
    std::vector<FieldSpec> fields;
    std::vector<EventSpec> events;
    // The child paths the type's code looks up under its object.
    std::vector<std::string> childPaths;
};

struct RecordSpec {
    std::string name;
    std::type_index type = typeid(void);
    std::vector<FieldSpec> fields;
    const FieldSpec* FindField(const std::string& name) const;
};

struct EnumSpec {
    std::string name;
    std::vector<std::pair<std::string, std::int64_t>> members;
    const std::string* NameOf(std::int64_t value) const;
    const std::int64_t* ValueOf(const std::string& name) const;
};

class TemplateTypes;

namespace detail {

// These traits choose the branch of FieldCodec at compile time. They match the exact template
// only: a class derived from Ref<T> or std::vector<T> does not match and is handled as a record.
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
template <class T>
inline constexpr bool kIsShared = false;
template <class T>
inline constexpr bool kIsShared<std::shared_ptr<T>> = true;
template <class T>
inline constexpr bool kIsVector = false;
template <class T>
inline constexpr bool kIsVector<std::vector<T>> = true;

// How a C++ field type maps onto template values.
template <class F>
struct FieldCodec;

}  // namespace detail

// The per-runtime table of what templates may set on each registered type: its fields, its events, its
// records and enums. The names come from the type registry; register the type there first.
class TemplateTypes {
public:
    template <class T>
    class Builder {
    public:
        // Keeps a reference into the table. Elements of an unordered_map stay in place when others
        // are added, so it remains valid while further types are registered.
        explicit Builder(TypeSpec& entry) : spec_(entry) {}
        template <class F>
        Builder& Field(const std::string& name, F T::*member);
        template <class... Args>
        Builder& Event(const std::string& name, Signal<Args...> T::*member);
        // A field read and written through accessors, for state the type keeps behind its own rules.
        template <class F>
        Builder& Property(const std::string& name, F (T::*getter)() const, void (T::*setter)(F));
        // Appends, so the paths of several calls add up.
        Builder& ChildPaths(std::vector<std::string> paths) {
            for (auto& p : paths) spec_.childPaths.push_back(std::move(p));
            return *this;
        }

    private:
        TypeSpec& spec_;
    };

    template <class R>
    class RecordBuilder {
    public:
        explicit RecordBuilder(RecordSpec& entry) : spec_(entry) {}
        template <class F>
        RecordBuilder& Field(const std::string& name, F R::*member);

    private:
        RecordSpec& spec_;
    };

    // Fields and events of a component type registered in the type registry.
    template <class T>
    static Builder<T> Of() {
        static_assert(std::is_base_of_v<Component, T>, "template fields belong to component types");
        TypeSpec& entry = Current().Spec(typeid(T));
        entry.self = [](Object* o) -> void* { return static_cast<T*>(o); };
        return Builder<T>(entry);
    }
    template <class R>
    static RecordBuilder<R> Record(const std::string& name) {
        // Creates the record or finds the earlier one. Registering a record again keeps the fields
        // it has, and new ones are appended.
        RecordSpec& entry = Current().records_[typeid(R)];
        entry.name = name;
        entry.type = typeid(R);
        Current().recordNames_[name] = &entry;
        return RecordBuilder<R>(entry);
    }
    template <class E>
    static void Enum(const std::string& name, std::vector<std::pair<std::string, E>> members) {
        static_assert(std::is_enum_v<E>);
        EnumSpec& entry = Current().enums_[typeid(E)];
        entry.name = name;
        // Cleared first, so registering an enum again replaces its members and does not double
        // them.
        entry.members.clear();
        for (auto& [n, v] : members) entry.members.emplace_back(n, static_cast<std::int64_t>(v));
    }

    // Null when the type has no template table (it may still have fields through a base).
    const TypeSpec* Find(std::type_index type) const;
    const RecordSpec* FindRecord(std::type_index type) const;
    const EnumSpec* FindEnum(std::type_index type) const;

    // Walks the type and its registered bases, most derived first.
    static std::vector<const TypeSpec*> Chain(const TypeInfo* type);
    // An entry of a derived type hides one of the same name in a base. The pointer returned leads
    // into a vector of the spec and can dangle once more fields are added to that type, so hold on
    // to it only after registration is finished. The same goes for FindEvent.
    static const FieldSpec* FindField(const TypeInfo* type, const std::string& name, const TypeSpec** owner = nullptr);
    static const EventSpec* FindEvent(const TypeInfo* type, const std::string& name, const TypeSpec** owner = nullptr);

    static TemplateTypes& Current();

private:
    TypeSpec& Spec(std::type_index type);

    std::unordered_map<std::type_index, TypeSpec> types_;
    std::unordered_map<std::type_index, RecordSpec> records_;
    std::unordered_map<std::string, RecordSpec*> recordNames_;
    std::unordered_map<std::type_index, EnumSpec> enums_;
};

namespace detail {

template <>
struct FieldCodec<bool> {
    static ValueType Type() { return {ValueKind::Bool}; }
    static FieldValue Get(const bool& v) { return v; }
    // A value of another kind leaves the field as it was. The codecs for numbers, strings and
    // plain values below behave the same way.
    static void Set(bool& f, const FieldValue& v) {
        if (auto* b = v.As<bool>()) f = *b;
    }
};
template <>
struct FieldCodec<std::int32_t> {
    static ValueType Type() { return {ValueKind::Int}; }
    static FieldValue Get(const std::int32_t& v) { return v; }
    static void Set(std::int32_t& f, const FieldValue& v) {
        if (auto* i = v.As<std::int32_t>()) f = *i;
    }
};
template <>
struct FieldCodec<float> {
    static ValueType Type() { return {ValueKind::Float}; }
    static FieldValue Get(const float& v) { return v; }
    static void Set(float& f, const FieldValue& v) {
        // An integer value is accepted as well, so an int32 2 sets the field to 2.0f.
        if (auto* x = v.As<float>()) f = *x;
        else if (auto* i = v.As<std::int32_t>()) f = static_cast<float>(*i);
    }
};
template <>
struct FieldCodec<std::string> {
    static ValueType Type() { return {ValueKind::String}; }
    static FieldValue Get(const std::string& v) { return v; }
    static void Set(std::string& f, const FieldValue& v) {
        if (auto* s = v.As<std::string>()) f = *s;
    }
};

// Shared by the types that FieldValue holds as they are, with no conversion in either direction.
template <class V, ValueKind K>
struct PlainCodec {
    static ValueType Type() { return {K}; }
    static FieldValue Get(const V& v) { return v; }
    static void Set(V& f, const FieldValue& v) {
        if (auto* x = v.As<V>()) f = *x;
    }
};
template <>
struct FieldCodec<Vector2> : PlainCodec<Vector2, ValueKind::Vector2> {};
template <>
struct FieldCodec<Vector3> : PlainCodec<Vector3, ValueKind::Vector3> {};
template <>
struct FieldCodec<Vector4> : PlainCodec<Vector4, ValueKind::Vector4> {};
template <>
struct FieldCodec<Color> : PlainCodec<Color, ValueKind::Color> {};

template <>
struct FieldCodec<Curve> {
    static ValueType Type() { return {ValueKind::Curve}; }
    static FieldValue Get(const Curve& c) { return CurveValue{c.Keys(), c.preWrapMode, c.postWrapMode}; }
    static void Set(Curve& f, const FieldValue& v) {
        auto* c = v.As<CurveValue>();
        if (!c) return;
        // Builds a fresh curve and moves it in, so old keys of the field are gone and not mixed
        // with the new ones.
        Curve out;
        for (const auto& k : c->keys) out.AddKey(k);
        out.preWrapMode = c->pre;
        out.postWrapMode = c->post;
        f = std::move(out);
    }
};

// The fallback for types without a specialisation, which branches at compile time. The
// specialisations above are needed: std::string, for one, is a class with a default constructor
// and would otherwise land in the record branch.
template <class F>
struct FieldCodec {
    static ValueType Type() {
        if constexpr (std::is_enum_v<F>) {
            return {ValueKind::Enum, typeid(F)};
        } else if constexpr (kIsRef<F>) {
            using Target = std::remove_pointer_t<decltype(std::declval<F>().TryGet())>;
            // The target is taken from the return type of TryGet. SceneObject gets its own kind
            // because such a ref names just a node, while the reader demands a component name for
            // the other kind.
            if constexpr (std::is_same_v<Target, SceneObject>) return {ValueKind::ObjectRef, typeid(SceneObject)};
            else return {ValueKind::ComponentRef, typeid(Target)};
        } else if constexpr (kIsShared<F>) {
            using A = typename F::element_type;
            static_assert(AssetType<A>, "shared fields hold assets");
            ValueType t{ValueKind::Asset, typeid(A)};
            t.asset = A::kKind;
            return t;
        } else if constexpr (kIsVector<F>) {
            ValueType t{ValueKind::List};
            // Asks the element's codec for its type, so lists can nest. A record answers with its
            // C++ type alone and has its fields looked up later, so a record that holds a list of
            // itself does not recurse without end.
            t.element = std::make_shared<ValueType>(FieldCodec<typename F::value_type>::Type());
            return t;
        } else {
            // Accepts any default constructible class, registered or not. A record that is not
            // registered shows only at run time: the reader refuses it, Get gives an empty record
            // and Set does nothing.
            static_assert(std::is_class_v<F> && std::is_default_constructible_v<F>,
                          "template fields are bool, int, float, string, vectors, colours, enums, Refs, assets, "
                          "curves, lists and registered records");
            return {ValueKind::Record, typeid(F)};
        }
    }

    static FieldValue Get(const F& f) {
        if constexpr (std::is_enum_v<F>) {
            auto value = static_cast<std::int64_t>(f);
            const EnumSpec* e = TemplateTypes::Current().FindEnum(typeid(F));
            const std::string* name = e ? e->NameOf(value) : nullptr;
            // A number without a registered name still gives a choice, with an empty name. Set
            // uses only the number, so copying such a value keeps it.
            return EnumChoice{name ? *name : std::string(), value};
        } else if constexpr (kIsRef<F>) {
            // Stored as the untyped base; Set tests the object's type when the value goes back
            // into a field.
            return static_cast<const RefBase&>(f);
        } else if constexpr (kIsShared<F>) {
            return std::static_pointer_cast<Asset>(f);
        } else if constexpr (kIsVector<F>) {
            ValueList out;
            for (const auto& x : f) out.push_back(FieldCodec<typename F::value_type>::Get(x));
            return out;
        } else {
            ValueRecord out;
            if (const RecordSpec* r = TemplateTypes::Current().FindRecord(typeid(F))) {
                for (const auto& field : r->fields) {
                    out.names.push_back(field.name);
                    out.values.push_back(field.get(&f));
                }
            }
            return out;
        }
    }

    static void Set(F& f, const FieldValue& v) {
        if constexpr (std::is_enum_v<F>) {
            if (auto* e = v.As<EnumChoice>()) f = static_cast<F>(e->value);
        } else if constexpr (kIsRef<F>) {
            using Target = std::remove_pointer_t<decltype(std::declval<F>().TryGet())>;
            // Cleared before the value is looked at, so an empty value, a vanished object or one
            // of another type leaves an empty ref. The PathRef that the reader yields must be
            // resolved to a ref first, or the field ends up empty.
            f = F();
            if (auto* r = v.As<RefBase>()) {
                if (auto* t = dynamic_cast<Target*>(r->TryGetObject())) f = F(t);
            }
        } else if constexpr (kIsShared<F>) {
            using A = typename F::element_type;
            // Cleared first, as with refs. The value must hold the asset itself and not the
            // AssetPath from the reader; an asset of another class becomes null through the
            // dynamic cast.
            f = nullptr;
            if (auto* a = v.As<std::shared_ptr<Asset>>()) f = std::dynamic_pointer_cast<A>(*a);
        } else if constexpr (kIsVector<F>) {
            // The old items are dropped even when the value turns out not to be a list.
            f.clear();
            if (auto* list = v.As<ValueList>()) {
                for (const auto& x : *list) {
                    // Each item starts from its defaults, so a record that names only some of its
                    // fields has the rest at their defaults and not at what an old item held.
                    typename F::value_type item{};
                    FieldCodec<typename F::value_type>::Set(item, x);
                    f.push_back(std::move(item));
                }
            }
        } else {
            auto* rec = v.As<ValueRecord>();
            const RecordSpec* r = TemplateTypes::Current().FindRecord(typeid(F));
            if (!rec || !r) return;
            // Sets only the fields that the value names, and the others keep what they hold. Names
            // that the spec does not know are passed over.
            for (std::size_t i = 0; i < rec->names.size(); ++i) {
                if (const FieldSpec* field = r->FindField(rec->names[i])) field->set(&f, rec->values[i]);
            }
        }
    }
};

template <class... Args>
constexpr std::size_t SignalArgKind() {
    // The argument is taken without const and reference, so Signal<const std::string&> gives 4.
    // Signal<double> and Signal<float, float> both give 0.
    if constexpr (sizeof...(Args) == 1) {
        using A = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<Args...>>>;
        if constexpr (std::is_same_v<A, bool>) return 1;
        else if constexpr (std::is_same_v<A, std::int32_t>) return 2;
        else if constexpr (std::is_same_v<A, float>) return 3;
        else if constexpr (std::is_same_v<A, std::string>) return 4;
        else return 0;
    } else {
        return 0;
    }
}

template <class... Args>
ReflectValue SignalArg(const Args&... args) {
    // Decided at compile time, so ReflectValue is never built from an argument type outside the
    // four kinds. Such signals give an empty value.
    if constexpr (SignalArgKind<Args...>() != 0) return ReflectValue(args...);
    else return ReflectValue();
}

// A field read and written straight through the member of an owner (a scripted type or a record).
template <class Owner, class F>
FieldSpec MemberField(const std::string& name, F Owner::*member) {
    // The member pointer is captured by value, so the spec depends on no particular object. The
    // untyped pointer must be the address of an Owner.
    return {name, FieldCodec<F>::Type(),
            [member](const void* self) { return FieldCodec<F>::Get(static_cast<const Owner*>(self)->*member); },
            [member](void* self, const FieldValue& v) { FieldCodec<F>::Set(static_cast<Owner*>(self)->*member, v); }};
}

}  // namespace detail

template <class T>
template <class F>
TemplateTypes::Builder<T>& TemplateTypes::Builder<T>::Field(const std::string& name, F T::*member) {
    spec_.fields.push_back(detail::MemberField(name, member));
    return *this;
}

template <class T>
template <class F>
TemplateTypes::Builder<T>& TemplateTypes::Builder<T>::Property(const std::string& name, F (T::*getter)() const,
                                                               void (T::*setter)(F)) {
    spec_.fields.push_back({name, detail::FieldCodec<F>::Type(),
                            [getter](const void* self) {
                                return detail::FieldCodec<F>::Get((static_cast<const T*>(self)->*getter)());
                            },
                            [setter](void* self, const FieldValue& v) {
                                // The setter runs whatever the value holds. A value of the wrong
                                // kind hands it F{}, where a plain field would stay as it is, and
                                // a partial record is filled up from defaults and not from the
                                // current state.
                                F value{};
                                detail::FieldCodec<F>::Set(value, v);
                                (static_cast<T*>(self)->*setter)(std::move(value));
                            }});
    return *this;
}

template <class T>
template <class... Args>
TemplateTypes::Builder<T>& TemplateTypes::Builder<T>::Event(const std::string& name, Signal<Args...> T::*member) {
    EventSpec e;
    e.name = name;
    e.argKind = detail::SignalArgKind<Args...>();
    e.add = [member](void* self, std::shared_ptr<const PersistentBinding> b) {
        using Listener = typename Signal<Args...>::Listener;
        // The closure copies the shared pointer, so the binding lives at least as long as the
        // listener, and `b` can still be passed on below.
        auto call = [b](Args... args) {
            // Looked up at each call, so once the target is gone the listener does nothing.
            Object* target = b->target.TryGetObject();
            if (!target) return;
            // A dynamic binding passes on what the signal sends; the others pass the argument
            // stored in the binding.
            if (b->desc.dynamic) b->call(*target, detail::SignalArg<Args...>(args...));
            else b->call(*target, b->arg);
        };
        (static_cast<T*>(self)->*member)
            .AddPersistentListener(Listener::Bind(DelegateTarget::Closure(b->target), std::move(call)), b);
    };
    e.bindings = [member](const void* self) {
        std::vector<std::shared_ptr<const PersistentBinding>> out;
        // The static cast relies on each origin being a binding that `add` passed as the last
        // argument. Null origins are left out.
        for (const auto& origin : (static_cast<const T*>(self)->*member).PersistentOrigins()) {
            if (origin) out.push_back(std::static_pointer_cast<const PersistentBinding>(origin));
        }
        return out;
    };
    spec_.events.push_back(std::move(e));
    return *this;
}

template <class R>
template <class F>
TemplateTypes::RecordBuilder<R>& TemplateTypes::RecordBuilder<R>::Field(const std::string& name, F R::*member) {
    // Works as for components, except that the untyped pointer is the record itself: FieldCodec
    // passes the address of the field that holds it.
    spec_.fields.push_back(detail::MemberField(name, member));
    return *this;
}

}  // namespace engine
