#pragma once

#include <string>

#include "engine/objects/SceneObject.h"
#include "engine/objects/Transform.h"

namespace uiparts {

// The `T` on the child of `root` at the "/"-separated `path`; none without a root, such a child or a `T`
// on it, so a template that lacks the part reads as nothing rather than a crash.
template <class T>
T* ChildComponent(const engine::Transform* root, const std::string& path) {
    engine::Transform* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->Owner()->GetComponent<T>() : nullptr;
}

template <class T>
T* ChildComponent(const engine::SceneObject* root, const std::string& path) {
    return root != nullptr ? ChildComponent<T>(root->GetTransform(), path) : nullptr;
}

// The object of the child of `root` at `path`; none without a root or such a child.
inline engine::SceneObject* ChildObject(const engine::Transform* root, const std::string& path) {
    engine::Transform* child = root != nullptr ? root->Find(path) : nullptr;
    return child != nullptr ? child->Owner() : nullptr;
}

inline engine::SceneObject* ChildObject(const engine::SceneObject* root, const std::string& path) {
    return root != nullptr ? ChildObject(root->GetTransform(), path) : nullptr;
}

}  // namespace uiparts
