#include "engine/events/DelegateTarget.h"

#include <atomic>

namespace engine {
namespace {

std::atomic<std::uint64_t> g_nextClosureId{1};

std::size_t MixTargetHash(std::size_t h, std::size_t v) {
    return h ^ (v + static_cast<std::size_t>(0x9e3779b9u) + (h << 6) + (h >> 2));
}

}  // namespace

DelegateTarget DelegateTarget::Closure() {
    DelegateTarget t(Kind::Closure);
    const std::uint64_t id = g_nextClosureId.fetch_add(1, std::memory_order_relaxed);
    t.StoreBytes(id);
    return t;
}

DelegateTarget DelegateTarget::Closure(const RefBase& owner) {
    DelegateTarget t = Closure();
    t.ref_ = owner;
    t.identity_ = owner.Identity();
    return t;
}

bool DelegateTarget::IsAlive() const {
    switch (kind_) {
        case Kind::None:
            return false;
        case Kind::RefMethod:
            return ref_.Alive();
        case Kind::WeakMethod:
            return !weak_.expired();
        case Kind::Function:
            return true;
        case Kind::Closure:
            if (!ref_.IsNull()) return ref_.Alive();
            if (hasWeakOwner_) return !weak_.expired();
            return true;
    }
    return false;
}

std::size_t DelegateTarget::Hash() const {
    std::size_t h = std::hash<const void*>{}(identity_);
    h = MixTargetHash(h, static_cast<std::size_t>(kind_));
    // FNV-1a over the pointer bytes; only the stored ones, the rest are always zero.
    std::uint32_t f = 2166136261u;
    for (std::size_t i = 0; i < size_; ++i) {
        f = (f ^ bytes_[i]) * 16777619u;
    }
    return MixTargetHash(h, f);
}

bool operator==(const DelegateTarget& a, const DelegateTarget& b) {
    if (a.kind_ != b.kind_ || a.identity_ != b.identity_ || a.size_ != b.size_ || a.bytes_ != b.bytes_) return false;
    // Two weak targets are the same only when they share an owner; the address alone could be a new object
    // put where an expired one was.
    if (a.HasWeakTarget()) return !a.weak_.owner_before(b.weak_) && !b.weak_.owner_before(a.weak_);
    return true;
}

}  // namespace engine
