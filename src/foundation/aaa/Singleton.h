#pragma once

#include <memory>
#include <mutex>

#include "foundation/StaticState.h"

namespace AAA {

// Base of the asset layer's managers. Unlike ::Singleton<T>, Destroy really drops the instance: the next
// sharedInstance() or Create() makes a new one. Holders of the old instance keep it alive. Main thread only.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
    virtual ~Singleton() = default;

    // Made when there is none; never runs Initialize.
    static std::shared_ptr<T> sharedInstance() {
        std::lock_guard lock(foundationdetail::InstanceLock<Singleton>());
        if (!_sharedInstance) {
            foundationdetail::TrackStaticReset(&ResetStatic);
            _sharedInstance = std::shared_ptr<T>(new T());
        }
        return _sharedInstance;
    }

    // The instance, after running its Initialize (on every call).
    static std::shared_ptr<T> Create() {
        std::shared_ptr<T> instance = sharedInstance();
        static_cast<Singleton&>(*instance).Initialize();
        return instance;
    }

    // Uninitialize, then drop the instance; nothing when there is none.
    static void Destroy() {
        std::shared_ptr<T> instance;
        {
            std::lock_guard lock(foundationdetail::InstanceLock<Singleton>());
            instance = _sharedInstance;
        }
        if (!instance) return;
        static_cast<Singleton&>(*instance).Uninitialize();
        std::lock_guard lock(foundationdetail::InstanceLock<Singleton>());
        if (_sharedInstance == instance) _sharedInstance.reset();
    }

    static bool HasInstance() {
        std::lock_guard lock(foundationdetail::InstanceLock<Singleton>());
        return _sharedInstance != nullptr;
    }

    virtual void Initialize() {}
    virtual void Uninitialize() {}

protected:
    Singleton() = default;

private:
    static void ResetStatic() {
        std::shared_ptr<T> dropped;
        std::lock_guard lock(foundationdetail::InstanceLock<Singleton>());
        dropped.swap(_sharedInstance);
    }

    static inline std::shared_ptr<T> _sharedInstance;
};

}  // namespace AAA
