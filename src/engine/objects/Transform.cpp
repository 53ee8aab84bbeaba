/*
 * Keeps each transform's pose relative to its parent and works out world values on demand by
 * climbing the parent chain. Nothing is cached, so a change to an ancestor shows at the next read,
 * and the world setters convert back to local values through the parent. The hierarchy is stored
 * from both ends: a child has parent_ and stands in the parent's children_, while a transform
 * without a parent has its owner in the scene's roots. Detach and SetParent keep these in step.
 */
#include "engine/objects/Transform.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/objects/SceneObject.h"
#include "engine/runtime/PathParts.h"
#include "engine/runtime/World.h"

namespace engine {

void Transform::SetLocalPosition(Vector3 position) { localPosition_ = position; }

void Transform::SetLocalRotation(Quaternion rotation) { localRotation_ = rotation; }

void Transform::SetLocalEulerAngles(Vector3 degrees) { localRotation_ = Quaternion::Euler(degrees); }

void Transform::SetLocalScale(Vector3 scale) { localScale_ = scale; }

Matrix4x4 Transform::LocalToWorld() const {
    // LocalPosition() is virtual and is called here in place of reading the field, so a UI rect
    // contributes its anchored position.
    Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), localRotation_, localScale_);
    return parent_ ? parent_->LocalToWorld() * local : local;
}

Matrix4x4 Transform::WorldToLocal() const { return LocalToWorld().inverse(); }

Vector3 Transform::Position() const { return parent_ ? parent_->TransformPoint(LocalPosition()) : LocalPosition(); }

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(Quaternion rotation) {
    // Solves parent * local = world for the local rotation, the reverse of Rotation().
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->Rotation()) * rotation : rotation;
}

Vector3 Transform::LossyScale() const {
    // A per-axis product that ignores rotation: under a parent scaled (2, 1, 1), a child turned 90
    // degrees about z still reports x as 2, though its y axis is the one stretched.
    return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

Vector3 Transform::TransformPoint(Vector3 point) const { return LocalToWorld().MultiplyPoint3x4(point); }

Vector3 Transform::InverseTransformPoint(Vector3 point) const { return WorldToLocal().MultiplyPoint3x4(point); }

// Uses the rotation alone, so scale and position do not affect a direction and its length is kept.
Vector3 Transform::TransformDirection(Vector3 direction) const { return Rotation() * direction; }

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 forward = worldPoint - Position();
    // A target closer than about 0.00001 units gives no usable direction, so the rotation is left
    // as it is.
    if (forward.sqrMagnitude() < 1e-10f) return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
    Quaternion q = Quaternion::Euler(eulerDegrees);
    // Multiplying from the left turns about the world axes, from the right about the transform's
    // own.
    if (worldSpace) SetRotation(q * Rotation());
    else localRotation_ = localRotation_ * q;
}

void Transform::Translate(Vector3 offset, bool worldSpace) {
    // A local offset is rotated but not scaled, so 1 along an own axis moves one world unit even
    // below a scaled parent.
    SetPosition(Position() + (worldSpace ? offset : TransformDirection(offset)));
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (t->parent_) t = t->parent_;
    return const_cast<Transform*>(t);
}

// Leaves the transform in neither a children list nor a root list; the caller must put it into one
// again.
void Transform::Detach() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    } else if (SceneObject* o = Owner(); o && o->scene_) {
        auto& roots = o->scene_->roots;
        roots.erase(std::remove(roots.begin(), roots.end(), o), roots.end());
    }
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    // IsChildOf also matches the transform itself, so this covers self-parenting. A cycle would
    // make every climb along parent_ endless.
    if (parent && parent->IsChildOf(this)) {
        Console::Error("SetParent: " + Owner()->Path() + " cannot become a child of itself or of its own child");
        return;
    }
    // These must be read before Detach clears parent_, after which they would no longer be world
    // values. The scene is taken from the root because attaching to a parent does not update the
    // child's own scene_.
    Vector3 worldPosition = Position();
    Quaternion worldRotation = Rotation();
    Vector3 worldScale = LossyScale();
    detail::SceneRecord* scene = Root()->Owner()->scene_;

    Detach();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
    } else {
        Owner()->scene_ = scene;
        if (scene) scene->roots.push_back(Owner());
    }

    if (keepWorld) {
        SetRotation(worldRotation);
        Vector3 parentScale = parent ? parent->LossyScale() : Vector3(1, 1, 1);
        // World scale 1 below a parent scaled 2 gives a local 0.5; a parent axis of 0 gives 0 and
        // avoids a division by zero.
        auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        localScale_ = Vector3(divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                              divide(worldScale.z, parentScale.z));
        ParentChanged();
        // Goes through the virtual SetLocalPosition, so a UI rect recomputes its anchored position
        // against the new parent.
        SetPosition(worldPosition);
    } else {
        ParentChanged();
    }
    // The object may now have an inactive ancestor, or have left one, so its active state is
    // updated once the links are in place.
    if (auto* w = detail::CurrentWorldOrNull()) w->UpdateActive(Owner());
}

int Transform::ChildCount(bool excludePending) const {
    if (!excludePending) return ChildCount();
    return static_cast<int>(std::count_if(children_.begin(), children_.end(), [](const Transform* c) {
        return !c->Owner()->IsDestroyPending();
    }));
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        Console::Error("GetChild: index " + std::to_string(index) + " is out of range on " + Owner()->Path() + " (" +
                       std::to_string(ChildCount()) + " children)");
        return nullptr;
    }
    return children_[static_cast<std::size_t>(index)];
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* current = this;
    ForEachPathPart(path, [&current](std::string_view name) {
        const Transform* next = nullptr;
        // The first child with the name is taken and there is no going back: with two children "a"
        // of which only the second holds "b", "a/b" finds nothing.
        for (Transform* child : current->children_) {
            if (child->Owner()->Name() == name) {
                next = child;
                break;
            }
        }
        current = next;
        // Returning false ends the walk, since current is then null and must not be followed.
        return current != nullptr;
    });
    return const_cast<Transform*>(current);
}

int Transform::SiblingIndex() const {
    if (parent_) {
        auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
        return static_cast<int>(it - parent_->children_.begin());
    }
    if (auto* scene = Owner()->scene_) {
        auto it = std::find(scene->roots.begin(), scene->roots.end(), Owner());
        return static_cast<int>(it - scene->roots.begin());
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto move = [index](auto& list, auto* item) {
        auto it = std::find(list.begin(), list.end(), item);
        if (it == list.end()) return;
        list.erase(it);
        // Clamped after the removal, so among three siblings an index of 99 becomes 2, the last
        // place.
        auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(list.size())));
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), item);
    };
    if (parent_) move(parent_->children_, this);
    else if (auto* scene = Owner()->scene_) move(scene->roots, Owner());
}

// A value beyond any realistic sibling count, left to the clamp to bring down to the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

}  // namespace engine
