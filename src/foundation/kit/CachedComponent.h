/*
 * Gives scripts a stored transform and short forms of the engine's component lookups. Only the
 * transform is kept; the other lookups go to the engine on every call, the member forms through
 * the owner and the static forms through the object passed in. The Require family adds a component
 * where a lookup finds none.
 */
#pragma once

#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/SceneObject.h"
#include "engine/objects/Script.h"
#include "engine/objects/Transform.h"
#include "foundation/kit/EngineUtils.h"

namespace OrnKit::Base {

// A scripted component that asks the engine for its transform once and serves the stored one after,
// and forwards the engine's component lookups.
class CachedComponent : public engine::Script {
public:
    // Absent in the base.
    virtual std::vector<engine::Transform*>* subSlots() { return nullptr; }
    void OnCreated() override {}
    // Called when the component is destroyed; the base does nothing.
    virtual void OnFinish() {}
    // A subclass that overrides this instead of OnFinish must call it, or OnFinish no longer runs.
    void OnDestroyed() override { OnFinish(); }

    engine::Transform* transform() {
        // A separate flag, not a null test, marks the lookup as done, so a null answer is kept too
        // and the engine is not asked again.
        if (!_hasInit_m_transform) {
            m_transform = AskEngineForTransform();
            _hasInit_m_transform = true;
        }
        return m_transform;
    }

    template <class T>
    T* GetComponent() const {
        return Owner()->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInParent() const {
        return Owner()->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren() const {
        return Owner()->GetComponentInChildren<T>();
    }

    // The static lookups dereference their argument without a check, so callers must pass a
    // non-null object.
    template <class T>
    static T* GetComponent(const engine::SceneObject* x) {
        return x->GetComponent<T>();
    }
    template <class T>
    static T* GetComponent(const engine::Component* x) {
        return x->Owner()->GetComponent<T>();
    }
    template <class T>
    static T* GetComponentInParent(const engine::SceneObject* x) {
        return x->GetComponentInParent<T>();
    }
    template <class T>
    static T* GetComponentInParent(const engine::Component* x) {
        return x->Owner()->GetComponentInParent<T>();
    }
    template <class T>
    static T* GetComponentInChildren(const engine::SceneObject* x) {
        return x->GetComponentInChildren<T>();
    }
    template <class T>
    static T* GetComponentInChildren(const engine::Component* x) {
        return x->Owner()->GetComponentInChildren<T>();
    }
    template <class T>
    static void GetComponentsInChildren(std::vector<T*>* result, const engine::SceneObject* obj, bool includeInactive) {
        // A null result pointer makes the call do nothing; otherwise the vector's old contents are
        // replaced, not appended to.
        if (!result) return;
        *result = obj->GetComponentsInChildren<T>(includeInactive);
    }
    template <class T>
    static T* Require(engine::SceneObject* obj) {
        // An absent object gives null here, unlike in the plain lookups. The leading :: picks the
        // global EngineUtils, a different class from the Common one used next.
        if (::EngineUtils::IsAbsent(obj)) return nullptr;
        return Common::EngineUtils::RequireComponent<T>(obj);
    }
    template <class T>
    static T* Require(engine::Component* c) {
        if (::EngineUtils::IsAbsent(c)) return nullptr;
        return Require<T>(c->Owner());
    }
    template <class T>
    static T* RequireComponent(engine::SceneObject* obj) {
        return Require<T>(obj);
    }
    template <class T>
    static T* RequireComponent(engine::SceneObject* obj, bool& isNew) {
        // Skips the absent check that Require makes, so obj must be valid. isNew is true when no
        // component was found and one had to be added.
        T* c = GetComponent<T>(obj);
        isNew = c == nullptr;
        return c ? c : obj->AddComponent<T>();
    }
    // Does nothing: a transform stored in an instance stays stored after this call.
    static void ClearComponentCache() {}
    static void GC() {}
    static void RegisterCachedComponentType(const engine::TypeInfo*) {}

protected:
    // The one engine lookup behind `transform`.
    virtual engine::Transform* AskEngineForTransform() const { return GetTransform(); }

private:
    // Set once and never cleared, so AskEngineForTransform runs at most once per component.
    bool _hasInit_m_transform = false;
    engine::Transform* m_transform = nullptr;
};

}  // namespace OrnKit::Base
