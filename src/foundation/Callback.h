#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/events/DelegateTarget.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Errors.h"
#include "hashmap/KeyComparer.h"

// The game's delegates. A Delegate is an untyped, immutable invocation list; Callback<A...> and
// CallbackOut<...> are its typed faces. Every bound function is identified by an engine::DelegateTarget, so
// a callback built again for the same object and method equals the one built first (and the engine's own
// delegate bound the same way), while a closure equals only its copies.
//
// Targets: an engine object is held through its handle and the entry does nothing once the object is
// destroyed; an object owned by a shared_ptr is held weakly; any other object is a plain pointer that is
// taken to live for the whole run.

template <class Sig>
class TypedCallback;

class Delegate {
public:
    // One bound function. `invoke` is the typed trampoline of the delegate's signature, stored untyped.
    struct Entry {
        engine::DelegateTarget target;
        void (*invoke)() = nullptr;
        // The callable of a closure; shared by copies, so a stateful closure keeps one state.
        std::shared_ptr<void> payload;
    };

    Delegate() = default;
    Delegate(std::nullptr_t) {}

    bool IsNull() const { return entries_ == nullptr; }
    explicit operator bool() const { return entries_ != nullptr; }

    // The signature's type, `void` for the null delegate.
    std::type_index Signature() const { return signature_ ? std::type_index(*signature_) : typeid(void); }
    std::size_t EntryCount() const { return entries_ ? entries_->size() : 0; }
    // The last bound function's target; an unbound target for the null delegate.
    const engine::DelegateTarget& Target() const;
    // True when the last bound function has an object target that has been destroyed (or has expired).
    // Functions and free closures are never destroyed.
    bool IsTargetDestroyed() const;

    // One single-entry delegate per bound function, in bind order.
    std::vector<Delegate> GetInvocationList() const;

    // `a` followed by `b`. Either may be null. Throws ArgumentError when the signatures differ.
    static Delegate Combine(const Delegate& a, const Delegate& b);
    // `source` without the last occurrence of `value`'s invocation list (as a run of entries); `source` when
    // it does not occur. The result is null when nothing is left.
    static Delegate Remove(const Delegate& source, const Delegate& value);

    // The typed face. Throws engine::InvalidCastError when the signature differs; null gives null.
    template <class C>
    C As() const {
        return C::FromDelegate(*this);
    }

    // Same signature and the same targets in the same order.
    friend bool operator==(const Delegate& a, const Delegate& b);

    // The bound functions; for the typed faces and the buses.
    const std::vector<Entry>& Entries() const;

protected:
    Delegate(const std::type_info& signature, Entry entry);
    Delegate(const std::type_info* signature, std::shared_ptr<const std::vector<Entry>> entries)
        : signature_(entries ? signature : nullptr), entries_(std::move(entries)) {}

    static const std::shared_ptr<const std::vector<Entry>>& EntriesOf(const Delegate& d) { return d.entries_; }

    const std::type_info* signature_ = nullptr;
    // Never changed once built: an invocation walks its own reference, so a handler may reassign the
    // callback it was reached through.
    std::shared_ptr<const std::vector<Entry>> entries_;
};

