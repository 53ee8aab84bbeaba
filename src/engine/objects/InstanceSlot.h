#pragma once

#include "engine/objects/Ref.h"

namespace engine {

// The static `Instance` of a game component. It reads as empty once the component is destroyed, so a
// stale instance can never dangle.
template <class T>
class InstanceSlot {
public:
    T* Get() const { return ref_.TryGet(); }
    T* operator->() const { return ref_.Get(); }
    explicit operator bool() const { return static_cast<bool>(ref_); }
    const Ref<T>& Handle() const { return ref_; }
    void Set(T* instance) { ref_ = Ref<T>(instance); }
    void Reset() { ref_.Reset(); }

private:
    Ref<T> ref_;
};

}  // namespace engine
