#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/objects/Object.h"
#include "engine/runtime/Errors.h"

namespace engine {

// Untyped part of a handle: identity, liveness and the checked dereference.
class RefBase {
public:
    RefBase() = default;
    explicit RefBase(const Object* object) : block_(object ? object->HandleBlock() : nullptr) {}

    // True only for a handle that was never bound, or was reset. A destroyed object's handle is not null.
    bool IsNull() const { return !block_; }
    bool Alive() const { return block_ && block_->target; }
    explicit operator bool() const { return Alive(); }
    bool IsDestroyPending() const { return block_ && block_->destroyPending; }

    // Identity for equality and hashing; stable across the object's death.
    const void* Identity() const { return block_.get(); }

    Object* TryGetObject() const noexcept { return block_ ? block_->target : nullptr; }
    Object* GetObject() const {
        if (!block_) throw DeadObjectError("null handle dereferenced");
        if (!block_->target) throw DeadObjectError("handle to a destroyed object dereferenced");
        return block_->target;
    }
    void Reset() { block_.reset(); }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.block_ == b.block_; }

private:
    std::shared_ptr<detail::HandleBlock> block_;
};

// A handle to a scene object or a component owned by the object tree. It reads as empty once the target
// is destroyed, and every dereference of a dead handle throws DeadObjectError.
template <class T>
class Ref : public RefBase {
public:
    using map_object_tag = void;

    Ref() = default;
    Ref(std::nullptr_t) {}
    // Implicit, so code can hand a raw `this` where a handle is kept.
    Ref(T* object) : RefBase(object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : RefBase(other) {}

    T* Get() const { return static_cast<T*>(GetObject()); }
    T* TryGet() const noexcept { return static_cast<T*>(TryGetObject()); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    // A handle of another type to the same target, or a null handle when the target is not a U.
    template <class U>
    Ref<U> As() const {
        if (auto* o = TryGetObject()) {
            if (auto* u = dynamic_cast<U*>(o)) return Ref<U>(u);
        }
        return Ref<U>();
    }
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
    std::size_t operator()(const engine::Ref<T>& r) const noexcept { return std::hash<const void*>{}(r.Identity()); }
};