namespace callbackdetail {

template <class F>
inline constexpr bool kIsStdFunction = false;
template <class Sig>
inline constexpr bool kIsStdFunction<std::function<Sig>> = true;

template <class F>
inline constexpr bool kIsClosure = !std::is_base_of_v<Delegate, std::remove_cvref_t<F>> &&
                                   !std::is_pointer_v<std::decay_t<F>> &&
                                   !std::is_null_pointer_v<std::decay_t<F>>;

// An object pointer for a plain target: a weak reference to an owner that never expires, so the target
// compares by address and method like the other kinds and is always alive.
template <class T>
std::weak_ptr<T> Unowned(T* object) {
    static const std::shared_ptr<const char> forever = std::make_shared<const char>('\0');
    return std::shared_ptr<T>(forever, object);
}

template <class... T>
struct Last;
template <class T>
struct Last<T> {
    using type = T;
};
template <class T, class... Rest>
struct Last<T, Rest...> {
    using type = typename Last<Rest...>::type;
};

template <class R, class Done, class... Todo>
struct DropLast;
template <class R, class... Done, class T>
struct DropLast<R, void(Done...), T> {
    using type = R(Done...);
};
template <class R, class... Done, class T, class... Rest>
struct DropLast<R, void(Done...), T, Rest...> {
    using type = typename DropLast<R, void(Done..., T), Rest...>::type;
};

// CallbackOut<A..., R>: the result type is the last one.
template <class... T>
struct OutSignature {
    static_assert(sizeof...(T) >= 1 && sizeof...(T) <= 5, "CallbackOut takes 0 to 4 arguments and a result");
    using type = typename DropLast<typename Last<T...>::type, void(), T...>::type;
};

}  // namespace callbackdetail

// A delegate of one signature. Invoking runs every bound function in bind order; a function whose target
// is destroyed is skipped; what a function throws passes to the caller and the later ones do not run.
template <class R, class... A>
class TypedCallback<R(A...)> : public Delegate {
    static_assert(!std::is_reference_v<R>, "a callback returns a value");

    template <class M, class T>
    static constexpr bool kIsMethodOf =
        std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, T&, const A&...>;

    using Trampoline = R (*)(const Entry&, void* object, const A&... args);

public:
    using Result = R;

    TypedCallback() = default;
    TypedCallback(std::nullptr_t) {}

    // A method of an engine object (scene object or component), held through its handle.
    template <class T, class M>
        requires(std::is_base_of_v<engine::Object, T> && kIsMethodOf<M, T>)
    TypedCallback(const engine::Ref<T>& target, M method)
        : Delegate(typeid(R(A...)), Entry{engine::DelegateTarget::Method(Checked(target), method),
                                          Erase(&CallEngineObject<T, M>), nullptr}) {}

    // A raw pointer: an engine object goes through its handle; any other object is a plain, always-alive
    // target.
    template <class T, class M>
        requires kIsMethodOf<M, T>
    TypedCallback(T* target, M method)
        : Delegate(typeid(R(A...)), MakePointerEntry(target, method)) {}

    // A method of an object owned by a shared_ptr, held weakly: the callback does nothing once it expires.
    template <class T, class M>
        requires kIsMethodOf<M, T>
    TypedCallback(const std::weak_ptr<T>& target, M method)
        : Delegate(typeid(R(A...)), Entry{engine::DelegateTarget::Method(Checked(target), method),
                                          Erase(&CallWeakObject<T, M>), nullptr}) {}
    template <class T, class M>
        requires kIsMethodOf<M, T>
    TypedCallback(const std::shared_ptr<T>& target, M method) : TypedCallback(std::weak_ptr<T>(target), method) {}

    // A free or static function (its parameters may be references to the argument types); a null pointer
    // gives the null callback.
    template <class F>
        requires(std::is_function_v<F> && std::is_invocable_r_v<R, F*, const A&...>)
    TypedCallback(F* function) {
        if (function) {
            *this = TypedCallback(Entry{engine::DelegateTarget::Function(function), Erase(&CallFunction<F>), nullptr});
        }
    }

    // Any other callable is a closure, equal only to itself and its copies.
    template <class F>
        requires(callbackdetail::kIsClosure<F> && std::is_invocable_r_v<R, std::decay_t<F>&, const A&...>)
    TypedCallback(F&& callable)
        : TypedCallback(Bind(engine::DelegateTarget::Closure(), std::forward<F>(callable))) {}

    // A closure that dies with `owner`: for lambdas that use the engine object they capture.
    template <class F>
        requires std::is_invocable_r_v<R, std::decay_t<F>&, const A&...>
    static TypedCallback FromClosure(const engine::RefBase& owner, F&& callable) {
        if (owner.IsNull()) throw engine::ArgumentNullError("owner");
        return Bind(engine::DelegateTarget::Closure(owner), std::forward<F>(callable));
    }

