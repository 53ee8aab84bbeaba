#pragma once

#include <string>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

class UiRect;

// Position, rotation and scale relative to the parent, and the place in the hierarchy. Every scene object
// has exactly one; it cannot be removed. Euler angles are degrees, applied z, then x, then y.
class Transform : public Component {
public:
    Transform() = default;
    ~Transform() override = default;

    virtual Vector3 LocalPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 position);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion rotation);
    Vector3 LocalEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees);
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 scale);

    Vector3 Position() const;
    void SetPosition(Vector3 position);
    Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // World scale as far as a scale can be read off a rotated, nested hierarchy.
    Vector3 LossyScale() const;

    Vector3 Forward() const { return Rotation() * Vector3::forward; }
    Vector3 Right() const { return Rotation() * Vector3::right; }
    Vector3 Up() const { return Rotation() * Vector3::up; }

    Matrix4x4 LocalToWorld() const;
    Matrix4x4 WorldToLocal() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;

    void LookAt(Vector3 worldPoint, Vector3 worldUp = Vector3::up);
    // Degrees, about the local axes (self) or the world axes.
    void Rotate(Vector3 eulerDegrees, bool worldSpace = false);
    void Translate(Vector3 offset, bool worldSpace = false);

    // Hierarchy.
    Transform* Parent() const { return parent_; }
    Transform* Root() const;
    // With keepWorld the world position, rotation and scale stay as they were.
    void SetParent(Transform* parent, bool keepWorld = true);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    // Children whose destroy is pending are left out.
    int ChildCount(bool excludePending) const;
    // Null (and a logged error) when out of range.
    Transform* GetChild(int index) const;
    // Searches children, inactive ones included, by exact names: "a/b c (1)/d".
    Transform* Find(const std::string& path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;
    const std::vector<Transform*>& Children() const { return children_; }

    // Null for a plain transform.
    virtual UiRect* AsUiRect() { return nullptr; }

protected:
    // Called after the parent or the local values change, so UI rects can follow.
    virtual void ParentChanged() {}
    void ChangeLocalPositionRaw(Vector3 position) { localPosition_ = position; }
    Vector3 RawLocalPosition() const { return localPosition_; }

private:
    friend class SceneObject;
    friend struct detail::World;

    void Detach();

    Vector3 localPosition_{};
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_{1, 1, 1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
