#pragma once

#include <cassert>
#include <concepts>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/events/DelegateTarget.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/MainThread.h"

namespace engine {

template <class Sig>
class Delegate;

namespace detail {
template <class F>
inline constexpr bool kIsStdFunction = false;
template <class Sig>
inline constexpr bool kIsStdFunction<std::function<Sig>> = true;
}  // namespace detail

// A callable bound to a target, comparable by "same object and method". A delegate on a destroyed target
// is dead: Invoke throws DeadObjectError, TryInvoke does nothing and says so.
//
// Closures are kept by shared pointer, so copies of a delegate share one callable (and its state); that
// is what makes a copy equal to its original.
template <class R, class... Args>
class Delegate<R(Args...)> {
    template <class F>
    static constexpr bool kIsClosure =
        !std::is_same_v<std::remove_cvref_t<F>, Delegate> &&
        !(std::is_pointer_v<std::decay_t<F>> && std::is_convertible_v<std::decay_t<F>, R (*)(Args...)>) &&
        std::is_invocable_r_v<R, std::decay_t<F>&, Args...>;

    template <class M, class T>
    static constexpr bool kIsMethodOf =
        std::is_member_function_pointer_v<M> && std::is_invocable_r_v<R, M, T&, Args...>;

public:
    using Result = R;

    Delegate() = default;

    // A method on an engine object; the delegate dies with the object.
    template <class T, class M>
        requires kIsMethodOf<M, T>
    Delegate(const Ref<T>& target, M method)
        : target_(DelegateTarget::Method(target, method)), invoke_(&CallRefMethod<T, M>) {}

    // Raw `this` of an engine object, as the object would hand itself out.
    template <class T, class M>
        requires(std::derived_from<T, Object> && kIsMethodOf<M, T>)
    Delegate(T* target, M method) : Delegate(Ref<T>(target), method) {}

    // A method on a shared object, held weakly.
    template <class T, class M>
        requires kIsMethodOf<M, T>
    Delegate(const std::weak_ptr<T>& target, M method)
        : target_(DelegateTarget::Method(target, method)), invoke_(&CallWeakMethod<T, M>) {}

    template <class T, class M>
        requires kIsMethodOf<M, T>
    Delegate(const std::shared_ptr<T>& target, M method) : Delegate(std::weak_ptr<T>(target), method) {}

    Delegate(R (*function)(Args...)) {
        if (function) {
            target_ = DelegateTarget::Function(function);
            invoke_ = &CallFunction;
        }
    }

    // Any other callable becomes a closure, equal only to itself and its copies. Captureless lambdas are
    // closures too: two identical lambdas written twice are different listeners.
    template <class F>
        requires kIsClosure<F>
    Delegate(F&& callable) : Delegate(Bind(DelegateTarget::Closure(), std::forward<F>(callable))) {}

    template <class F>
        requires kIsClosure<F>
    static Delegate FromClosure(F&& callable) {
        return Bind(DelegateTarget::Closure(), std::forward<F>(callable));
    }

    // A closure that dies with `owner`, for lambdas that use the object they capture.
    template <class T, class F>
        requires kIsClosure<F>
    static Delegate FromClosure(const Ref<T>& owner, F&& callable) {
        return Bind(DelegateTarget::Closure(owner), std::forward<F>(callable));
    }

    // The general form the others reduce to: `target` gives identity, equality and liveness, `callable`
    // does the call. Other callback kinds (the game's own) turn into delegates through this.
    template <class F>
        requires kIsClosure<F>
    static Delegate Bind(DelegateTarget target, F&& callable) {
        Delegate d;
        if (!target.IsBound()) return d;
        using Stored = std::decay_t<F>;
        if constexpr (std::is_pointer_v<Stored> || detail::kIsStdFunction<Stored>) {
            if (!callable) return d;  // a null pointer or empty std::function binds nothing
        }
        d.target_ = std::move(target);
        d.payload_ = std::make_shared<Stored>(std::forward<F>(callable));
        d.invoke_ = &CallBound<Stored>;
        return d;
    }

