#pragma once

// All static state of the foundation (singleton instances, both event buses, the logger's switch, the
// runtime roots) goes back to its start state through one function. Tests reach it through
// engine::StaticResets::ResetAll(), with which RegisterFoundationStatics() registers it.

void ResetFoundationStatics();

// The foundation's start-up registration: registers ResetFoundationStatics() with engine::StaticResets.
// Idempotent; returns true so it can initialise a static.
bool RegisterFoundationStatics();

#include <mutex>
#include <vector>

namespace foundationdetail {

// Reset functions of state kept in class templates (one per closed type), run in registration order.
// Registering the same function twice keeps one. Thread-safe; libraries above the foundation use it too.
class TrackedResets {
public:
    void Add(void (*reset)());
    void RunAll() const;

private:
    mutable std::mutex mutex_;
    std::vector<void (*)()> resets_;
};

// The lock of the instance a singleton base keeps, one per closed base type. Recursive, so a constructor that
// reaches other singletons of the same type fails as it would without the lock rather than deadlocking.
template <class Base>
std::recursive_mutex& InstanceLock() {
    static std::recursive_mutex lock;
    return lock;
}

// A reset of static state that lives in a class template (one per closed type), run by
// ResetFoundationStatics() after the fixed ones. Registering the same function twice keeps one.
void TrackStaticReset(void (*reset)());

}  // namespace foundationdetail
