#pragma once

#include <mutex>
#include <string>

#include "engine/objects/Ref.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Boxed.h"
#include "engine/runtime/TypeRegistry.h"
#include "foundation/FLogger.h"
#include "foundation/Root.h"
#include "foundation/StaticState.h"

namespace foundationdetail {

// The type's registered simple name, else its C++ name without namespaces.
std::string SimpleTypeName(const std::type_info& type);

}  // namespace foundationdetail

// Base of a singleton that is a component: `class UIBoonForm : public EngineSingleton<UIBoonForm>`. The
// instance is a T found in the loaded scenes, or else a T on a new object named after the type, under
// Root::ManagerRoot() when there is one, kept across scene loads. A destroyed instance reads as empty and
// the next Instance() finds or makes another. Main thread only; the instance is read under a lock.
template <class T>
class EngineSingleton : public engine::Script {
public:
    static T* Instance() {
        std::lock_guard lock(foundationdetail::InstanceLock<EngineSingleton>());
        if (T* alive = instance.TryGet()) return alive;
        foundationdetail::TrackStaticReset(&ResetStatic);
        const std::string name = foundationdetail::SimpleTypeName(typeid(T));
        if (T* found = engine::SceneObject::FindComponent<T>()) {
            FLogger::LogWarningFormat("已经存在{0}的单例！", {engine::Boxed(name)});
            instance = found;
            return found;
        }
        engine::SceneObject* object = engine::SceneObject::Create(name);
        if (engine::SceneObject* managerRoot = Root::ManagerRoot()) {
            // Under the manager root it is kept with that root; only a top-level object takes the mark.
            object->GetTransform()->SetParent(managerRoot->GetTransform());
        } else {
            object->KeepAcrossLoads();
        }
        T* made = object->AddComponent<T>();
        instance = made;
        return made;
    }

protected:
    // A subclass that handles its own destruction calls this first.
    void OnDestroyed() override {
        std::lock_guard lock(foundationdetail::InstanceLock<EngineSingleton>());
        if (instance.Identity() == engine::RefBase(this).Identity()) instance.Reset();
    }

private:
    static void ResetStatic() {
        std::lock_guard lock(foundationdetail::InstanceLock<EngineSingleton>());
        instance.Reset();
    }

    static inline engine::Ref<T> instance;
};
