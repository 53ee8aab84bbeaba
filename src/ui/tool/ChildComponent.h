#pragma once

#include <string>

#include "engine/objects/Ref.h"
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

// The same as handles, for a screen's template-part members: the `T` on the child at `path`, and the child
// object, from a root object or transform that may be missing; empty when anything on the way is.
template <class T, class Root>
engine::Ref<T> ChildOf(const Root* root, const std::string& path) {
    return engine::Ref<T>(ChildComponent<T>(root, path));
}

template <class Root>
engine::Ref<engine::SceneObject> ObjectAt(const Root* root, const std::string& path) {
    return engine::Ref<engine::SceneObject>(ChildObject(root, path));
}

}  // namespace uiparts