    // The typed face of an untyped delegate; throws engine::InvalidCastError when the signature differs.
    static TypedCallback FromDelegate(const Delegate& d) {
        if (d.IsNull()) return TypedCallback();
        if (d.Signature() != std::type_index(typeid(R(A...)))) throw engine::InvalidCastError();
        return TypedCallback(EntriesOf(d));
    }

    // Throws engine::InvalidOperationError on the null callback. A CallbackOut returns the result of the
    // last bound function that ran (a default value when none did).
    R Invoke(const A&... args) const {
        if (!entries_) throw engine::InvalidOperationError("Object reference not set to an instance of an object.");
        // Hold the list: a bound function may reassign the callback it was reached through.
        std::shared_ptr<const std::vector<Entry>> entries = entries_;
        return Run(*entries, args...);
    }

    // Invokes an untyped delegate as this signature without making a typed copy; the caller keeps `d`
    // alive for the call. Throws engine::InvalidCastError when the signature differs and
    // engine::InvalidOperationError for the null delegate.
    static R InvokeAs(const Delegate& d, const A&... args) {
        if (d.IsNull()) throw engine::InvalidOperationError("Object reference not set to an instance of an object.");
        if (d.Signature() != std::type_index(typeid(R(A...)))) throw engine::InvalidCastError();
        return Run(*EntriesOf(d), args...);
    }
    R operator()(const A&... args) const { return Invoke(args...); }

    static TypedCallback Combine(const TypedCallback& a, const TypedCallback& b) {
        return TypedCallback(Delegate::Combine(a, b));
    }
    static TypedCallback Remove(const TypedCallback& source, const TypedCallback& value) {
        return TypedCallback(Delegate::Remove(source, value));
    }
    TypedCallback& operator+=(const TypedCallback& other) { return *this = Combine(*this, other); }
    TypedCallback& operator-=(const TypedCallback& other) { return *this = Remove(*this, other); }
    friend TypedCallback operator+(const TypedCallback& a, const TypedCallback& b) { return Combine(a, b); }
    friend TypedCallback operator-(const TypedCallback& a, const TypedCallback& b) { return Remove(a, b); }

    std::vector<TypedCallback> GetInvocationList() const {
        std::vector<TypedCallback> out;
        if (!entries_) return out;
        out.reserve(entries_->size());
        for (const Entry& e : *entries_) out.push_back(TypedCallback(e));
        return out;
    }

private:
    explicit TypedCallback(Entry entry) : Delegate(typeid(R(A...)), std::move(entry)) {}
    explicit TypedCallback(std::shared_ptr<const std::vector<Entry>> entries)
        : Delegate(&typeid(R(A...)), std::move(entries)) {}
    // Only for results of Combine/Remove on two callbacks of this signature.
    explicit TypedCallback(const Delegate& d) : Delegate(d) {}

    static void (*Erase(Trampoline t))() { return reinterpret_cast<void (*)()>(t); }

    template <class T>
    static const engine::Ref<T>& Checked(const engine::Ref<T>& target) {
        if (target.IsNull()) throw engine::ArgumentNullError("target");
        return target;
    }
    template <class T>
    static const std::weak_ptr<T>& Checked(const std::weak_ptr<T>& target) {
        // An expired weak pointer is a dead target, not a missing one; only one never bound is refused.
        if (!target.owner_before(std::weak_ptr<T>()) && !std::weak_ptr<T>().owner_before(target)) {
            throw engine::ArgumentNullError("target");
        }
        return target;
    }

