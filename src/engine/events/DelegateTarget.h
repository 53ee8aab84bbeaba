#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/objects/Ref.h"

namespace engine {

// What a callback is bound to, apart from how it is called: the target's identity and liveness, and the
// bytes of the method or function pointer. Delegate<Sig> is built on it, and so is any other callback
// kind that wants the same equality ("same object and method") and the same "does nothing once its
// target is dead" rule.
class DelegateTarget {
public:
    enum class Kind : std::uint8_t {
        None,        // unbound
        RefMethod,   // a member function on an engine object, held through a Ref
        WeakMethod,  // a member function on a shared object, held through a weak_ptr
        Function,    // a free (or static member) function
        Closure,     // any callable; optionally owned by a Ref or weak_ptr target for liveness
    };

    // Large enough for a member function pointer on the ABIs we build for.
    static constexpr std::size_t kMaxFunctionBytes = 2 * sizeof(void*);

    DelegateTarget() = default;

    template <class M>
        requires std::is_member_function_pointer_v<M>
    static DelegateTarget Method(const RefBase& target, M method) {
        DelegateTarget t(Kind::RefMethod);
        t.ref_ = target;
        t.identity_ = target.Identity();
        t.StoreBytes(method);
        return t;
    }

    template <class T, class M>
        requires std::is_member_function_pointer_v<M>
    static DelegateTarget Method(const std::weak_ptr<T>& target, M method) {
        DelegateTarget t(Kind::WeakMethod);
        t.SetWeak(target);
        t.StoreBytes(method);
        return t;
    }

    template <class F>
        requires std::is_function_v<F>
    static DelegateTarget Function(F* function) {
        DelegateTarget t(Kind::Function);
        t.StoreBytes(function);
        return t;
    }

    // Each call makes a new closure identity; copies of the result share it.
    static DelegateTarget Closure();
    // A closure that counts as dead once `owner` is destroyed (a lambda capturing a component, say).
    static DelegateTarget Closure(const RefBase& owner);
    template <class T>
    static DelegateTarget Closure(const std::weak_ptr<T>& owner) {
        DelegateTarget t = Closure();
        t.SetWeak(owner);
        t.hasWeakOwner_ = true;
        return t;
    }

    Kind GetKind() const { return kind_; }
    bool IsBound() const { return kind_ != Kind::None; }
    // False once the target is destroyed (or, for a Ref, if it was never set). Functions and free closures
    // are always alive.
    bool IsAlive() const;
    // Bound to an engine object: such callbacks run on the main thread only.
    bool HasRefTarget() const { return !ref_.IsNull(); }
    bool HasWeakTarget() const { return kind_ == Kind::WeakMethod || hasWeakOwner_; }
    // The Ref's identity, or the most-derived address of a weak target; null for functions and free
    // closures. Stable after the target dies.
    const void* TargetIdentity() const { return identity_; }
    std::size_t Hash() const;

    const RefBase& RefTarget() const { return ref_; }
    // Null when the weak target has expired (or there is none).
    std::shared_ptr<const void> LockWeak() const { return weak_.lock(); }

    // The method or function pointer stored by Method or Function, read back as its own type.
    template <class M>
    M FunctionAs() const {
        static_assert(std::is_trivially_copyable_v<M> && sizeof(M) <= kMaxFunctionBytes);
        M m;
        std::memcpy(&m, bytes_.data(), sizeof(M));
        return m;
    }

    friend bool operator==(const DelegateTarget& a, const DelegateTarget& b);

private:
    explicit DelegateTarget(Kind kind) : kind_(kind) {}

    template <class M>
    void StoreBytes(const M& m) {
        static_assert(std::is_trivially_copyable_v<M> && sizeof(M) <= kMaxFunctionBytes,
                      "function pointer too large to store");
        std::memcpy(bytes_.data(), &m, sizeof(M));
        size_ = static_cast<std::uint8_t>(sizeof(M));
    }

    template <class T>
    void SetWeak(const std::weak_ptr<T>& target) {
        weak_ = target;
        // The most-derived address, so handles through different bases of one object hash alike.
        if (auto locked = target.lock()) {
            if constexpr (std::is_polymorphic_v<T>) {
                identity_ = dynamic_cast<const void*>(locked.get());
            } else {
                identity_ = locked.get();
            }
        }
    }

    Kind kind_ = Kind::None;
    bool hasWeakOwner_ = false;
    std::uint8_t size_ = 0;
    const void* identity_ = nullptr;
    // Function or member pointer bytes; for a closure, its id.
    alignas(void*) std::array<unsigned char, kMaxFunctionBytes> bytes_{};
    RefBase ref_;
    std::weak_ptr<const void> weak_;
};

}  // namespace engine

template <>
struct std::hash<engine::DelegateTarget> {
    std::size_t operator()(const engine::DelegateTarget& t) const noexcept { return t.Hash(); }
};