    // Throws DeadObjectError when the target is dead, InvalidOperationError when nothing is bound.
    R Invoke(Args... args) const {
        if (!invoke_) throw InvalidOperationError("unbound delegate invoked");
        // Engine objects live on the main thread; a Ref-bound call from elsewhere is a bug even if it works.
        assert(!target_.HasRefTarget() || MainThread::IsCurrent());
        return invoke_(*this, std::forward<Args>(args)...);
    }
    R operator()(Args... args) const { return Invoke(std::forward<Args>(args)...); }

    // Calls when bound and alive; returns whether it called. What the call throws is passed on.
    bool TryInvoke(Args... args) const {
        if (!invoke_) return false;
        // Hold a weak target for the whole call, so it cannot expire between the test and the call.
        std::shared_ptr<const void> keep;
        if (target_.HasWeakTarget()) {
            keep = target_.LockWeak();
            if (!keep) return false;
        } else if (!target_.IsAlive()) {
            return false;
        }
        Invoke(std::forward<Args>(args)...);
        return true;
    }

    std::optional<R> TryCall(Args... args) const
        requires(!std::is_void_v<R> && !std::is_reference_v<R>)
    {
        if (!invoke_) return std::nullopt;
        std::shared_ptr<const void> keep;
        if (target_.HasWeakTarget()) {
            keep = target_.LockWeak();
            if (!keep) return std::nullopt;
        } else if (!target_.IsAlive()) {
            return std::nullopt;
        }
        return Invoke(std::forward<Args>(args)...);
    }

    bool IsAlive() const { return invoke_ && target_.IsAlive(); }
    explicit operator bool() const { return invoke_ != nullptr; }
    const DelegateTarget& Target() const { return target_; }
    std::size_t Hash() const { return target_.Hash(); }

    friend bool operator==(const Delegate& a, const Delegate& b) { return a.target_ == b.target_; }

private:
    using Invoker = R (*)(const Delegate&, Args&&...);

    template <class T, class M>
    static R CallRefMethod(const Delegate& d, Args&&... args) {
        // GetObject throws DeadObjectError for a destroyed target.
        T* object = static_cast<T*>(d.target_.RefTarget().GetObject());
        return Call(d.target_.template FunctionAs<M>(), *object, std::forward<Args>(args)...);
    }

    template <class T, class M>
    static R CallWeakMethod(const Delegate& d, Args&&... args) {
        std::shared_ptr<const void> keep = d.target_.LockWeak();
        if (!keep) throw DeadObjectError("delegate target expired");
        T* object = const_cast<T*>(static_cast<const T*>(keep.get()));
        return Call(d.target_.template FunctionAs<M>(), *object, std::forward<Args>(args)...);
    }

    static R CallFunction(const Delegate& d, Args&&... args) {
        return Call(d.target_.template FunctionAs<R (*)(Args...)>(), std::forward<Args>(args)...);
    }

    template <class F>
    static R CallBound(const Delegate& d, Args&&... args) {
        if (d.target_.HasRefTarget()) {
            d.target_.RefTarget().GetObject();  // throws DeadObjectError once the owner is gone
        } else if (d.target_.HasWeakTarget()) {
            std::shared_ptr<const void> keep = d.target_.LockWeak();
            if (!keep) throw DeadObjectError("delegate target expired");
            return Call(*static_cast<F*>(d.payload_.get()), std::forward<Args>(args)...);
        }
        return Call(*static_cast<F*>(d.payload_.get()), std::forward<Args>(args)...);
    }

    template <class F, class... A>
    static R Call(F&& f, A&&... a) {
        if constexpr (std::is_void_v<R>) {
            std::invoke(std::forward<F>(f), std::forward<A>(a)...);
        } else {
            return std::invoke(std::forward<F>(f), std::forward<A>(a)...);
        }
    }

    DelegateTarget target_;
    Invoker invoke_ = nullptr;
    std::shared_ptr<void> payload_;
};

}  // namespace engine

template <class Sig>
struct std::hash<engine::Delegate<Sig>> {
    std::size_t operator()(const engine::Delegate<Sig>& d) const noexcept { return d.Hash(); }
};
