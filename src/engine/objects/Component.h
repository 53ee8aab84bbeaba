#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"

namespace engine {

class SceneObject;
class Script;
class Transform;

namespace detail {
struct World;
}

// Something attached to a scene object. The object owns it; code keeps it through a Ref.
class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    // The owning object; valid while the component is alive.
    SceneObject* Owner() const { return owner_; }
    Transform* GetTransform() const;
    const std::string& Name() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled, created and on an object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // The registered simple name of the type, or the C++ name when the type is not registered.
    std::string TypeName() const;

    template <class T>
    T* GetComponent() const;

    // Set when the destroy of this component (or its object) has begun; no hook runs after that.
    bool IsDestroying() const { return destroying_; }
    bool IsCreated() const { return created_; }

    // Editor flags of the component itself (2 hides it from the inspector); kept for code that sets them.
    int HideFlags() const { return hideFlags_; }
    void SetHideFlags(int flags) { hideFlags_ = flags; }
    std::uint64_t CreationSequence() const { return sequence_; }
    // This component as a script, or null: known since it was added, so hot paths need no cast.
    Script* AsScript() const { return script_; }

protected:
    // Called when the enabled flag changes on a created component of an active object.
    virtual void EnabledChanged(bool) {}

private:
    friend class SceneObject;
    friend struct detail::World;

    SceneObject* owner_ = nullptr;
    Script* script_ = nullptr;  // this, when the component is a script
    std::uint64_t sequence_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool destroying_ = false;
    int hideFlags_ = 0;
};

}  // namespace engine
