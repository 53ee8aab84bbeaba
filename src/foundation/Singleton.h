#pragma once

#include <atomic>
#include <mutex>

#include "foundation/StaticState.h"

// Base of the game's plain-object managers: `class TimerManager : public Singleton<TimerManager>`. The one
// instance is made on first use and kept for the process; Initialize and Uninitialize only run hooks. T
// needs a default constructor (it may be private, with Singleton<T> a friend).
//
// Instances are made on the main thread; other threads only read existing ones. The pointer is published
// atomically and creation is serialised, so such a read is race-free. Tests start from no instance: the
// foundation's static reset drops it.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    // Makes the instance when there is none; never runs OnInitialize.
    static T& Instance() {
        if (T* existing = instance_.load(std::memory_order_acquire)) return *existing;
        std::lock_guard lock(foundationdetail::InstanceLock<Singleton>());
        if (T* existing = instance_.load(std::memory_order_relaxed)) return *existing;
        foundationdetail::TrackStaticReset(&ResetStatic);
        T* made = new T();
        instance_.store(made, std::memory_order_release);
        return *made;
    }

    // The instance (made when needed), then its OnInitialize, on every call.
    static void Initialize() { static_cast<Singleton&>(Instance()).OnInitialize(); }
    // OnUninitialize of the instance when there is one; makes nothing and keeps the instance.
    static void Uninitialize() {
        if (T* existing = instance_.load(std::memory_order_acquire)) static_cast<Singleton*>(existing)->OnUninitialize();
    }
    static bool HasInstance() { return instance_.load(std::memory_order_acquire) != nullptr; }

    void Update(float deltaTime) { OnUpdate(deltaTime); }
    void LateUpdate(float deltaTime) { OnLateUpdate(deltaTime); }
    void FixedUpdate(float fixedDeltaTime) { OnFixedUpdate(fixedDeltaTime); }

protected:
    Singleton() = default;

    virtual void OnInitialize() {}
    virtual void OnUninitialize() {}
    virtual void OnUpdate(float) {}
    virtual void OnLateUpdate(float) {}
    virtual void OnFixedUpdate(float) {}

private:
    static void ResetStatic() {
        std::lock_guard lock(foundationdetail::InstanceLock<Singleton>());
        delete instance_.exchange(nullptr, std::memory_order_acq_rel);
    }

    static inline std::atomic<T*> instance_{nullptr};
};