    template <class T, class M>
    static Entry MakePointerEntry(T* target, M method) {
        if (!target) throw engine::ArgumentNullError("target");
        if constexpr (std::is_base_of_v<engine::Object, T>) {
            return Entry{engine::DelegateTarget::Method(engine::Ref<T>(target), method),
                         Erase(&CallEngineObject<T, M>), nullptr};
        } else {
            return Entry{engine::DelegateTarget::Method(callbackdetail::Unowned(target), method),
                         Erase(&CallWeakObject<T, M>), nullptr};
        }
    }

    template <class F>
    static TypedCallback Bind(engine::DelegateTarget target, F&& callable) {
        using Stored = std::decay_t<F>;
        if constexpr (callbackdetail::kIsStdFunction<Stored>) {
            if (!callable) return TypedCallback();  // an empty std::function binds nothing
        }
        return TypedCallback(Entry{std::move(target), Erase(&CallClosure<Stored>),
                                   std::make_shared<Stored>(std::forward<F>(callable))});
    }

    static R Run(const std::vector<Entry>& entries, const A&... args) {
        if constexpr (std::is_void_v<R>) {
            for (const Entry& e : entries) {
                std::shared_ptr<const void> keep;
                void* object = nullptr;
                if (Resolve(e, keep, object)) reinterpret_cast<Trampoline>(e.invoke)(e, object, args...);
            }
        } else {
            std::optional<R> result;
            for (const Entry& e : entries) {
                std::shared_ptr<const void> keep;
                void* object = nullptr;
                if (Resolve(e, keep, object)) result.emplace(reinterpret_cast<Trampoline>(e.invoke)(e, object, args...));
            }
            if (result) return std::move(*result);
            if constexpr (std::is_default_constructible_v<R>) {
                return R{};
            } else {
                throw engine::InvalidOperationError("no bound function of the callback ran");
            }
        }
    }

    // Finds the entry's object; false when the target is dead and the entry must not run. `keep` holds a
    // weak target alive for the call.
    static bool Resolve(const Entry& e, std::shared_ptr<const void>& keep, void*& object) {
        const engine::DelegateTarget& t = e.target;
        if (t.HasWeakTarget()) {
            keep = t.LockWeak();
            if (!keep) return false;
            object = const_cast<void*>(keep.get());
            return true;
        }
        if (t.HasRefTarget()) {
            engine::Object* o = t.RefTarget().TryGetObject();
            if (!o) return false;
            object = o;
            return true;
        }
        object = nullptr;
        return true;
    }

    template <class T, class M>
    static R CallEngineObject(const Entry& e, void* object, const A&... args) {
        T* self = static_cast<T*>(static_cast<engine::Object*>(object));
        return std::invoke(e.target.template FunctionAs<M>(), *self, args...);
    }

    template <class T, class M>
    static R CallWeakObject(const Entry& e, void* object, const A&... args) {
        T* self = static_cast<T*>(object);
        return std::invoke(e.target.template FunctionAs<M>(), *self, args...);
    }

    template <class F>
    static R CallFunction(const Entry& e, void*, const A&... args) {
        return std::invoke(e.target.template FunctionAs<F*>(), args...);
    }

    template <class F>
    static R CallClosure(const Entry& e, void*, const A&... args) {
        return std::invoke(*static_cast<F*>(e.payload.get()), args...);
    }
};

// The game's callbacks without result, of 0 to 4 arguments: Callback<> is the plain callback.
template <class... A>
using Callback = TypedCallback<void(A...)>;

// Callbacks with a result, which is the last type argument: CallbackOut<T> returns a T, CallbackOut<A, B>
// takes an A and returns a B.
template <class... T>
using CallbackOut = TypedCallback<typename callbackdetail::OutSignature<T...>::type>;

// The null delegate is the map's null value.
template <>
struct MapTypeTraits<Delegate> {
    static constexpr bool IsObjectType = true;
    static bool IsNull(const Delegate& d) { return d.IsNull(); }
};
template <class Sig>
struct MapTypeTraits<TypedCallback<Sig>> {
    static constexpr bool IsObjectType = true;
    static bool IsNull(const TypedCallback<Sig>& d) { return d.IsNull(); }
};
