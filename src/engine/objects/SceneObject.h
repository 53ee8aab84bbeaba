#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Script.h"

namespace engine {

class Transform;

namespace detail {
struct SceneRecord;
struct World;
}  // namespace detail

// An object in the scene tree: a name, an active flag, a tag and layer, a transform and components.
// The object tree owns it; code keeps it through Ref<SceneObject>.
class SceneObject : public Object {
public:
    ~SceneObject() override;

    // A new active object at the root of the active scene (or of the scene being built).
    static SceneObject* Create(const std::string& name = "New Object");
    // The same, with a UI rect as its transform.
    static SceneObject* CreateUi(const std::string& name = "New Object");

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }

    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }

    int Layer() const { return layer_; }
    // 0 to 31; other values are refused and logged.
    void SetLayer(int layer);

    // 2 hides the object from the inspector; kept for code that sets it.
    int HideFlags() const { return hideFlags_; }
    void SetHideFlags(int flags) { hideFlags_ = flags; }

    Transform* GetTransform() const { return transform_; }

    // For instantiation, which builds a subtree under an inactive root so no hook runs while it is half
    // made: sets the root's active flag and, when the subtree is then active in the hierarchy, runs the
    // created and enabled hooks in pre-order, per object in component order.
    void ActivateBuilt(bool active);

    // Marks a root object to survive single-mode scene loads (with all its children).
    void KeepAcrossLoads();
    bool IsKeptAcrossLoads() const;
    // The name of the scene the object belongs to.
    const std::string& OwnerScene() const;
    // "Root/Child/Self".
    std::string Path() const;

    // Components. AddComponent runs the created hook (and the enabled hook when the object is active)
    // before it returns.
    template <class T>
    T* AddComponent();
    // By registered type name; null (and a logged error) when the name is unknown or not a component.
    Component* AddComponent(const std::string& typeName);
    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    // The same as destroying the component.
    static void RemoveComponent(Component* component);

    // Lookups among active objects. A name with '/' is a path; a leading '/' starts at a root.
    static SceneObject* Find(const std::string& nameOrPath);
    static SceneObject* FindWithTag(const std::string& tag);
    static std::vector<SceneObject*> FindAllWithTag(const std::string& tag);
    template <class T>
    static T* FindComponent(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindComponents(bool includeInactive = false);

    // Deferred to the destroy pass at the end of the frame (or of the fixed step); with a delay, after
    // that many scaled seconds. Destroying an object destroys its children and components.
    static void Destroy(Object* target, float delay = 0);
    static void Destroy(const RefBase& target, float delay = 0);
    static void DestroyImmediate(Object* target);

private:
    friend class Transform;
    friend struct detail::World;

    explicit SceneObject(std::string name);
    static SceneObject* CreateWith(const std::string& name, bool ui);
    Component* Attach(std::unique_ptr<Component> component, std::uint8_t tickFlags, bool isScript);
    void Walk(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;
    static void WalkAll(bool includeInactive, const std::function<bool(const SceneObject&)>& visit);

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    int hideFlags_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    Transform* transform_ = nullptr;
    detail::SceneRecord* scene_ = nullptr;
    std::size_t slot_ = 0;  // index in the runtime's object list
    std::vector<std::unique_ptr<Component>> components_;
};

// ---- templates ----

template <class T>
T* SceneObject::AddComponent() {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a component type");
    std::uint8_t flags = 0;
    if constexpr (std::is_base_of_v<Script, T>) flags = detail::TickFlagsOf<T>();
    return static_cast<T*>(Attach(std::make_unique<T>(), flags, std::is_base_of_v<Script, T>));
}

template <class T>
T* SceneObject::GetComponent() const {
    for (auto& c : components_) {
        if (c->IsAlive() && !c->IsDestroying()) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_) {
        if (c->IsAlive() && !c->IsDestroying()) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    return out;
}

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    Walk(includeInactive, [&](const SceneObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    Walk(includeInactive, [&](const SceneObject& o) {
        for (auto* t : o.GetComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* SceneObject::FindComponent(bool includeInactive) {
    T* found = nullptr;
    WalkAll(includeInactive, [&](const SceneObject& o) {
        found = o.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
std::vector<T*> SceneObject::FindComponents(bool includeInactive) {
    std::vector<T*> out;
    WalkAll(includeInactive, [&](const SceneObject& o) {
        for (auto* t : o.GetComponents<T>()) out.push_back(t);
        return true;
    });
    return out;
}

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace engine

#include "engine/objects/Transform.h"

namespace engine {
template <class T>
T* SceneObject::GetComponentInParent() const {
    for (const Transform* t = transform_; t; t = t->Parent()) {
        if (auto* c = t->Owner()->GetComponent<T>()) return c;
    }
    return nullptr;
}
}  // namespace engine
